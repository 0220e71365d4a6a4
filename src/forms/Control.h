#pragma once
// The base of every control of our forms library: a named, placed, possibly disabled
// element of a form. Controls are plain objects; the Qt layer draws them and learns of every
// change through the form's observer, so the model stays the one source of truth.

#include <functional>
#include <string>

namespace brastel::forms {

class Form;

struct Bounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

enum class ControlKind { Label, GroupBox, Button, CheckBox, Edit, Memo, ComboBox, ListBox };

using NotifyEvent = std::function<void()>;

class Control {
 public:
  Control(Form& owner, ControlKind kind, std::string name, Control* parent, Bounds bounds,
          int tabOrder);
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control() = default;

  ControlKind Kind() const { return kind_; }
  const std::string& Name() const { return name_; }
  Form& Owner() const { return owner_; }
  Control* Parent() const { return parent_; }
  const Bounds& Place() const { return bounds_; }
  // -1 for controls that take no focus (labels).
  int TabOrder() const { return tabOrder_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool Visible() const { return visible_; }
  void SetVisible(bool value);
  // Enabled and visible up to the form: what the user can reach.
  bool Usable() const;

  // Caption of labels, group boxes, buttons and check boxes.
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& value);

  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& value);
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool value) { showHint_ = value; }

 protected:
  // Tells the form's observer that something the user can see has changed.
  void Changed();

 private:
  Form& owner_;
  ControlKind kind_;
  std::string name_;
  Control* parent_;
  Bounds bounds_;
  int tabOrder_;
  bool enabled_ = true;
  bool visible_ = true;
  bool showHint_ = false;
  std::string caption_;
  std::string hint_;
};

enum class Alignment { Left, Right };

class Label : public Control {
 public:
  Label(Form& owner, std::string name, Control* parent, Bounds bounds)
      : Control(owner, ControlKind::Label, std::move(name), parent, bounds, -1) {}
  Alignment alignment = Alignment::Left;
  bool autoSize = true;
};

class GroupBox : public Control {
 public:
  GroupBox(Form& owner, std::string name, Control* parent, Bounds bounds, int tabOrder)
      : Control(owner, ControlKind::GroupBox, std::move(name), parent, bounds, tabOrder) {}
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
