#pragma once
// A form: owns its controls and menu, has a caption and an outer place on the screen, and
// can be shown modally. Every component can be found by its name.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/Control.h"
#include "forms/ListControls.h"
#include "forms/Menu.h"
#include "forms/TextControls.h"

namespace brastel::forms {

class Application;

// Single and ToolWindow keep their size; Sizeable lets the user resize the form down to its
// minimum client size.
enum class BorderStyle { Single, Sizeable, ToolWindow };
enum class FormPosition { ScreenCenter, OwnerFormCenter };

// Key codes of the keys the forms react to.
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEscape = 27;

// What the Qt layer (or a test) learns when the model changes under it.
class FormObserver {
 public:
  virtual ~FormObserver() = default;
  virtual void ControlChanged(Control& control) = 0;
  virtual void MenuChanged(MenuItem& item) = 0;
  virtual void FormChanged(Form& form) = 0;
  // The form's ActiveControl changed.
  virtual void FocusChanged(Form& form) { (void)form; }
  // The program selected the whole text of the field (SelectAll).
  virtual void TextSelected(TextControl& field) { (void)field; }
};

class Form {
 public:
  Form(Application& application, std::string name);
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  virtual ~Form() = default;

  Application& App() const { return application_; }
  const std::string& Name() const { return name_; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& value);

  // Outer place on the screen; the client area is what the controls are laid out in.
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return clientWidth_ + frameWidth; }
  int Height() const { return clientHeight_ + frameHeight; }
  void SetPosition(int left, int top);
  // Held at the minimum client size; the controls follow their anchors.
  void SetClientSize(int width, int height);
  int ClientWidth() const { return clientWidth_; }
  int ClientHeight() const { return clientHeight_; }
  // The extra outer size of the frame (borders, caption, menu bar); set by whoever draws.
  int frameWidth = 0;
  int frameHeight = 0;
  // The smallest client area a sizeable form may be given.
  int minClientWidth = 0;
  int minClientHeight = 0;

  BorderStyle borderStyle = BorderStyle::Single;
  FormPosition position = FormPosition::ScreenCenter;
  std::string fontName = "Tahoma";
  int fontHeight = -11;
  bool keyPreview = false;

  bool Visible() const { return visible_; }
  bool Modal() const { return modal_; }

  // Shows the form and blocks input to the others until Close. It returns at once: the
  // window logic does nothing after it, so the Qt layer may show the dialog window-modal.
  void ShowModal();
  void Show();
  void Close();

  NotifyEvent OnShow;
  // The key code may be set to 0 to stop the key.
  std::function<void(int& key)> OnKeyDown;
  // Asked when the user closes the form (its close box); false keeps it open.
  std::function<bool()> OnCloseQuery;

  // Files dragged onto the form from the desktop: AcceptsDroppedFile tells which ones the form
  // takes (none without it), OnDropFile is given the first of them.
  std::function<bool(const std::string& path)> AcceptsDroppedFile;
  std::function<void(const std::string& path)> OnDropFile;
  // Whether a drop of these files would be taken now.
  bool TakesDrop(const std::vector<std::string>& paths) const;
  // A drop by the user; false when the form takes none of the files.
  bool UserDropFiles(const std::vector<std::string>& paths);
  // The user closes the form with its close box: it closes unless OnCloseQuery says no.
  void UserClose();

  // The control that has the keyboard focus while the form is active; nullptr for none yet.
  Control* ActiveControl() const { return activeControl_; }
  void SetActiveControl(Control* control);

  // A key pressed in the form: the form sees it first when keyPreview is on, then the
  // focused control; Enter then presses the focused button, or the default button when no
  // button has the focus.
  void UserKey(int key);
  // Runs the menu item whose shortcut this is, when it can be reached; false when none has it.
  bool UserShortcut(const std::string& shortcut);

  template <typename T, typename... Args>
  T& Add(Args&&... args) {
    auto control = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& ref = *control;
    controls_.push_back(std::move(control));
    return ref;
  }
  const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }
  Control* FindControl(const std::string& name) const;

  MenuItem& Menu() { return menu_; }
  const MenuItem& Menu() const { return menu_; }
  bool HasMenu() const { return !menu_.Children().empty(); }
  MenuItem* FindMenuItem(const std::string& name);

  void SetObserver(FormObserver* observer) { observer_ = observer; }
  FormObserver* Observer() const { return observer_; }

 private:
  Application& application_;
  std::string name_;
  std::string caption_;
  int left_ = 0;
  int top_ = 0;
  int clientWidth_ = 0;
  int clientHeight_ = 0;
  bool visible_ = false;
  bool modal_ = false;
  std::vector<std::unique_ptr<Control>> controls_;
  MenuItem menu_;
  Control* activeControl_ = nullptr;
  FormObserver* observer_ = nullptr;
};

}  // namespace brastel::forms
