// The fields of the main window as the user types into them: numbers held at their bounds,
// drop-downs that keep a stored value their list has no name for, and the check before Save
// that every number field holds a number.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "image/ImageLayout.h"
#include "text/TokenString.h"
#include "text/WholeNumber.h"
#include "vocabulary/FieldTips.h"
#include "window/MainForm.h"

namespace brastel {
namespace {

// A field's number as typed, held at a ceiling instead of overflowing: a digit string too
// long for 32 bits is simply above every bound a field has.
std::optional<std::int64_t> FieldNumber(std::string_view text, NumberSign sign) {
  constexpr std::int64_t kCeiling = std::numeric_limits<std::int32_t>::max() + std::int64_t{1};
  return ParseWholeNumber(text, NumberDigits::Decimal, sign, kCeiling);
}

std::string HexByte(std::uint8_t value) {
  const char* digits = "0123456789ABCDEF";
  std::string text = "0x";
  text += digits[value >> 4];
  text += digits[value & 0x0F];
  return text;
}

}  // namespace

// --- drop-downs that keep what they cannot name -----------------------------------------

void TMainForm::FillComboBoxes() {
  typeChoice_ = {TypeComboBox, &TypeNames, typeChoice_.kept};
  effectChoice_ = {EffectComboBox, &EffectNames, effectChoice_.kept};
  targetChoice_ = {TargetComboBox, &TargetNames, targetChoice_.kept};
  contestTypeChoice_ = {ContestTypeComboBox, &ContestTypeNames, contestTypeChoice_.kept};
  for (KeptChoice* choice : {&typeChoice_, &effectChoice_, &targetChoice_, &contestTypeChoice_}) {
    FillChoice(*choice);
  }
}

void TMainForm::FillChoice(KeptChoice& choice) {
  forms::ComboBox& box = *choice.box;
  const int selected = box.ItemIndex();
  // The names are the program's own and outlive the window: only a list with a kept value
  // needs one of its own.
  const std::vector<std::string>& names = ShownNames(*choice.names, state_.Language);
  if (choice.kept) {
    std::vector<std::string> items;
    items.reserve(names.size() + 1);
    items.assign(names.begin(), names.end());
    items.push_back(Text(TextId::NotInList, {HexByte(*choice.kept)}));
    box.SetItems(std::move(items));
  } else {
    box.SetFixedItems(names);
  }
  box.SetItemIndex(selected);
}

void TMainForm::ShowChoice(KeptChoice& choice, int index, std::optional<std::uint8_t> stored) {
  const int named = static_cast<int>(ShownNames(*choice.names, state_.Language).size());
  const bool inList = index >= 0 && index < named;
  const std::optional<std::uint8_t> kept = inList ? std::nullopt : stored;
  if (kept != choice.kept) {
    choice.kept = kept;
    choice.box->SetItemIndex(-1);
    FillChoice(choice);
  }
  choice.box->SetItemIndex(inList ? index : kept ? named : -1);
}

std::uint8_t TMainForm::ChosenValue(const KeptChoice& choice, std::uint8_t stored,
                                    std::uint8_t (*convert)(int)) const {
  const int named = static_cast<int>(ShownNames(*choice.names, state_.Language).size());
  if (choice.kept && choice.box->ItemIndex() == named) return stored;
  return convert(choice.box->ItemIndex());
}

// --- numbers ------------------------------------------------------------------------------

void TMainForm::NoteHeldAt(const forms::Edit& edit, TextId what, int bound) {
  Notify(Text(what, {FieldName(edit.Name(), state_.Language), std::to_string(bound)}));
}

void TMainForm::LimitDigits(forms::Edit& edit, int bound) {
  const std::string text = edit.Text();
  // Only digits reach the field from the keyboard; a stored value past the bound is shown
  // as it is, and kept unless the user changes it.
  if (showing_) return;
  if (const std::optional<std::int64_t> value = FieldNumber(text, NumberSign::None);
      value && *value > bound) {
    edit.SetText(std::to_string(bound));
    NoteHeldAt(edit, TextId::HoldsAtMost, bound);
  }
}

void TMainForm::PriorityEditChange() {
  const std::string text = PriorityEdit->Text();
  if (showing_ || text.empty() || text == "-") return;
  const std::optional<std::int64_t> value = FieldNumber(text, NumberSign::Minus);
  if (!value) {
    // A minus sign typed anywhere but in front: the number stays, without it.
    std::string mended = text.substr(0, 1);
    std::copy_if(text.begin() + 1, text.end(), std::back_inserter(mended),
                 [](char c) { return c != '-'; });
    PriorityEdit->SetText(mended);
    return;
  }
  if (*value < -128) {
    PriorityEdit->SetText("-128");
    NoteHeldAt(*PriorityEdit, TextId::HoldsAtLeast, -128);
  } else if (*value > 127) {
    PriorityEdit->SetText("127");
    NoteHeldAt(*PriorityEdit, TextId::HoldsAtMost, 127);
  }
}

void TMainForm::PPEditChange() {
  const std::optional<std::int64_t> typed = FieldNumber(PPEdit->Text(), NumberSign::None);
  if (!typed) return;
  // Said of a stored value too: a move shown with 200 PP is one to be careful with.
  if (*typed > 160) ShowAttention(PPWarningText);
  const std::optional<std::int64_t> shown = FieldNumber(PPEdit->Text(), NumberSign::None);
  if (!showing_ && shown && *shown > 255) {
    PPEdit->SetText("255");
    NoteHeldAt(*PPEdit, TextId::HoldsAtMost, 255);
  }
}

void TMainForm::NameEditChange() {
  NameEdit->SetMaxLength(BracketOverhead(NameEdit->Text()) + kNameLength);
  UpdatePreview();
}

bool TMainForm::TellEmptyNumberField() {
  struct Range {
    forms::Edit* edit;
    int low;
    int high;
  };
  std::vector<Range> fields = {{PowerEdit, 0, 255},
                               {AccuracyEdit, 0, 100},
                               {PriorityEdit, -128, 127},
                               {PPEdit, 0, 255},
                               {EffectAccuracyEdit, 0, 100}};
  // Appeal and jam count only where Save writes them.
  if (state_.Document.HasContestTables() && SelectedContestEffect() >= 0) {
    fields.push_back({AppealEdit, 0, 25});
    fields.push_back({JamEdit, 0, 25});
  }
  for (const Range& field : fields) {
    const std::string& text = field.edit->Text();
    if (!text.empty() && text != "-") continue;
    ShowAttention(
        Text(TextId::EnterNumber, {FieldName(field.edit->Name(), state_.Language),
                                   std::to_string(field.low), std::to_string(field.high)}));
    SetActiveControl(field.edit);
    return true;
  }
  return false;
}

// --- descriptions -------------------------------------------------------------------------

void TMainForm::DescMemoKeyDown(int& key) {
  if (key != forms::kKeyEnter) return;
  key = 0;
  // The game starts a new line only where the text holds its line break; a line feed of ours
  // would be no character of the game at all.
  DescMemo->UserTypeAtCaret("#");
}

void TMainForm::DescMemoRefuse() {
  Notify(Text(TextId::NoRoomLeft));
}

}  // namespace brastel
