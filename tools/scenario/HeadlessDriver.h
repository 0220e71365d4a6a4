/*
 * Forwards every scenario step to the matching User operation of the form, menu item or control
 * that it was given. The driver keeps no state of its own and runs no event loop, so a step is
 * over when the model's call returns. Reads take the other direction and go through
 * ReadModelProperty, which changes nothing in the target.
 */
#pragma once
// Drives the forms model directly, with no window at all.

#include "scenario/ScenarioDriver.h"

namespace brastel::scenario {

// The property as the model holds it; shared by every driver that can read the model.
std::optional<std::string> ReadModelProperty(const Target& target, const std::string& property);

// Indexes, positions and counts are passed on as they come, without a range check here, so the
// model's own operations decide what an out-of-range value does.
class HeadlessDriver : public ScenarioDriver {
 public:
  void ClickButton(forms::Button& button) override { button.UserClick(); }
  void ClickMenuItem(forms::MenuItem& item) override { item.UserClick(); }
  void Shortcut(forms::Form& form, const std::string& keys) override { form.UserShortcut(keys); }
  void SelectRow(forms::ListBox& list, int row) override { list.UserSelect(row); }
  void Pick(forms::ComboBox& combo, int index) override { combo.UserPick(index); }
  void SetChecked(forms::CheckBox& box, bool checked) override { box.UserSetChecked(checked); }
  void Type(forms::TextControl& field, const std::string& text) override { field.UserType(text); }
  void Paste(forms::TextControl& field, const std::string& text) override { field.UserPaste(text); }
  void Erase(forms::TextControl& field, int position, int count) override {
    field.UserErase(position, count);
  }
  void Backspace(forms::TextControl& field, int times) override { field.UserBackspace(times); }
  void Clear(forms::TextControl& field) override { field.UserClear(); }
  void Focus(forms::Control& control) override { control.UserFocus(); }
  void Key(forms::Form& form, int key) override { form.UserKey(key); }
  void CloseBox(forms::Form& form) override { form.UserClose(); }
  std::optional<std::string> Read(const Target& target, const std::string& property) override {
    return ReadModelProperty(target, property);
  }
};

}  // namespace brastel::scenario
