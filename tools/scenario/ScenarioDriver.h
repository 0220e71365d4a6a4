#pragma once
// How a scenario's user steps reach the editor. The headless driver calls the model's user
// operations; the Qt driver sends real input to the Qt widgets drawn from the model and
// reads what those widgets show. The runner has already checked that the target can be
// reached (enabled, visible, not behind a modal dialog) before it calls a driver.

#include <optional>
#include <string>

#include "forms/Form.h"

namespace brastel::scenario {

// What an `expect` names: a control, a menu item, or a form itself.
struct Target {
  forms::Form* form = nullptr;
  forms::Control* control = nullptr;
  forms::MenuItem* menuItem = nullptr;
};

class ScenarioDriver {
 public:
  virtual ~ScenarioDriver() = default;

  virtual void ClickButton(forms::Button& button) = 0;
  virtual void ClickMenuItem(forms::MenuItem& item) = 0;
  // "Ctrl+S" and the like, pressed in the form.
  virtual void Shortcut(forms::Form& form, const std::string& keys) = 0;
  virtual void SelectRow(forms::ListBox& list, int row) = 0;
  virtual void Pick(forms::ComboBox& combo, int index) = 0;
  virtual void SetChecked(forms::CheckBox& box, bool checked) = 0;
  // At the end of the field, one character at a time.
  virtual void Type(forms::TextControl& field, const std::string& text) = 0;
  // At the end of the field, as one paste.
  virtual void Paste(forms::TextControl& field, const std::string& text) = 0;
  // count characters from position (from 1).
  virtual void Erase(forms::TextControl& field, int position, int count) = 0;
  virtual void Backspace(forms::TextControl& field, int times) = 0;
  // Selects the whole text and deletes it.
  virtual void Clear(forms::TextControl& field) = 0;
  // The control gets the keyboard focus, as a Tab to it would give it.
  virtual void Focus(forms::Control& control) = 0;
  virtual void Key(forms::Form& form, int key) = 0;
  // The user closes the form with its close box.
  virtual void CloseBox(forms::Form& form) = 0;

  // The property as the user would see it (Text, Caption, Hint, Enabled, Checked, ReadOnly,
  // Visible, MaxLength, ItemIndex, Items.Count, Items[N], Focused: the control is the one
  // its window gives the keyboard to); booleans as "true"/"false", texts
  // as Windows-1252. Nothing when the target has no such property.
  virtual std::optional<std::string> Read(const Target& target, const std::string& property) = 0;
};

}  // namespace brastel::scenario
