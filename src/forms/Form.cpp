#include "forms/Form.h"

#include <algorithm>

#include "forms/Application.h"

namespace brastel::forms {

Form::Form(Application& application, std::string name)
    : application_(application), name_(std::move(name)), menu_(*this, "MainMenu1", nullptr) {
  // Registration comes from the base constructor, so a derived form is not yet built when the
  // application receives the reference.
  application_.RegisterForm(*this);
}

void Form::SetCaption(const std::string& value) {
  if (caption_ == value) return;
  caption_ = value;
  if (observer_ != nullptr) observer_->FormChanged(*this);
}

void Form::SetPosition(int left, int top) {
  left_ = left;
  top_ = top;
  if (observer_ != nullptr) observer_->FormChanged(*this);
}

void Form::SetClientSize(int width, int height) {
  // Raise to the minimum before comparing: at width 300 with a minimum of 300, a request for 200
  // becomes 300 and counts as no change.
  width = std::max(width, minClientWidth);
  height = std::max(height, minClientHeight);
  if (width == clientWidth_ && height == clientHeight_) return;
  clientWidth_ = width;
  clientHeight_ = height;
  for (const auto& control : controls_) {
    // controls_ is a flat list that also holds nested controls; only those without a parent are
    // laid out against the client area.
    if (control->Parent() == nullptr) control->Arrange(width, height);
  }
  if (observer_ != nullptr) observer_->FormChanged(*this);
}

void Form::ShowModal() {
  visible_ = true;
  modal_ = true;
  if (observer_ != nullptr) observer_->FormChanged(*this);
  // Runs last, so the handler already finds the form visible and the observer informed.
  if (OnShow) OnShow();
}

void Form::Show() {
  visible_ = true;
  if (observer_ != nullptr) observer_->FormChanged(*this);
  if (OnShow) OnShow();
}

void Form::Close() {
  if (!visible_) return;
  visible_ = false;
  modal_ = false;
  if (observer_ != nullptr) observer_->FormChanged(*this);
}

bool Form::TakesDrop(const std::vector<std::string>& paths) const {
  // Both handlers must be set, since calling an empty std::function throws; UserDropFiles relies
  // on this check for its own calls.
  if (!visible_ || !application_.AcceptsInput(*this) || !AcceptsDroppedFile || !OnDropFile) {
    return false;
  }
  for (const std::string& path : paths) {
    if (AcceptsDroppedFile(path)) return true;
  }
  return false;
}

bool Form::UserDropFiles(const std::vector<std::string>& paths) {
  if (!TakesDrop(paths)) return false;
  // TakesDrop found one the form accepts: the first such is opened.
  const auto path = std::find_if(paths.begin(), paths.end(),
                                 [this](const std::string& p) { return AcceptsDroppedFile(p); });
  // The lambda refers to a local iterator into the caller's list, so it is valid only while this
  // call runs.
  application_.UserEvent([this, &path] { OnDropFile(*path); });
  return true;
}

void Form::UserClose() {
  if (!visible_ || !application_.AcceptsInput(*this)) return;
  application_.UserEvent([this] {
    // Only this path asks OnCloseQuery; code that calls Close directly skips the question.
    if (!OnCloseQuery || OnCloseQuery()) Close();
  });
}

void Form::SetActiveControl(Control* control) {
  if (control == activeControl_) return;
  activeControl_ = control;
  if (observer_ != nullptr) observer_->FocusChanged(*this);
}

void Form::UserKey(int key) {
  if (!application_.AcceptsInput(*this)) return;
  application_.UserEvent([this, key]() mutable {
    if (keyPreview && OnKeyDown) OnKeyDown(key);
    if (key != 0 && activeControl_ != nullptr && activeControl_->Usable() &&
        activeControl_->OnKeyDown) {
      activeControl_->OnKeyDown(key);
    }
    if (key != kKeyEnter) return;
    // Enter presses the button that has the focus, as Space would; elsewhere the default one.
    if (auto* focused = dynamic_cast<Button*>(activeControl_);
        focused != nullptr && focused->Usable()) {
      if (focused->OnClick) focused->OnClick();
      return;
    }
    for (const auto& control : controls_) {
      auto* button = dynamic_cast<Button*>(control.get());
      if (button != nullptr && button->isDefault && button->Usable()) {
        if (button->OnClick) button->OnClick();
        return;
      }
    }
  });
}

namespace {

// Tests an item before its children and goes depth first, so with duplicates the earliest in menu
// order is found.
MenuItem* FindItem(MenuItem& item, const std::function<bool(const MenuItem&)>& matches) {
  if (matches(item)) return &item;
  for (const auto& child : item.Children()) {
    if (MenuItem* found = FindItem(*child, matches)) return found;
  }
  return nullptr;
}

}  // namespace

bool Form::UserShortcut(const std::string& shortcut) {
  if (shortcut.empty()) return false;
  MenuItem* item =
      FindItem(menu_, [&](const MenuItem& candidate) { return candidate.HasShortcut(shortcut); });
  if (item == nullptr) return false;
  item->UserClick();
  // True means that an item has the shortcut, not that it ran: UserClick ignores an unreachable
  // item.
  return true;
}

Control* Form::FindControl(const std::string& name) const {
  for (const auto& control : controls_) {
    if (control->Name() == name) return control.get();
  }
  return nullptr;
}

MenuItem* Form::FindMenuItem(const std::string& name) {
  return FindItem(menu_, [&](const MenuItem& candidate) { return candidate.Name() == name; });
}

}  // namespace brastel::forms
