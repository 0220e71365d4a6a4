/*
 * Builds the menu tree and keeps each item's state, telling the form's observer of changes. Items
 * own their children and point back to their parent; reachability and radio groups both depend on
 * that link.
 */
#include "forms/Menu.h"

#include "forms/Application.h"
#include "forms/Form.h"

namespace brastel::forms {

MenuItem::MenuItem(Form& owner, std::string name, MenuItem* parent)
    : owner_(owner), name_(std::move(name)), parent_(parent) {}

MenuItem& MenuItem::AddChild(std::string name) {
  // Children are held by pointer, so references returned earlier stay valid when the vector grows.
  children_.push_back(std::make_unique<MenuItem>(owner_, std::move(name), this));
  return *children_.back();
}

void MenuItem::SetCaption(const std::string& value) {
  if (caption_ == value) return;
  caption_ = value;
  Changed();
}

void MenuItem::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  Changed();
}

void MenuItem::SetVisible(bool value) {
  if (visible_ == value) return;
  visible_ = value;
  Changed();
}

bool MenuItem::Reachable() const {
  // The walk includes the root, so disabling or hiding it blocks the whole menu.
  for (const MenuItem* item = this; item != nullptr; item = item->parent_) {
    if (!item->enabled_ || !item->visible_) return false;
  }
  return true;
}

void MenuItem::SetChecked(bool value) {
  if (checked_ == value) return;
  checked_ = value;
  Changed();
  // Unchecking stops here, which also ends the recursion from the loop below; a radio group may
  // thus be left with nothing checked.
  if (!value || !radioItem || parent_ == nullptr) return;
  for (auto& sibling : parent_->children_) {
    if (sibling.get() != this && sibling->radioItem && sibling->groupIndex == groupIndex) {
      sibling->SetChecked(false);
    }
  }
}

void MenuItem::UserClick() {
  if (!Reachable() || !owner_.App().AcceptsInput(owner_)) return;
  owner_.App().UserEvent([this] {
    if (autoCheck) SetChecked(!checked_);
    if (OnClick) OnClick();
  });
}

void MenuItem::Changed() {
  if (FormObserver* observer = owner_.Observer()) observer->MenuChanged(*this);
}

}  // namespace brastel::forms
