/*
 * Carries out the edits of a text field, by code or by the user, and keeps caret and selection
 * inside the text. The user's edits all go through UserReplace: the other editing calls only work
 * out a position and count for it, and it applies capitals, accepted characters and the length
 * limit before it commits. SetText and ClearSilently write the text directly, past those checks.
 */
#include "forms/TextControls.h"

#include <algorithm>

#include "forms/Application.h"
#include "forms/Form.h"

namespace brastel::forms {
namespace {

// Windows-1252 letters to capitals, as an upper-case edit turns what is typed.
char ToCapital(char c) {
  // Bytes from 0x80 up are negative where char is signed, so the ranges are compared unsigned.
  // 0xE9 becomes 0xC9; 0xF7, the division sign, has no capital and stays.
  const auto b = static_cast<unsigned char>(c);
  if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7)) {
    return static_cast<char>(b - 0x20);
  }
  if (b == 0x9A || b == 0x9C || b == 0x9E) return static_cast<char>(b - 0x10);
  if (b == 0xFF) return static_cast<char>(0x9F);
  return c;
}

}  // namespace

void TextControl::SetText(const std::string& value) {
  // An OnChange handler that sets the same text again stops here instead of recursing.
  if (text_ == value) return;
  text_ = value;
  caret_ = static_cast<int>(text_.size());
  selectionLength_ = 0;
  Changed();
  if (OnChange) OnChange();
}

void TextControl::ClearSilently() {
  if (text_.empty()) return;
  text_.clear();
  caret_ = 0;
  selectionLength_ = 0;
  Changed();
}

void TextControl::SetMaxLength(int value) {
  if (maxLength_ == value) return;
  maxLength_ = value;
  Changed();
}

void TextControl::SetReadOnly(bool value) {
  if (readOnly_ == value) return;
  readOnly_ = value;
  Changed();
}

void TextControl::UserReplace(int position, int count, const std::string& inserted) {
  if (!Usable()) return;
  // Editing happens where the caret is: the field has the focus, even when it refuses.
  UserFocus();
  if (readOnly_) return;
  const int length = static_cast<int>(text_.size());
  position = std::clamp(position, 0, length);
  count = std::clamp(count, 0, length - position);

  std::string typed = inserted;
  if (charCase_ == CharCase::Upper)
    std::transform(typed.begin(), typed.end(), typed.begin(), ToCapital);
  // Tested after the capitals, so a set of capitals alone admits typed small letters, and before
  // the cut, so one character outside the set refuses the whole paste. OnRefuse does not run for
  // this.
  if (!accepted_.empty() && typed.find_first_not_of(accepted_) != std::string::npos) return;
  bool cut = false;
  if (maxLength_ != 0) {
    // With a limit of 10, a text of 9 and 2 characters replaced, 3 fit. The floor of 0 covers a
    // text that code made longer than the limit: deleting from it still works.
    const int fits = std::max(0, maxLength_ - (length - count));
    if (static_cast<int>(typed.size()) > fits) {
      typed.resize(static_cast<std::size_t>(fits));
      cut = true;
    }
  }
  if (count == 0 && typed.empty()) {
    if (cut && OnRefuse) Owner().App().UserEvent([this] { OnRefuse(); });
    return;
  }

  std::string changed = text_;
  changed.replace(static_cast<std::size_t>(position), static_cast<std::size_t>(count), typed);
  const int caret = position + static_cast<int>(typed.size());
  // Typing "a" over a selected "a" moves the caret and drops the selection, but runs no OnChange.
  if (changed == text_) {
    caret_ = caret;
    selectionLength_ = 0;
    if (cut && OnRefuse) Owner().App().UserEvent([this] { OnRefuse(); });
    return;
  }
  Owner().App().UserEvent([&] {
    // Text, caret and selection are all settled before the handlers run, since OnChange may read
    // them or set another text.
    text_ = std::move(changed);
    caret_ = caret;
    selectionLength_ = 0;
    Changed();
    if (OnChange) OnChange();
    if (cut && OnRefuse) OnRefuse();
  });
}

void TextControl::UserSelect(int position, int count) {
  const int length = static_cast<int>(text_.size());
  caret_ = std::clamp(position, 0, length);
  selectionLength_ = std::clamp(count, 0, length - caret_);
}

void TextControl::SelectAll() {
  caret_ = 0;
  selectionLength_ = static_cast<int>(text_.size());
  if (FormObserver* observer = Owner().Observer()) observer->TextSelected(*this);
}

void TextControl::UserTypeAtCaret(const std::string& characters) {
  for (char c : characters) {
    // The first character that goes in replaces the selection and clears it; the next ones are
    // inserted behind it.
    UserReplace(caret_, selectionLength_, std::string(1, c));
  }
}

void TextControl::UserType(const std::string& characters) {
  for (char c : characters) UserReplace(static_cast<int>(text_.size()), 0, std::string(1, c));
}

void TextControl::UserPaste(const std::string& characters) {
  UserReplace(static_cast<int>(text_.size()), 0, characters);
}

void TextControl::UserErase(int position, int count) {
  UserReplace(position - 1, count, {});
}

void TextControl::UserBackspace(int times) {
  // A read-only text does not shrink, so times is what ends the loop there.
  for (int i = 0; i < times && !text_.empty(); ++i) {
    UserReplace(static_cast<int>(text_.size()) - 1, 1, {});
  }
}

void TextControl::UserClear() {
  UserReplace(0, static_cast<int>(text_.size()), {});
}

}  // namespace brastel::forms
