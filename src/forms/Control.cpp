#include "forms/Control.h"

#include <algorithm>

#include "forms/Application.h"
#include "forms/Form.h"

namespace brastel::forms {

// The parent's place at this moment is recorded as its designed size, so a child must be created
// before its parent is rearranged to another size.
Control::Control(Form& owner, ControlKind kind, std::string name, Control* parent, Bounds bounds,
                 int tabOrder)
    : owner_(owner),
      kind_(kind),
      name_(std::move(name)),
      parent_(parent),
      designed_(bounds),
      designedParentWidth_(parent != nullptr ? parent->Place().width : owner.ClientWidth()),
      designedParentHeight_(parent != nullptr ? parent->Place().height : owner.ClientHeight()),
      bounds_(bounds),
      tabOrder_(tabOrder) {}

Control::~Control() {
  // Without this the label would keep a pointer to a destroyed control. ~Label clears the link in
  // the other direction.
  if (labelledBy_ != nullptr) labelledBy_->focusControl_ = nullptr;
}

namespace {

struct Span {
  int start;
  int length;
};

// One axis of a control's place for a parent of `parent` instead of `designedParent`.
Span AnchoredSpan(Span designed, bool nearSide, bool farSide, int designedParent, int parent) {
  // Designed at 10 with length 100 in a parent of 200 that is now 260, growth is 60: both sides
  // give 10 and 160, the far side 70 and 100, the near side 10 and 100, neither 40 and 100.
  const int growth = parent - designedParent;
  if (nearSide && farSide) return {designed.start, std::max(0, designed.length + growth)};
  if (farSide) return {designed.start + growth, designed.length};
  if (nearSide) return designed;
  return {designed.start + growth / 2, designed.length};
}

}  // namespace

void Control::Arrange(int parentWidth, int parentHeight) {
  // Working from the designed place, not the current one, keeps rounding and the clamp at zero
  // from adding up over many resizes.
  const Span x = AnchoredSpan({designed_.left, designed_.width}, anchors.left, anchors.right,
                              designedParentWidth_, parentWidth);
  const Span y = AnchoredSpan({designed_.top, designed_.height}, anchors.top, anchors.bottom,
                              designedParentHeight_, parentHeight);
  const Bounds arranged{x.start, y.start, x.length, y.length};
  if (arranged == bounds_) return;
  const bool resized = arranged.width != bounds_.width || arranged.height != bounds_.height;
  bounds_ = arranged;
  Changed();
  // Children depend on this control's size alone, so a mere move leaves them untouched.
  if (!resized) return;
  // The form holds its controls in one flat list, so the direct children are picked out by their
  // parent; each then arranges its own.
  for (const auto& child : owner_.Controls()) {
    if (child->Parent() == this) child->Arrange(bounds_.width, bounds_.height);
  }
}

void Control::SetAccessibleName(const std::string& value) {
  // Setting an equal value returns early, so the observer is not told of a change that did not
  // happen.
  if (accessibleName_ == value) return;
  accessibleName_ = value;
  Changed();
}

void Control::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  Changed();
}

void Control::SetVisible(bool value) {
  if (visible_ == value) return;
  visible_ = value;
  Changed();
}

bool Control::Usable() const {
  for (const Control* c = this; c != nullptr; c = c->parent_) {
    if (!c->enabled_ || !c->visible_) return false;
  }
  // Even an enabled, visible control is out of reach while another form is modal.
  return owner_.App().AcceptsInput(owner_);
}

bool Control::TakesFocus() const {
  return tabOrder_ >= 0 && kind_ != ControlKind::Label && kind_ != ControlKind::GroupBox &&
         kind_ != ControlKind::StatusBar && kind_ != ControlKind::Picture;
}

void Control::UserFocus() {
  if (Usable() && TakesFocus()) owner_.SetActiveControl(this);
}

void Control::SetCaption(const std::string& value) {
  if (caption_ == value) return;
  caption_ = value;
  Changed();
}

void Control::SetHint(const std::string& value) {
  if (hint_ == value) return;
  hint_ = value;
  Changed();
}

Label::~Label() {
  if (focusControl_ != nullptr) focusControl_->labelledBy_ = nullptr;
}

void Label::SetFocusControl(Control* control) {
  if (focusControl_ == control) return;
  if (focusControl_ != nullptr) {
    focusControl_->labelledBy_ = nullptr;
    focusControl_->Changed();
  }
  focusControl_ = control;
  if (control != nullptr) {
    // A control has one label at most: the label that named it before lets go, so that its later
    // destruction cannot clear the new link.
    if (control->labelledBy_ != nullptr) control->labelledBy_->focusControl_ = nullptr;
    control->labelledBy_ = this;
    control->Changed();
  }
  Changed();
}

std::string SpokenCaption(const std::string& caption) {
  std::string spoken;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // "&Save" gives "Save" and "R&&D" gives "R&D"; a single mark at the very end is dropped too.
    if (caption[i] != '&') {
      spoken += caption[i];
    } else if (i + 1 < caption.size() && caption[i + 1] == '&') {
      spoken += '&';
      ++i;
    }
  }
  const std::size_t first = spoken.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return spoken.substr(first, spoken.find_last_not_of(' ') - first + 1);
}

std::string AnnouncedName(const Control& control) {
  if (!control.AccessibleName().empty()) return control.AccessibleName();
  const Label* label = control.LabelledBy();
  if (label == nullptr) return SpokenCaption(control.Caption());
  std::string name = SpokenCaption(label->Caption());
  // A label named by another label shows a figure: "Power:" naming "40" gives "Power: 40". Other
  // kinds of control get the naming label's caption alone.
  if (control.Kind() == ControlKind::Label) {
    const std::string figure = SpokenCaption(control.Caption());
    if (!figure.empty()) name += name.empty() ? figure : " " + figure;
  }
  return name;
}

void Control::Changed() {
  if (FormObserver* observer = owner_.Observer()) observer->ControlChanged(*this);
}

void Button::UserClick() {
  if (!Usable()) return;
  UserFocus();
  // A click made from inside another handler runs directly, and its exceptions travel out to the
  // outermost operation.
  Owner().App().UserEvent([this] {
    if (OnClick) OnClick();
  });
}

void CheckBox::SetChecked(bool value) {
  if (checked_ == value) return;
  checked_ = value;
  Changed();
}

void CheckBox::UserSetChecked(bool value) {
  if (!Usable()) return;
  UserFocus();
  // Choosing the state it already has still moves the focus but sets off no OnClick. SetChecked
  // never calls OnClick, so changes made by the program do not either.
  if (checked_ == value) return;
  SetChecked(value);
  Owner().App().UserEvent([this] {
    if (OnClick) OnClick();
  });
}

}  // namespace brastel::forms
