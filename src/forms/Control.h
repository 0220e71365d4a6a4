#pragma once
// The base of every control of our forms library: a named, placed, possibly disabled
// element of a form. Controls are plain objects; the Qt layer draws them and learns of every
// change through the form's observer, so the model stays the one source of truth.

#include <functional>
#include <string>

namespace brastel::forms {

class Form;
class Label;

struct Bounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const Bounds&, const Bounds&) = default;
};

// The sides of its parent a control keeps its distance to when the parent changes size.
// Anchored to both sides of an axis it stretches; to neither it keeps its centre's share of
// the parent.
struct Anchors {
  bool left = true;
  bool top = true;
  bool right = false;
  bool bottom = false;
};

enum class ControlKind {
  Label,
  GroupBox,
  Button,
  CheckBox,
  Edit,
  Memo,
  ComboBox,
  ListBox,
  StatusBar,
  Picture
};

using NotifyEvent = std::function<void()>;
// A key pressed while the control has the focus; the handler may set the key code to 0 to
// stop it there.
using KeyEvent = std::function<void(int& key)>;

class Control {
 public:
  Control(Form& owner, ControlKind kind, std::string name, Control* parent, Bounds bounds,
          int tabOrder);
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control();

  ControlKind Kind() const { return kind_; }
  const std::string& Name() const { return name_; }
  Form& Owner() const { return owner_; }
  Control* Parent() const { return parent_; }
  // Where the control stands now inside its parent, and where it was designed to stand when
  // the parent had its designed size.
  const Bounds& Place() const { return bounds_; }
  const Bounds& DesignedPlace() const { return designed_; }
  // Read whenever the parent changes size.
  Anchors anchors;
  // Places the control for a parent of this inner size, from its designed place and its
  // anchors; the controls inside it follow.
  void Arrange(int parentWidth, int parentHeight);
  // -1 for controls that take no focus (labels).
  int TabOrder() const { return tabOrder_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool Visible() const { return visible_; }
  void SetVisible(bool value);
  // Enabled and visible up to the form: what the user can reach.
  bool Usable() const;
  // Whether the control can hold the keyboard focus: labels and group boxes cannot.
  bool TakesFocus() const;
  // The user gives the control the keyboard focus (a click, Tab): nothing when it cannot
  // be reached or takes no focus.
  void UserFocus();

  // Caption of labels, group boxes, buttons and check boxes.
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& value);

  // What assistive technology calls the control when nothing else names it; see
  // AnnouncedName.
  const std::string& AccessibleName() const { return accessibleName_; }
  void SetAccessibleName(const std::string& value);
  // The label whose caption names this control, if any (set through Label::SetFocusControl).
  Label* LabelledBy() const { return labelledBy_; }

  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& value);
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool value) { showHint_ = value; }

  // Runs for the keys the form hands to the focused control (Enter, Escape), after the form's
  // own preview and before Enter presses a button.
  KeyEvent OnKeyDown;

 protected:
  // Tells the form's observer that something the user can see has changed.
  void Changed();

 private:
  friend class Label;

  Form& owner_;
  ControlKind kind_;
  std::string name_;
  Control* parent_;
  Bounds designed_;
  // The inner size of the parent that the designed place was measured in.
  int designedParentWidth_;
  int designedParentHeight_;
  Bounds bounds_;
  int tabOrder_;
  bool enabled_ = true;
  bool visible_ = true;
  bool showHint_ = false;
  std::string caption_;
  std::string hint_;
  std::string accessibleName_;
  Label* labelledBy_ = nullptr;
};

enum class Alignment { Left, Right };

class Label : public Control {
 public:
  Label(Form& owner, std::string name, Control* parent, Bounds bounds)
      : Control(owner, ControlKind::Label, std::move(name), parent, bounds, -1) {}
  ~Label() override;
  Alignment alignment = Alignment::Left;
  bool autoSize = true;
  // A caption longer than the label is wide goes on over more lines, broken between words.
  bool wordWrap = false;

  // The control this label names, which assistive technology then calls by this caption
  // (the window system's own label relation, where it has one). A label may name a label
  // too, one that shows a figure.
  Control* FocusControl() const { return focusControl_; }
  void SetFocusControl(Control* control);

 private:
  friend class Control;
  Control* focusControl_ = nullptr;
};

// The name assistive technology announces for a control: its own AccessibleName when set;
// else the caption of the label that names it, followed, for a label showing a figure, by
// that figure; else its own caption. Access-key marks and the spaces around are left out.
std::string AnnouncedName(const Control& control);
// A caption as it is spoken: "&&" as "&", other "&" marks dropped, no spaces around.
std::string SpokenCaption(const std::string& caption);

class GroupBox : public Control {
 public:
  GroupBox(Form& owner, std::string name, Control* parent, Bounds bounds, int tabOrder)
      : Control(owner, ControlKind::GroupBox, std::move(name), parent, bounds, tabOrder) {}
};

// The bar along the bottom edge of a main window, below the client area as the menu bar is
// above it; its place is the window's, not the layout's. The labels on it line up from the
// left: one that sizes itself (autoSize) fits its caption, one that does not takes the room
// the others leave and shortens its caption in the middle when it does not fit.
class StatusBar : public Control {
 public:
  StatusBar(Form& owner, std::string name)
      : Control(owner, ControlKind::StatusBar, std::move(name), nullptr, Bounds{}, -1) {}
};

class Button : public Control {
 public:
  Button(Form& owner, std::string name, Control* parent, Bounds bounds, int tabOrder)
      : Control(owner, ControlKind::Button, std::move(name), parent, bounds, tabOrder) {}
  NotifyEvent OnClick;
  // Enter in the form presses the default button.
  bool isDefault = false;

  // A click by the user: nothing when the button cannot be reached.
  void UserClick();
};

class CheckBox : public Control {
 public:
  CheckBox(Form& owner, std::string name, Control* parent, Bounds bounds, int tabOrder)
      : Control(owner, ControlKind::CheckBox, std::move(name), parent, bounds, tabOrder) {}

  bool Checked() const { return checked_; }
  void SetChecked(bool value);
  void UserSetChecked(bool value);
  NotifyEvent OnClick;

 private:
  bool checked_ = false;
};

}  // namespace brastel::forms
