#include "forms/Control.h"

#include "forms/Application.h"
#include "forms/Form.h"

namespace brastel::forms {

Control::Control(Form& owner, ControlKind kind, std::string name, Control* parent, Bounds bounds,
                 int tabOrder)
    : owner_(owner),
      kind_(kind),
      name_(std::move(name)),
      parent_(parent),
      bounds_(bounds),
      tabOrder_(tabOrder) {}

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
  return owner_.App().AcceptsInput(owner_);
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

void Control::Changed() {
  if (FormObserver* observer = owner_.Observer()) observer->ControlChanged(*this);
}

void Button::UserClick() {
  if (!Usable()) return;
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
  if (!Usable() || checked_ == value) return;
  SetChecked(value);
  Owner().App().UserEvent([this] {
    if (OnClick) OnClick();
  });
}

}  // namespace brastel::forms
