/*
 * Plays user steps on the Qt widgets that an EditorView draws for the editor, and reads results
 * from those widgets rather than from the model. An action typically finds the widget or QAction
 * for a model object, activates its window, sends input through QTest and then calls Settle, so
 * that the handlers have run before the next step. Text steps share the private Focus overload and
 * the caret helpers. Read settles first, then hands over to ReadControl or ReadMenuItem, or
 * answers for the window itself. Texts cross between Windows-1252 and QString at this boundary.
 */
#include "scenario/QtDriver.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextDocument>
#include <charconv>

#include "app/EditorView.h"
#include "qt/PictureWidget.h"
#include "qt/Windows1252.h"
#include "scenario/PictureProperty.h"

namespace brastel::scenario {
namespace {

using qt::FromWindows1252;
using qt::ToWindows1252;

std::string Bool(bool value) {
  return value ? "true" : "false";
}

// toRawText keeps non-breaking spaces, which toPlainText would turn into ordinary ones. In
// exchange it returns Qt's own paragraph and line separators, so both are mapped to a newline
// here.
QString MemoText(const QPlainTextEdit& memo) {
  QString text = memo.document()->toRawText();
  text.replace(QChar::ParagraphSeparator, u'\n');
  text.replace(QChar::LineSeparator, u'\n');
  return text;
}

// Goes by the selection and not by the current row, since a QListWidget can have a current row
// while nothing is selected. The result is then -1.
int SelectedRow(const QListWidget& list) {
  const QList<QListWidgetItem*> selected = list.selectedItems();
  return selected.isEmpty() ? -1 : list.row(selected.front());
}

// Items[12] gives 12. Items[] and Items[1x] give nullopt, but Items[-1] parses as -1, so the
// caller must check the range at both ends.
std::optional<int> ItemNumber(const std::string& property) {
  if (!property.starts_with("Items[") || !property.ends_with("]")) return std::nullopt;
  int index = -1;
  const char* first = property.data() + 6;
  const char* last = property.data() + property.size() - 1;
  auto [end, error] = std::from_chars(first, last, index);
  if (error != std::errc() || end != last) return std::nullopt;
  return index;
}

class QtDriver : public ScenarioDriver {
 public:
  explicit QtDriver(BrastelEditor& editor) : view_(editor) { Settle(); }

  void ClickButton(forms::Button& button) override {
    auto* widget = qobject_cast<QPushButton*>(WidgetOf(button));
    if (widget == nullptr) return;
    // The window is activated before the click, so that the button is pressed in the active
    // window, as it would be for a user.
    Activate(widget);
    QTest::mouseClick(widget, Qt::LeftButton);
    Settle();
  }

  void ClickMenuItem(forms::MenuItem& item) override {
    QAction* action = ActionOf(item);
    // An action that opens a submenu and a separator have no click of their own, so the step
    // leaves them alone.
    if (action == nullptr || action->menu() != nullptr || action->isSeparator()) return;
    // A disabled item, or one in a disabled menu, cannot be clicked.
    for (const forms::MenuItem* up = &item; up != nullptr; up = up->Parent()) {
      // The walk starts at the item itself and goes up through its parents. A parent without an
      // action is passed over and does not block the click.
      QAction* upAction = ActionOf(*up);
      if (upAction != nullptr && !upAction->isEnabled()) return;
    }
    action->trigger();
    Settle();
  }

  void Shortcut(forms::Form& form, const std::string& keys) override {
    const QKeySequence sequence =
        QKeySequence::fromString(FromWindows1252(keys), QKeySequence::PortableText);
    // Text that Qt cannot read as a shortcut can leave the sequence empty, and sequence[0] below
    // needs at least one entry.
    if (sequence.isEmpty()) return;
    QWidget* target = FocusIn(Window(form));
    // Only the first key combination of the sequence is pressed. It goes to the focused widget, so
    // that widget may handle the key before a window shortcut does.
    QTest::keyClick(target, sequence[0].key(), sequence[0].keyboardModifiers());
    Settle();
  }

  void SelectRow(forms::ListBox& list, int row) override {
    auto* widget = qobject_cast<QListWidget*>(WidgetOf(list));
    if (widget == nullptr || row < 0 || row >= widget->count()) return;
    Activate(widget);
    QListWidgetItem* item = widget->item(row);
    // A row outside the visible part has no point that can be clicked. Scrolling and settling come
    // first because visualItemRect gives the row's place in the viewport at its present scroll
    // position.
    widget->scrollToItem(item);
    Settle();
    // The viewport is the child widget that receives an item view's mouse events, and the
    // rectangle is in its coordinates.
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, Qt::NoModifier,
                      widget->visualItemRect(item).center());
    Settle();
  }

  void Pick(forms::ComboBox& combo, int index) override {
    auto* widget = qobject_cast<QComboBox*>(WidgetOf(combo));
    if (widget == nullptr || index < 0 || index >= widget->count()) return;
    Activate(widget);
    // What the drop-down list does when the user chooses a row in it.
    widget->setCurrentIndex(index);
    // setCurrentIndex alone does not emit activated, which Qt keeps for a choice made by the user.
    // The signal goes out even if the index was already current, as choosing the same row again
    // would do.
    Q_EMIT widget->activated(index);
    Settle();
  }

  void SetChecked(forms::CheckBox& box, bool checked) override {
    auto* widget = qobject_cast<QCheckBox*>(WidgetOf(box));
    // A click toggles the box, so it is sent only when the state differs from the wanted one.
    if (widget == nullptr || widget->isChecked() == checked) return;
    Activate(widget);
    QStyleOptionButton option;
    option.initFrom(widget);
    // The click aims at the indicator because a check box can be wider than its mark and label,
    // and its centre may then lie outside the area that reacts.
    const QRect indicator =
        widget->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, widget);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, indicator.center());
    Settle();
  }

  // Each character is a separate key event followed by Settle, so change handlers see every
  // intermediate text, as with real typing.
  void Type(forms::TextControl& field, const std::string& text) override {
    QWidget* widget = Focus(field);
    if (widget == nullptr) return;
    for (QChar c : FromWindows1252(text)) {
      // The caret is moved again for each character, since a handler run by the last Settle may
      // have changed the text or moved the caret.
      ToEnd(widget);
      const ushort code = c.toUpper().unicode();
      // Qt's key codes match the upper-case Latin-1 characters, so 'a' is sent as 0x41. A
      // character such as U+20AC lies above 0xFF and goes as Key_unknown; the text passed along
      // with the event still carries it.
      const Qt::Key key =
          code >= 0x20 && code <= 0xFF ? static_cast<Qt::Key>(code) : Qt::Key_unknown;
      QTest::sendKeyEvent(QTest::Click, widget, key, QString(c), Qt::NoModifier);
      Settle();
    }
  }

  void Paste(forms::TextControl& field, const std::string& text) override {
    QWidget* widget = Focus(field);
    if (widget == nullptr) return;
    // This replaces whatever the application clipboard held, and the old content is not put back.
    QGuiApplication::clipboard()->setText(FromWindows1252(text));
    ToEnd(widget);
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
    Settle();
  }

  // Works by keyboard selection. With position 3 and count 2, Home and two Rights put the caret
  // after the second character, two Shift+Rights select characters 3 and 4, and one Delete removes
  // both as a single edit.
  void Erase(forms::TextControl& field, int position, int count) override {
    QWidget* widget = Focus(field);
    if (widget == nullptr || count <= 0) return;
    // In a memo a plain Home stops at the start of the line, so Ctrl is needed to reach the start
    // of the text.
    QTest::keyClick(widget, Qt::Key_Home, IsMemo(widget) ? Qt::ControlModifier : Qt::NoModifier);
    for (int i = 1; i < position; ++i) QTest::keyClick(widget, Qt::Key_Right);
    for (int i = 0; i < count; ++i) QTest::keyClick(widget, Qt::Key_Right, Qt::ShiftModifier);
    // With nothing selected, Delete would act on the character after the caret, so the key is sent
    // only when there is a selection.
    if (HasSelection(widget)) QTest::keyClick(widget, Qt::Key_Delete);
    Settle();
  }

  // Settles after each press and returns to the end before the next, so handlers see each shorter
  // text and the last character is the one that goes.
  void Backspace(forms::TextControl& field, int times) override {
    QWidget* widget = Focus(field);
    if (widget == nullptr) return;
    for (int i = 0; i < times; ++i) {
      ToEnd(widget);
      QTest::keyClick(widget, Qt::Key_Backspace);
      Settle();
    }
  }

  void Clear(forms::TextControl& field) override {
    QWidget* widget = Focus(field);
    if (widget == nullptr) return;
    // An empty field has nothing to select, and the check below then sends no Delete.
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    if (HasSelection(widget)) QTest::keyClick(widget, Qt::Key_Delete);
    Settle();
  }

  void Focus(forms::Control& control) override {
    QWidget* widget = WidgetOf(control);
    if (widget == nullptr) return;
    Activate(widget);
    // The Tab reason lets the widget react as to keyboard navigation; a line edit, for example,
    // selects its whole text.
    widget->setFocus(Qt::TabFocusReason);
    Settle();
  }

  void Key(forms::Form& form, int key) override {
    QWidget* target = FocusIn(Window(form));
    // Only two keys are told apart: kKeyEnter becomes Return, and every other value becomes
    // Escape.
    QTest::keyClick(target, key == forms::kKeyEnter ? Qt::Key_Return : Qt::Key_Escape);
    Settle();
  }

  void CloseBox(forms::Form& form) override {
    QWidget* window = Window(form);
    if (window == nullptr) return;
    Activate(window);
    // close() sends a close event that the window may refuse, so it can still be open after this
    // step.
    window->close();
    Settle();
  }

  std::optional<std::string> Read(const Target& target, const std::string& property) override {
    // Work that is still posted, such as a repaint or a delayed update, must run first, or the
    // widgets could show an older state.
    Settle();
    if (target.control != nullptr) return ReadControl(*target.control, property);
    if (target.menuItem != nullptr) return ReadMenuItem(*target.menuItem, property);
    if (target.form != nullptr) {
      QWidget* window = Window(*target.form);
      if (window == nullptr) return std::nullopt;
      if (property == "Caption") return ToWindows1252(window->windowTitle());
      if (property == "Visible") return Bool(window->isVisible());
      if (property == "Enabled") return Bool(window->isEnabled());
    }
    return std::nullopt;
  }

 private:
  // Handling one event can post others, so the queue is worked through three times. The fixed
  // number keeps a handler that goes on posting events from holding the driver here forever.
  static void Settle() {
    for (int i = 0; i < 3; ++i) {
      QCoreApplication::sendPostedEvents();
      QCoreApplication::processEvents();
    }
  }

  QWidget* WidgetOf(const forms::Control& control) {
    qt::FormView* view = view_.ViewOf(control.Owner());
    return view != nullptr ? view->WidgetOf(control) : nullptr;
  }

  // Menu items are looked up in the main view only, while controls go through the view of their
  // own form.
  QAction* ActionOf(const forms::MenuItem& item) { return view_.MainView().ActionOf(item); }

  QWidget* Window(const forms::Form& form) {
    qt::FormView* view = view_.ViewOf(form);
    return view != nullptr ? view->Window() : nullptr;
  }

  static void Activate(QWidget* widget) {
    QWidget* window = widget->window();
    // The request is made only when another window is active, which spares a needless activation
    // and a round of events.
    if (QApplication::activeWindow() != window) {
      window->activateWindow();
      Settle();
    }
  }

  // The widget that has the keyboard in the window, as a key pressed there reaches it.
  static QWidget* FocusIn(QWidget* window) {
    Activate(window);
    QWidget* focused = QApplication::focusWidget();
    // The application's focus may be in another window, and a key sent there would reach the wrong
    // form. The window itself then takes the key.
    return focused != nullptr && focused->window() == window ? focused : window;
  }

  // Text steps pick this overload because their argument is a TextControl. The mouse reason
  // matters: focus by Tab makes a line edit select its whole text. The result is null when the
  // field has no widget.
  QWidget* Focus(forms::TextControl& field) {
    QWidget* widget = WidgetOf(field);
    if (widget == nullptr) return nullptr;
    Activate(widget);
    widget->setFocus(Qt::MouseFocusReason);
    Settle();
    return widget;
  }

  static bool IsMemo(QWidget* widget) { return qobject_cast<QPlainTextEdit*>(widget) != nullptr; }

  static void ToEnd(QWidget* widget) {
    // A plain End would stop at the end of the current line in a memo, so Ctrl is added there to
    // reach the end of the text.
    QTest::keyClick(widget, Qt::Key_End, IsMemo(widget) ? Qt::ControlModifier : Qt::NoModifier);
  }

  static bool HasSelection(QWidget* widget) {
    if (auto* line = qobject_cast<QLineEdit*>(widget)) return line->hasSelectedText();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
      return memo->textCursor().hasSelection();
    return false;
  }

  // Common properties come first, then the widget's Qt type decides what else can be read. A
  // branch that knows its type returns nullopt for other names, so a property never falls through
  // to an unrelated widget type.
  std::optional<std::string> ReadControl(const forms::Control& control,
                                         const std::string& property) {
    QWidget* widget = WidgetOf(control);
    if (widget == nullptr) return std::nullopt;
    if (property == "Enabled") return Bool(widget->isEnabled());
    // Visibility is measured relative to the window, so a control that is not hidden itself reads
    // true even while its window is closed.
    if (property == "Visible") return Bool(widget->isVisibleTo(widget->window()));
    // This asks for the window's own focus widget, which is remembered while another window is
    // active; the application-wide focus would be lost then.
    if (property == "Focused") return Bool(widget->window()->focusWidget() == widget);
    if (property == "AccessibleName") return ToWindows1252(widget->accessibleName());
    if (auto* picture = dynamic_cast<qt::PictureWidget*>(widget)) {
      const QImage& image = picture->Image();
      if (property == "Size") {
        return std::to_string(image.width()) + "x" + std::to_string(image.height());
      }
      if (const auto pixel = PixelOf(property)) {
        // A point outside the image reads as 000000. Testing it first matters because
        // QImage::pixel needs valid coordinates.
        const bool inside = image.valid(pixel->first, pixel->second);
        return ColourText(inside ? image.pixel(pixel->first, pixel->second) : 0);
      }
      return std::nullopt;
    }
    if (property == "Hint") {
      // The tooltip is read only when the control shows its hint; otherwise the text comes from
      // the property that holds it on the widget.
      return ToWindows1252(control.ShowHint() ? widget->toolTip()
                                              : widget->property(qt::kHintProperty).toString());
    }
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
      return ReadText(*widget, line->text(), line->isReadOnly(), property);
    }
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
      return ReadText(*widget, MemoText(*memo), memo->isReadOnly(), property);
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      QStringList items;
      for (int i = 0; i < combo->count(); ++i) items.append(combo->itemText(i));
      return ReadItems(items, combo->currentIndex(), property);
    }
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
      QStringList items;
      for (int i = 0; i < list->count(); ++i) items.append(list->item(i)->text());
      return ReadItems(items, SelectedRow(*list), property);
    }
    if (auto* box = qobject_cast<QCheckBox*>(widget)) {
      if (property == "Checked") return Bool(box->isChecked());
      if (property == "Caption") return ToWindows1252(box->text());
      return std::nullopt;
    }
    if (property != "Caption") return std::nullopt;
    if (auto* label = qobject_cast<QLabel*>(widget)) return ToWindows1252(label->text());
    if (auto* group = qobject_cast<QGroupBox*>(widget)) return ToWindows1252(group->title());
    if (auto* button = qobject_cast<QPushButton*>(widget)) return ToWindows1252(button->text());
    return std::nullopt;
  }

  static std::optional<std::string> ReadText(const QWidget& widget, const QString& text,
                                             bool readOnly, const std::string& property) {
    if (property == "Text") return ToWindows1252(text);
    if (property == "ReadOnly") return Bool(readOnly);
    if (property == "MaxLength") {
      // A widget on which the property was never set gives 0 here, since an invalid QVariant
      // converts to 0.
      return std::to_string(widget.property(qt::kMaxLengthProperty).toInt());
    }
    return std::nullopt;
  }

  static std::optional<std::string> ReadItems(const QStringList& items, int index,
                                              const std::string& property) {
    if (property == "Text") {
      // No selection gives an empty text, while Items[N] out of range gives nullopt below.
      return index >= 0 && index < items.size() ? ToWindows1252(items[index]) : std::string();
    }
    if (property == "ItemIndex") return std::to_string(index);
    if (property == "Items.Count") return std::to_string(items.size());
    if (const std::optional<int> number = ItemNumber(property)) {
      if (*number < 0 || *number >= items.size()) return std::nullopt;
      return ToWindows1252(items[*number]);
    }
    return std::nullopt;
  }

  std::optional<std::string> ReadMenuItem(const forms::MenuItem& item,
                                          const std::string& property) {
    QAction* action = ActionOf(item);
    if (action == nullptr) return std::nullopt;
    // A separator reads as "-" whatever text its action carries.
    if (property == "Caption") return action->isSeparator() ? "-" : ToWindows1252(action->text());
    if (property == "Enabled") return Bool(action->isEnabled());
    if (property == "Checked") return Bool(action->isChecked());
    if (property == "Visible") return Bool(action->isVisible());
    return std::nullopt;
  }

  qt::EditorView view_;
};

}  // namespace

std::unique_ptr<ScenarioDriver> MakeQtDriver(BrastelEditor& editor) {
  return std::make_unique<QtDriver>(editor);
}

}  // namespace brastel::scenario
