#pragma once
// Main menu items: captions with "&" access keys, enabled and checked states, radio groups
// and shortcuts.

#include <memory>
#include <string>
#include <vector>

#include "forms/Control.h"

namespace brastel::forms {

class MenuItem {
 public:
  MenuItem(Form& owner, std::string name, MenuItem* parent);
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  const std::string& Name() const { return name_; }
  MenuItem* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<MenuItem>>& Children() const { return children_; }
  MenuItem& AddChild(std::string name);

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& value);
  bool IsSeparator() const { return caption_ == "-"; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  // A hidden item is not in its menu at all; a click cannot reach it.
  bool Visible() const { return visible_; }
  void SetVisible(bool value);
  // Enabled and visible together with every menu above it: what a click can reach.
  bool Reachable() const;

  bool Checked() const { return checked_; }
  // Checking a radio item unchecks the other radio items of its group under the same parent.
  void SetChecked(bool value);
  bool radioItem = false;
  int groupIndex = 0;
  // A click turns Checked over before OnClick runs.
  bool autoCheck = false;

  // "Ctrl+O" and the like; empty for none.
  std::string shortcut;
  // A second key for the same item, as desktops give Redo both Ctrl+Y and Ctrl+Shift+Z.
  std::string alternateShortcut;
  bool HasShortcut(const std::string& keys) const {
    return !keys.empty() && (shortcut == keys || alternateShortcut == keys);
  }

  NotifyEvent OnClick;
  // A click by the user: nothing when the item cannot be reached.
  void UserClick();

 private:
  void Changed();

  Form& owner_;
  std::string name_;
  MenuItem* parent_;
  std::vector<std::unique_ptr<MenuItem>> children_;
  std::string caption_;
  bool enabled_ = true;
  bool visible_ = true;
  bool checked_ = false;
};

}  // namespace brastel::forms
