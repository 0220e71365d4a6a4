#include "qt/FormView.h"

#include <qdrawutil.h>

#include <QAbstractScrollArea>
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDropEvent>
#include <QFile>
#include <QFont>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyleFactory>
#include <QTextDocument>
#include <QToolTip>
#include <QUrl>
#include <QWidget>
#include <algorithm>

#include "forms/Application.h"
#include "qt/TextDifference.h"
#include "qt/WindowPlacement.h"
#include "qt/Windows1252.h"

namespace brastel::qt {
namespace {

// The classic main window and dialog hand their close box to whoever owns the model.
class FormMainWindow : public QMainWindow {
 public:
  std::function<bool()> onCloseBox;

 protected:
  void closeEvent(QCloseEvent* event) override {
    if (onCloseBox && !onCloseBox()) {
      event->ignore();
      return;
    }
    QMainWindow::closeEvent(event);
  }
};

class FormDialog : public QDialog {
 public:
  using QDialog::QDialog;
  std::function<bool()> onCloseBox;

  // Escape and the close box reach the model, which decides whether the form goes away.
  void reject() override {
    if (onCloseBox) onCloseBox();
  }

 protected:
  void closeEvent(QCloseEvent* event) override {
    if (onCloseBox && !onCloseBox()) {
      event->ignore();
      return;
    }
    QDialog::closeEvent(event);
  }
};

// A click on the row already selected selects nothing new, yet it is a click the list's
// owner hears about.
class ListWidget : public QListWidget {
 public:
  using QListWidget::QListWidget;
  std::function<void(int row)> onClickOnSelected;

  int SelectedRow() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.front());
  }

 protected:
  // The model's list always has its row selected while it shows one: Ctrl with a click or
  // with Space, which Qt takes for "deselect", leaves the selection as it is.
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override {
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    if (command.testFlag(QItemSelectionModel::Deselect) ||
        command.testFlag(QItemSelectionModel::Toggle)) {
      return QItemSelectionModel::NoUpdate;
    }
    return command;
  }

  void mousePressEvent(QMouseEvent* event) override {
    const int before = SelectedRow();
    QListWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton || before < 0) return;
    QListWidgetItem* hit = itemAt(event->position().toPoint());
    if (hit != nullptr && row(hit) == before && SelectedRow() == before && onClickOnSelected) {
      onClickOnSelected(before);
    }
  }
};

// The classic group box: its caption sits on the frame's top line, so that the controls
// placed from the box's top edge stand inside the frame as designed.
class GroupBox : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    // Drawn here: the styles' own group box frame leaves room for a caption above it.
    qDrawShadeRect(&painter, rect().adjusted(0, metrics.height() / 2, 0, 0), palette(), true, 1, 0);
    if (title().isEmpty()) return;
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic;
    const QRect text =
        metrics.boundingRect(QRect(kTitleLeft, 0, width(), metrics.height()), flags, title());
    painter.fillRect(text.adjusted(-2, 0, 2, 0), palette().window());
    style()->drawItemText(&painter, text, flags, palette(), isEnabled(), title(),
                          QPalette::WindowText);
  }

 private:
  static constexpr int kTitleLeft = 8;
};

// A status bar label that takes the room the others leave: a caption too long for it is
// shortened in the middle, and shown whole as its tool tip.
class ElidedLabel : public QLabel {
 public:
  using QLabel::QLabel;

  QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

 protected:
  bool event(QEvent* event) override {
    if (event->type() != QEvent::ToolTip) return QLabel::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    if (Shown() != text()) {
      QToolTip::showText(help->globalPos(), text(), this);
    } else {
      QToolTip::hideText();
    }
    return true;
  }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), Qt::AlignLeft | Qt::AlignVCenter, palette(),
                          isEnabled(), Shown(), QPalette::WindowText);
  }

 private:
  QString Shown() const {
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width());
  }
};

bool OnStatusBar(const forms::Control& control) {
  return control.Parent() != nullptr && control.Parent()->Kind() == forms::ControlKind::StatusBar;
}

// The local files a drag carries, as the file system names them.
std::vector<std::string> DraggedFiles(const QMimeData* data) {
  std::vector<std::string> paths;
  if (data == nullptr || !data->hasUrls()) return paths;
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) paths.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
  }
  return paths;
}

// A non-editable combo box drops down as many rows as its model asks, under every style: some
// (Fusion among them) would otherwise show all its items as a pop-up menu as tall as the
// screen.
class DropDownListStyle : public QProxyStyle {
 public:
  DropDownListStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == QStyle::SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

// The memo's document as one text: line breaks as "\n", and no other character replaced.
QString DocumentText(const QPlainTextEdit& memo) {
  QString text = memo.document()->toRawText();
  text.replace(QChar::ParagraphSeparator, u'\n');
  text.replace(QChar::LineSeparator, u'\n');
  return text;
}

QFont FormFont(const forms::Form& form) {
  QFont font;
  // Tahoma is rare outside Windows; the fallbacks are the common faces of about its width,
  // so that captions designed for it still fit their places.
  font.setFamilies({FromWindows1252(form.fontName), QStringLiteral("Liberation Sans"),
                    QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans Condensed"),
                    QStringLiteral("DejaVu Sans")});
  // A negative height is the character height in pixels at 96 dots per inch.
  if (form.fontHeight < 0) {
    font.setPixelSize(-form.fontHeight);
  } else if (form.fontHeight > 0) {
    font.setPixelSize(form.fontHeight);
  }
  return font;
}

int KeyCode(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return forms::kKeyEnter;
    case Qt::Key_Escape:
      return forms::kKeyEscape;
    default:
      return 0;
  }
}

}  // namespace

FormView::FormView(forms::Form& form, QWidget* owner, QByteArray placement)
    : form_(form), placement_(std::move(placement)) {
  BuildWindow(owner);
  BuildControls();
  if (form_.HasMenu()) {
    auto* mainWindow = static_cast<QMainWindow*>(window_.data());
    BuildMenu(form_.Menu(), mainWindow->menuBar());
  }
  SetTabOrder();
  for (const auto& control : form_.Controls()) SyncControl(*control);
  form_.SetObserver(this);
  SyncForm();
  SyncFocus();
  auto* application = static_cast<QApplication*>(QCoreApplication::instance());
  QObject::connect(application, &QApplication::focusChanged, this,
                   [this](QWidget*, QWidget* now) { UserFocused(now); });
}

FormView::~FormView() {
  if (form_.Observer() == this) form_.SetObserver(nullptr);
  // Widgets being torn down may still signal; none of that is the user's doing.
  ++syncing_;
  delete window_.data();
}

QWidget* FormView::WidgetOf(const forms::Control& control) const {
  auto found = widgets_.find(&control);
  return found == widgets_.end() ? nullptr : found->second;
}

QAction* FormView::ActionOf(const forms::MenuItem& item) const {
  auto found = actions_.find(&item);
  return found == actions_.end() ? nullptr : found->second;
}

void FormView::BuildWindow(QWidget* owner) {
  const bool isMainWindow = form_.HasMenu();
  if (isMainWindow) {
    auto* window = new FormMainWindow;
    window->onCloseBox = [this] {
      UserClosed(true);
      return !form_.Visible();
    };
    client_ = new QWidget(window);
    window->setCentralWidget(client_);
    // A fixed size frame has minimise and close only; a sizeable one may be maximised too.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           (Sizeable() ? Qt::WindowMaximizeButtonHint : Qt::WindowType{}) |
                           Qt::WindowCloseButtonHint);
    window_ = window;
  } else {
    auto* dialog = new FormDialog(owner);
    dialog->onCloseBox = [this] {
      UserClosed(false);
      return !form_.Visible();
    };
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
    client_ = dialog;
    window_ = dialog;
  }
  window_->setObjectName(FromWindows1252(form_.Name()));
  window_->setFont(FormFont(form_));
  // Files dropped anywhere on the window reach the form, which decides what it takes.
  window_->setAcceptDrops(static_cast<bool>(form_.OnDropFile));
  window_->installEventFilter(this);
  client_->installEventFilter(this);
}

QWidget* FormView::CreateWidget(forms::Control& control, QWidget* parent) {
  switch (control.Kind()) {
    case forms::ControlKind::Label: {
      const auto& model = static_cast<forms::Label&>(control);
      auto* label =
          OnStatusBar(control) && !model.autoSize ? new ElidedLabel(parent) : new QLabel(parent);
      label->setAlignment(
          (model.alignment == forms::Alignment::Right ? Qt::AlignRight : Qt::AlignLeft) |
          Qt::AlignTop);
      label->setTextFormat(Qt::PlainText);
      return label;
    }
    case forms::ControlKind::GroupBox:
      return new GroupBox(parent);
    case forms::ControlKind::StatusBar: {
      auto* mainWindow = qobject_cast<QMainWindow*>(window_.data());
      if (mainWindow == nullptr) return new QStatusBar(parent);
      statusBar_ = mainWindow->statusBar();
      statusBar_->setSizeGripEnabled(false);
      return statusBar_;
    }
    case forms::ControlKind::Button: {
      auto* button = new QPushButton(parent);
      auto& model = static_cast<forms::Button&>(control);
      button->setDefault(model.isDefault);
      // In a dialog the focused button is drawn as the one Enter presses, as the model has
      // it; the form, not Qt, decides what Enter does.
      button->setAutoDefault(qobject_cast<QDialog*>(window_.data()) != nullptr);
      QObject::connect(button, &QPushButton::clicked, this, [this, &model] {
        if (syncing_ > 0) return;
        model.UserClick();
      });
      return button;
    }
    case forms::ControlKind::CheckBox: {
      auto* box = new QCheckBox(parent);
      auto& model = static_cast<forms::CheckBox&>(control);
      QObject::connect(box, &QCheckBox::clicked, this, [this, &model](bool checked) {
        if (syncing_ > 0) return;
        model.UserSetChecked(checked);
        SyncControl(model);
      });
      return box;
    }
    case forms::ControlKind::Edit: {
      auto* line = new QLineEdit(parent);
      TextBinding& binding = texts_[&control];
      binding.model = &static_cast<forms::TextControl&>(control);
      binding.line = line;
      QObject::connect(line, &QLineEdit::textEdited, this,
                       [this, &binding](const QString&) { UserEdited(binding); });
      return line;
    }
    case forms::ControlKind::Memo: {
      auto* memo = new QPlainTextEdit(parent);
      const auto& model = static_cast<forms::Memo&>(control);
      memo->setVerticalScrollBarPolicy(model.verticalScrollBar ? Qt::ScrollBarAlwaysOn
                                                               : Qt::ScrollBarAsNeeded);
      memo->setTabChangesFocus(true);
      memo->document()->setDocumentMargin(1);
      TextBinding& binding = texts_[&control];
      binding.model = &static_cast<forms::TextControl&>(control);
      binding.memo = memo;
      QObject::connect(memo, &QPlainTextEdit::textChanged, this,
                       [this, &binding] { UserEdited(binding); });
      return memo;
    }
    case forms::ControlKind::ComboBox: {
      auto* combo = new QComboBox(parent);
      combo->setEditable(false);
      if (comboStyle_ == nullptr) {
        comboStyle_ = new DropDownListStyle;
        comboStyle_->setParent(this);
      }
      combo->setStyle(comboStyle_);
      auto& model = static_cast<forms::ComboBox&>(control);
      items_[&control];
      QObject::connect(combo, &QComboBox::activated, this, [this, &model](int index) {
        if (syncing_ > 0) return;
        model.UserPick(index);
        SyncControl(model);
      });
      return combo;
    }
    case forms::ControlKind::ListBox: {
      auto* list = new ListWidget(parent);
      list->setSelectionMode(QAbstractItemView::SingleSelection);
      list->setUniformItemSizes(true);
      auto& model = static_cast<forms::ListBox&>(control);
      items_[&control];
      auto select = [this, &model](int row) {
        if (syncing_ > 0 || row < 0) return;
        model.UserSelect(row);
        SyncControl(model);
      };
      QObject::connect(list, &QListWidget::itemSelectionChanged, this,
                       [list, select] { select(list->SelectedRow()); });
      list->onClickOnSelected = select;
      return list;
    }
  }
  return new QWidget(parent);
}

void FormView::BuildControls() {
  for (const auto& control : form_.Controls()) {
    QWidget* parent = control->Parent() != nullptr ? WidgetOf(*control->Parent()) : client_;
    if (parent == nullptr) parent = client_;
    QWidget* widget = CreateWidget(*control, parent);
    widget->setObjectName(FromWindows1252(control->Name()));
    if (auto* bar = qobject_cast<QStatusBar*>(parent); bar != nullptr && OnStatusBar(*control)) {
      const auto* label = dynamic_cast<const forms::Label*>(control.get());
      bar->addWidget(widget, label != nullptr && !label->autoSize ? 1 : 0);
      // A line of text stands taller than an empty label: held at that height from the start,
      // the bar keeps its height as texts come and go, and the client area keeps its own.
      widget->setMinimumHeight(widget->fontMetrics()
                                   .boundingRect(QRect(), Qt::TextSingleLine, QStringLiteral("X"))
                                   .height());
    } else if (control->Kind() != forms::ControlKind::StatusBar) {
      const forms::Bounds& place = control->Place();
      widget->setGeometry(place.left, place.top, place.width, place.height);
    }
    widget->installEventFilter(this);
    // Drags over a memo or the list arrive at its viewport.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
      area->viewport()->installEventFilter(this);
    }
    widgets_[control.get()] = widget;
  }
  // The platform's own relation between a caption and what it names, once both exist.
  for (const auto& control : form_.Controls()) {
    const auto* label = dynamic_cast<const forms::Label*>(control.get());
    if (label != nullptr && label->FocusControl() != nullptr) {
      static_cast<QLabel*>(WidgetOf(*label))->setBuddy(WidgetOf(*label->FocusControl()));
    }
  }
}

void FormView::BuildMenu(forms::MenuItem& item, QWidget* container) {
  for (const auto& child : item.Children()) {
    forms::MenuItem& model = *child;
    QAction* action = nullptr;
    if (model.IsSeparator()) {
      action = new QAction(container);
      action->setSeparator(true);
      container->addAction(action);
    } else if (!model.Children().empty()) {
      auto* menu = new QMenu(container);
      action = menu->menuAction();
      container->addAction(action);
      BuildMenu(model, menu);
    } else {
      action = new QAction(container);
      container->addAction(action);
      QObject::connect(action, &QAction::triggered, this, [this, &model] {
        if (syncing_ > 0) return;
        model.UserClick();
        SyncMenuItem(model);
        if (model.Parent() != nullptr) {
          for (const auto& sibling : model.Parent()->Children()) SyncMenuItem(*sibling);
        }
      });
    }
    action->setObjectName(FromWindows1252(model.Name()));
    if (!model.shortcut.empty()) {
      QList<QKeySequence> keys = {
          QKeySequence::fromString(FromWindows1252(model.shortcut), QKeySequence::PortableText)};
      if (!model.alternateShortcut.empty()) {
        keys.append(QKeySequence::fromString(FromWindows1252(model.alternateShortcut),
                                             QKeySequence::PortableText));
      }
      action->setShortcuts(keys);
      action->setShortcutContext(Qt::WindowShortcut);
    }
    if (model.radioItem) {
      QActionGroup*& group = radioGroups_[{&item, model.groupIndex}];
      if (group == nullptr) {
        group = new QActionGroup(container);
        // The model may leave a group with no item checked; the view must be able to too.
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
      }
      group->addAction(action);
    }
    actions_[&model] = action;
    SyncMenuItem(model);
  }
}

void FormView::SetTabOrder() {
  std::vector<QWidget*> chain;
  std::function<void(const forms::Control*)> walk = [&](const forms::Control* parent) {
    std::vector<const forms::Control*> children;
    for (const auto& control : form_.Controls()) {
      if (control->Parent() == parent && control->TabOrder() >= 0)
        children.push_back(control.get());
    }
    std::stable_sort(children.begin(), children.end(),
                     [](const forms::Control* a, const forms::Control* b) {
                       return a->TabOrder() < b->TabOrder();
                     });
    for (const forms::Control* child : children) {
      QWidget* widget = WidgetOf(*child);
      if (child->Kind() == forms::ControlKind::GroupBox) {
        walk(child);
      } else if (widget != nullptr) {
        chain.push_back(widget);
      }
    }
  };
  walk(nullptr);
  for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void FormView::ControlChanged(forms::Control& control) {
  // Even the control the user is editing shows the model's text at once: a message box that
  // its handler shows must not find the widget still holding what the model corrected.
  SyncControl(control);
}

void FormView::MenuChanged(forms::MenuItem& item) {
  SyncMenuItem(item);
}

void FormView::FormChanged(forms::Form&) {
  SyncForm();
}

void FormView::FocusChanged(forms::Form&) {
  SyncFocus();
}

void FormView::SyncFocus() {
  const forms::Control* active = form_.ActiveControl();
  QWidget* widget = active != nullptr ? WidgetOf(*active) : nullptr;
  // A widget of a hidden window takes the focus as the one its window gives it when shown.
  if (widget != nullptr && !widget->hasFocus()) widget->setFocus(Qt::OtherFocusReason);
}

void FormView::UserFocused(QWidget* now) {
  if (window_ == nullptr) return;
  for (QWidget* widget = now; widget != nullptr && widget != window_;
       widget = widget->parentWidget()) {
    for (const auto& [control, shown] : widgets_) {
      if (shown == widget) {
        form_.SetActiveControl(const_cast<forms::Control*>(control));
        return;
      }
    }
  }
}

void FormView::SyncControl(forms::Control& control) {
  QWidget* widget = WidgetOf(control);
  if (widget == nullptr) return;
  ++syncing_;
  widget->setEnabled(control.Enabled());
  widget->setVisible(control.Visible());
  const QString hint = FromWindows1252(control.Hint());
  widget->setToolTip(control.ShowHint() ? hint : QString());
  widget->setProperty(kHintProperty, hint);
  const QString caption = FromWindows1252(control.Caption());
  switch (control.Kind()) {
    case forms::ControlKind::Label: {
      static_cast<QLabel*>(widget)->setText(caption);
      // What this caption names is called by it.
      if (const forms::Control* named = static_cast<forms::Label&>(control).FocusControl()) {
        SyncAccessibleName(*named);
      }
      break;
    }
    case forms::ControlKind::GroupBox:
      static_cast<QGroupBox*>(widget)->setTitle(caption);
      break;
    case forms::ControlKind::StatusBar:
      break;
    case forms::ControlKind::Button:
      static_cast<QPushButton*>(widget)->setText(caption);
      break;
    case forms::ControlKind::CheckBox: {
      auto* box = static_cast<QCheckBox*>(widget);
      box->setText(caption);
      box->setChecked(static_cast<forms::CheckBox&>(control).Checked());
      break;
    }
    case forms::ControlKind::Edit:
    case forms::ControlKind::Memo:
      SyncText(texts_[&control]);
      break;
    case forms::ControlKind::ComboBox: {
      auto& model = static_cast<forms::ComboBox&>(control);
      auto* combo = static_cast<QComboBox*>(widget);
      SyncItems(model, combo);
      combo->setMaxVisibleItems(model.DropDownCount());
      combo->setCurrentIndex(model.ItemIndex());
      break;
    }
    case forms::ControlKind::ListBox: {
      auto& model = static_cast<forms::ListBox&>(control);
      auto* list = static_cast<ListWidget*>(widget);
      SyncItems(model, list);
      if (list->SelectedRow() != model.ItemIndex()) {
        if (model.ItemIndex() < 0) {
          list->clearSelection();
          list->setCurrentItem(nullptr);
        } else {
          list->setCurrentRow(model.ItemIndex(), QItemSelectionModel::ClearAndSelect);
          list->scrollToItem(list->currentItem());
        }
      }
      break;
    }
  }
  SyncGeometry(control);
  SyncAccessibleName(control);
  --syncing_;
}

void FormView::SyncGeometry(forms::Control& control) {
  if (control.Kind() == forms::ControlKind::Label) {
    SyncLabelGeometry(control);
    return;
  }
  const forms::Bounds& place = control.Place();
  const QRect wanted(place.left, place.top, place.width, place.height);
  QWidget* widget = WidgetOf(control);
  if (widget->geometry() != wanted) widget->setGeometry(wanted);
}

void FormView::SyncAccessibleName(const forms::Control& control) {
  QWidget* widget = WidgetOf(control);
  if (widget == nullptr) return;
  const QString name = FromWindows1252(forms::AnnouncedName(control));
  // Every change is announced to assistive technology, so only a real change is made.
  if (widget->accessibleName() != name) widget->setAccessibleName(name);
}

void FormView::SyncText(TextBinding& binding) {
  const forms::TextControl& model = *binding.model;
  const QString text = FromWindows1252(model.Text());
  ++syncing_;
  if (binding.line != nullptr) {
    QLineEdit& line = *binding.line;
    line.setReadOnly(model.ReadOnly());
    line.setProperty(kMaxLengthProperty, model.MaxLength());
    if (line.text() != text) line.setText(text);
  } else {
    QPlainTextEdit& memo = *binding.memo;
    memo.setReadOnly(model.ReadOnly());
    if (model.ReadOnly()) {
      // Read-only text can still be selected and copied from the keyboard.
      memo.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    memo.setProperty(kMaxLengthProperty, model.MaxLength());
    if (DocumentText(memo) != text) memo.setPlainText(text);
  }
  binding.shown = text;
  --syncing_;
}

void FormView::SyncItems(forms::ItemsControl& model, QWidget* widget) {
  std::vector<std::string>& shown = items_[&model].items;
  const std::vector<std::string>& wanted = model.Items();
  auto* combo = qobject_cast<QComboBox*>(widget);
  auto* list = qobject_cast<QListWidget*>(widget);
  if (wanted.size() == shown.size()) {
    // A rename changes a row or a few: the others, and the scroll position, stay.
    for (std::size_t i = 0; i < wanted.size(); ++i) {
      if (wanted[i] == shown[i]) continue;
      const QString text = FromWindows1252(wanted[i]);
      if (combo != nullptr) combo->setItemText(static_cast<int>(i), text);
      if (list != nullptr) list->item(static_cast<int>(i))->setText(text);
      shown[i] = wanted[i];
    }
    return;
  }
  const bool extends =
      wanted.size() >= shown.size() && std::equal(shown.begin(), shown.end(), wanted.begin());
  if (!extends) {
    if (combo != nullptr) combo->clear();
    if (list != nullptr) list->clear();
    shown.clear();
  }
  for (std::size_t i = shown.size(); i < wanted.size(); ++i) {
    const QString text = FromWindows1252(wanted[i]);
    if (combo != nullptr) combo->addItem(text);
    if (list != nullptr) {
      auto* item = new QListWidgetItem(text, list);
      item->setSizeHint(QSize(0, static_cast<forms::ListBox&>(model).itemHeight));
    }
    shown.push_back(wanted[i]);
  }
}

void FormView::SyncLabelGeometry(forms::Control& control) {
  auto& label = static_cast<forms::Label&>(control);
  QWidget* widget = WidgetOf(control);
  const forms::Bounds& place = control.Place();
  // The status bar lays its labels out itself.
  if (OnStatusBar(control)) return;
  if (!label.autoSize) {
    const QRect wanted(place.left, place.top, place.width, place.height);
    if (widget->geometry() != wanted) widget->setGeometry(wanted);
    return;
  }
  // An auto-sized label fits its caption; a right-aligned one keeps its right edge.
  const int width = std::max(1, widget->sizeHint().width());
  const int left =
      label.alignment == forms::Alignment::Right ? place.left + place.width - width : place.left;
  const QRect wanted(left, place.top, width, place.height);
  if (widget->geometry() != wanted) widget->setGeometry(wanted);
}

void FormView::SyncMenuItem(forms::MenuItem& item) {
  QAction* action = ActionOf(item);
  if (action == nullptr) return;
  ++syncing_;
  if (!item.IsSeparator()) action->setText(FromWindows1252(item.Caption()));
  action->setEnabled(item.Enabled());
  action->setVisible(item.Visible());
  action->setCheckable(item.radioItem || item.autoCheck || item.Checked());
  action->setChecked(item.Checked());
  --syncing_;
}

void FormView::SyncForm() {
  if (window_ == nullptr) return;
  ++syncing_;
  window_->setWindowTitle(FromWindows1252(form_.Caption()));
  const int menu = BarsHeight();
  const QSize outer(form_.ClientWidth(), form_.ClientHeight() + menu);
  if (Sizeable()) {
    window_->setMinimumSize(form_.minClientWidth, form_.minClientHeight + menu);
    // Only a size the model chose itself is pushed to the window: a size the window has and
    // the model has not heard of yet (a move and a resize arrive one after the other) is the
    // user's, and the model is about to follow it.
    const QSize client(form_.ClientWidth(), form_.ClientHeight());
    if (client != modelClientSize_) {
      modelClientSize_ = client;
      if (window_->size() != outer) window_->resize(outer);
    }
  } else {
    client_->setFixedSize(form_.ClientWidth(), form_.ClientHeight());
    if (client_ != window_) window_->setFixedSize(outer);
  }
  if (positioned_ && window_->pos() != QPoint(form_.Left(), form_.Top())) {
    window_->move(form_.Left(), form_.Top());
  }
  if (form_.Visible() && !window_->isVisible() && !showPending_) {
    if (form_.HasMenu()) {
      ShowWindow();
    } else {
      // The form places itself in its OnShow, which runs after this: show it once that has
      // run, where it belongs.
      showPending_ = true;
      QMetaObject::invokeMethod(
          this, [this] { ShowWindow(); }, Qt::QueuedConnection);
    }
  } else if (!form_.Visible() && window_->isVisible()) {
    window_->hide();
    --syncing_;
    if (onHidden) onHidden();
    return;
  }
  --syncing_;
}

void FormView::ShowWindow() {
  showPending_ = false;
  if (window_ == nullptr || !form_.Visible() || window_->isVisible()) return;
  ++syncing_;
  if (!positioned_ && form_.position == forms::FormPosition::ScreenCenter) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen != nullptr) {
      const QRect area = screen->availableGeometry();
      const QSize outer = window_->size() + Decorations();
      window_->move(area.center().x() - outer.width() / 2, area.center().y() - outer.height() / 2);
    }
  } else {
    window_->move(form_.Left(), form_.Top());
  }
  positioned_ = true;
  // The window stands at the placement, where the form's own position said nothing.
  const bool restored = !placement_.isEmpty() && window_->restoreGeometry(placement_);
  if (restored) ClientSizeIntoModel();
  placement_.clear();
  window_->setWindowModality(form_.Modal() ? Qt::WindowModal : Qt::NonModal);
  window_->show();
  if (restored) KeepOnScreen(*window_);
  window_->activateWindow();
  everShown_ = true;
  --syncing_;
  UpdateFrameInModel();
}

void FormView::SetFrameEstimate(int width, int height) {
  if (everShown_) return;
  form_.frameWidth = width + (window_->width() - form_.ClientWidth());
  form_.frameHeight = height + (window_->height() - form_.ClientHeight());
}

QSize FormView::Decorations() const {
  if (window_ == nullptr || !everShown_) return {};
  return window_->frameGeometry().size() - window_->geometry().size();
}

int FormView::BarsHeight() const {
  const auto* mainWindow = qobject_cast<const QMainWindow*>(window_.data());
  if (mainWindow == nullptr) return 0;
  const int status = statusBar_ != nullptr ? statusBar_->sizeHint().height() : 0;
  return mainWindow->menuBar()->sizeHint().height() + status;
}

void FormView::ClientSizeIntoModel() {
  if (window_ == nullptr || !Sizeable()) return;
  const QSize client = window_->size() - QSize(0, BarsHeight());
  if (client == modelClientSize_) return;
  modelClientSize_ = client;
  form_.SetClientSize(client.width(), client.height());
  // Held at its minimum, the form puts the window back to that.
  if (QSize(form_.ClientWidth(), form_.ClientHeight()) != client) SyncForm();
}

void FormView::UpdateFrameInModel() {
  if (window_ == nullptr) return;
  const QRect frame = window_->frameGeometry();
  form_.frameWidth = frame.width() - form_.ClientWidth();
  form_.frameHeight = frame.height() - form_.ClientHeight();
  if (window_->isVisible() && (form_.Left() != frame.x() || form_.Top() != frame.y())) {
    form_.SetPosition(frame.x(), frame.y());
  }
}

void FormView::UserEdited(TextBinding& binding) {
  if (syncing_ > 0) return;
  const bool isLine = binding.line != nullptr;
  const QString now = isLine ? binding.line->text() : DocumentText(*binding.memo);
  if (now == binding.shown) return;
  const int caret = isLine ? binding.line->cursorPosition() : binding.memo->textCursor().position();
  const Change change = Difference(binding.shown, now, caret);
  const std::string before = binding.model->Text();

  binding.model->UserReplace(change.position, change.removed, ToWindows1252(change.inserted));

  // The model may have refused, cut, capitalised or corrected the change: show its text.
  const QString text = FromWindows1252(binding.model->Text());
  if (now != text) {
    const int place =
        binding.model->Text() == before ? change.position : binding.model->CaretPosition();
    ++syncing_;
    if (isLine) {
      binding.line->setText(text);
      binding.line->setCursorPosition(place);
    } else {
      binding.memo->setPlainText(text);
      QTextCursor cursor = binding.memo->textCursor();
      cursor.setPosition(std::clamp(place, 0, static_cast<int>(text.size())));
      binding.memo->setTextCursor(cursor);
    }
    --syncing_;
  }
  binding.shown = text;
  SyncControl(*binding.model);
}

void FormView::UserKey(int key) {
  form_.UserKey(key);
}

void FormView::UserClosed(bool isMainWindow) {
  if (!form_.Visible()) return;
  form_.UserClose();
  if (isMainWindow && !form_.Visible()) form_.App().Terminate();
}

bool FormView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
                             event->type() == QEvent::Show)) {
    ClientSizeIntoModel();
    if (syncing_ == 0 || event->type() == QEvent::Show) UpdateFrameInModel();
    return false;
  }
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDragMoveEvent*>(event);
      if (!form_.TakesDrop(DraggedFiles(drag->mimeData()))) return false;
      drag->acceptProposedAction();
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      std::vector<std::string> paths = DraggedFiles(drop->mimeData());
      if (!form_.TakesDrop(paths)) return false;
      drop->acceptProposedAction();
      // Opened once the drop is over, so that the program the files came from is not kept
      // waiting by the messages an opening may show.
      QMetaObject::invokeMethod(
          this, [this, paths = std::move(paths)] { form_.UserDropFiles(paths); },
          Qt::QueuedConnection);
      return true;
    }
    case QEvent::KeyPress:
      break;
    default:
      return false;
  }
  auto* keyEvent = static_cast<QKeyEvent*>(event);
  const int key = KeyCode(*keyEvent);
  if (key == 0) return false;
  const Qt::KeyboardModifiers modifiers = keyEvent->modifiers() & ~Qt::KeypadModifier;
  if (modifiers != Qt::NoModifier) return false;
  // A memo that wants returns keeps its Enter; every other Enter and Escape in the form
  // goes to the form first, which then presses its default button.
  if (key == forms::kKeyEnter) {
    for (const auto& [model, binding] : texts_) {
      if (binding.memo != nullptr && binding.memo == watched &&
          static_cast<const forms::Memo*>(model)->wantReturns) {
        return false;
      }
    }
  }
  UserKey(key);
  return true;
}

}  // namespace brastel::qt
