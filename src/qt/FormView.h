#pragma once
// Draws one form of our forms library as Qt widgets and turns what the user does to those
// widgets into the model's user operations. The model decides everything a field accepts;
// this view only shows the model's state and hands it the user's input, and it learns of
// every change the window logic makes through the form's observer.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "forms/Form.h"

class QAction;
class QActionGroup;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QStatusBar;
class QStyle;

namespace brastel::qt {

class ListWidget;

// The dynamic property under which a text widget carries its model's MaxLength, and a
// control its model's Hint when the hint is not shown as a tool tip.
inline constexpr const char* kMaxLengthProperty = "brastelMaxLength";
inline constexpr const char* kHintProperty = "brastelHint";

class FormView : public QObject, public forms::FormObserver {
 public:
  // A form with a menu becomes a main window; any other form a dialog owned by `owner`.
  // A placement written by QWidget::saveGeometry, when given, puts the window where it was
  // instead of where the form would place itself.
  FormView(forms::Form& form, QWidget* owner, QByteArray placement = {});
  ~FormView() override;
  FormView(const FormView&) = delete;
  FormView& operator=(const FormView&) = delete;

  forms::Form& Model() const { return form_; }
  QWidget* Window() const { return window_; }
  QWidget* WidgetOf(const forms::Control& control) const;
  QAction* ActionOf(const forms::MenuItem& item) const;

  // Size of the window's decorations while it has never been shown, so that the model can
  // centre the form before the window system has framed it.
  void SetFrameEstimate(int width, int height);
  // The decorations around the window (title bar, borders), without the menu bar.
  QSize Decorations() const;

  // Runs when the model hides the form; the main window's owner ends the program there.
  std::function<void()> onHidden;
  // A window the form places beside another (the in-game preview) is moved wholly onto a
  // screen each time it is shown: beside a window at the screen's edge it would be out of reach.
  bool keepOnScreen = false;
  // Whether the window has been shown in this run: a placement saved of one never shown
  // would be the window system's guess, not the user's.
  bool EverShown() const { return everShown_; }

  void ControlChanged(forms::Control& control) override;
  void MenuChanged(forms::MenuItem& item) override;
  void FormChanged(forms::Form& form) override;
  void FocusChanged(forms::Form& form) override;
  void TextSelected(forms::TextControl& field) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct TextBinding {
    forms::TextControl* model = nullptr;
    QLineEdit* line = nullptr;
    QPlainTextEdit* memo = nullptr;
    // What the widget showed after the last sync: the base of the user's next change.
    QString shown;
  };
  struct ItemsBinding {
    // The items last put into the widget, to append rather than refill while the window
    // logic adds rows one by one.
    std::vector<std::string> items;
  };

  void BuildWindow(QWidget* owner);
  void BuildControls();
  void BuildMenu(forms::MenuItem& item, QWidget* container);
  void SetTabOrder();
  QWidget* CreateWidget(forms::Control& control, QWidget* parent);
  QWidget* CreateLine(forms::Control& control, QWidget* parent);
  QWidget* CreateMemo(forms::Control& control, QWidget* parent);
  QWidget* CreateComboBox(forms::Control& control, QWidget* parent);
  QWidget* CreateListBox(forms::Control& control, QWidget* parent);

  void SyncControl(forms::Control& control);
  void SyncText(TextBinding& binding);
  void SyncComboBox(forms::ComboBox& model, QComboBox& combo);
  void SyncListBox(forms::ListBox& model, ListWidget& list);
  void SyncItems(forms::ItemsControl& model, QWidget* widget);
  void SyncGeometry(forms::Control& control);
  void SyncLabelGeometry(forms::Control& control);
  void SyncAccessibleName(const forms::Control& control);
  void SyncMenuItem(forms::MenuItem& item);
  void SyncForm();
  void SyncFocus();
  void ShowWindow();
  void UpdateFrameInModel();
  // The height the menu bar above the client area and the status bar under it take (0 for a
  // dialog).
  int BarsHeight() const;
  bool Sizeable() const { return form_.borderStyle == forms::BorderStyle::Sizeable; }
  // The user (or the window system) resized a sizeable window: the form follows.
  void ClientSizeIntoModel();

  void UserEdited(TextBinding& binding);
  // Qt moved the keyboard focus to now (of any window): the model learns it when now draws
  // one of this form's controls.
  void UserFocused(QWidget* now);
  // A key pressed in watched, one of the form's widgets.
  void UserKey(int key, QObject* watched);
  void UserClosed(bool isMainWindow);

  forms::Form& form_;
  QByteArray placement_;
  QPointer<QWidget> window_;
  QWidget* client_ = nullptr;
  std::map<const forms::Control*, QWidget*> widgets_;
  std::map<const forms::Control*, TextBinding> texts_;
  std::map<const forms::Control*, ItemsBinding> items_;
  std::map<const forms::MenuItem*, QAction*> actions_;
  std::map<std::pair<const forms::MenuItem*, int>, QActionGroup*> radioGroups_;
  // Set while the view writes to its widgets, so that what it writes is not taken for input.
  int syncing_ = 0;
  // The client size the model and a sizeable window last agreed on.
  QSize modelClientSize_;
  // Shared by the combo boxes, so that their drop-down lists keep their row counts.
  QStyle* comboStyle_ = nullptr;
  QStatusBar* statusBar_ = nullptr;
  bool everShown_ = false;
  bool positioned_ = false;
  bool showPending_ = false;
};

}  // namespace brastel::qt
