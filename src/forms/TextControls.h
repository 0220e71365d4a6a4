#pragma once
// Edit and memo: a text the user edits and the program sets. The event rules the window
// logic relies on live here: setting a different text from code runs OnChange at once,
// nested; MaxLength limits only what the user types or pastes.

#include <string>

#include "forms/Control.h"

namespace brastel::forms {

enum class CharCase { Normal, Upper };

class TextControl : public Control {
 public:
  using Control::Control;

  const std::string& Text() const { return text_; }
  // From code: a different text replaces the old one whole and runs OnChange; the same text
  // runs nothing; MaxLength never cuts it.
  void SetText(const std::string& value);

  // 0 is no limit; a negative limit leaves room for nothing. Lowering it never shortens
  // the text.
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int value);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool value);
  CharCase Case() const { return charCase_; }
  void SetCharCase(CharCase value) { charCase_ = value; }
  // The characters the user may type or paste; empty for any. A typed character outside them
  // is refused, and so is a paste that holds one, as a number-only field refuses letters.
  // Text set by code is never checked.
  const std::string& AcceptedCharacters() const { return accepted_; }
  void SetAcceptedCharacters(std::string characters) { accepted_ = std::move(characters); }

  // The caret, counted from 0; the user's operations act at it. With characters selected it
  // stands at the start of the selection, SelectionLength long.
  int CaretPosition() const { return caret_; }
  int SelectionLength() const { return selectionLength_; }
  // The user moves the caret or selects: count characters from position (from 0).
  void UserSelect(int position, int count);

  // What the user does, each as one change of the text. The replacement of `count`
  // characters from `position` (from 0) by `inserted` is the one operation every edit is
  // made of: typing, pasting, deleting, cutting, undoing. A typed character is refused when
  // the text is already as long as MaxLength allows; a paste is cut to what fits.
  void UserReplace(int position, int count, const std::string& inserted);
  void UserType(const std::string& characters);   // one at a time at the end
  void UserPaste(const std::string& characters);  // at the end
  void UserErase(int position, int count);        // position from 1
  void UserBackspace(int times);
  void UserClear();
  // From code: the whole text selected, so that what the user types next replaces it.
  void SelectAll();
  // Typed over the selection, or at the caret when nothing is selected.
  void UserTypeAtCaret(const std::string& characters);

  NotifyEvent OnChange;
  // Runs when MaxLength refused some or all of what the user typed or pasted, after OnChange
  // when part of it went in.
  NotifyEvent OnRefuse;

 protected:
  // Empties the text without running OnChange, as a memo's Lines.Clear does.
  void ClearSilently();

 private:
  std::string text_;
  int maxLength_ = 0;
  bool readOnly_ = false;
  CharCase charCase_ = CharCase::Normal;
  std::string accepted_;
  int caret_ = 0;
  int selectionLength_ = 0;
};

class Edit : public TextControl {
 public:
  Edit(Form& owner, std::string name, Control* parent, Bounds bounds, int tabOrder)
      : TextControl(owner, ControlKind::Edit, std::move(name), parent, bounds, tabOrder) {}
};

class Memo : public TextControl {
 public:
  Memo(Form& owner, std::string name, Control* parent, Bounds bounds, int tabOrder)
      : TextControl(owner, ControlKind::Memo, std::move(name), parent, bounds, tabOrder) {}
  // Lines.Clear: runs no OnChange.
  void ClearLines() { ClearSilently(); }
  bool verticalScrollBar = false;
  bool wantReturns = true;
};

}  // namespace brastel::forms
