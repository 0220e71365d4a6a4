#include "BrastelDescPointerForm.h"

#include "BrastelMainForm.h"
#include "image/ImageLoading.h"
#include "image/ImageWriting.h"
#include "image/RomAccess.h"
#include "text/TextUtilities.h"

namespace brastel {

using forms::Bounds;

TDescPointerForm::TDescPointerForm(forms::Application& application, EditorState& state,
                                   TMainForm& mainForm)
    : forms::Form(application, "DescPointerForm"), state_(state), mainForm_(mainForm) {
  SetCaption("Description Pointer");
  SetClientSize(172, 87);
  borderStyle = forms::BorderStyle::ToolWindow;
  position = forms::FormPosition::OwnerFormCenter;
  keyPreview = true;

  DescPointerLabel = &Add<forms::Label>("DescPointerLabel", nullptr, Bounds{8, 8, 93, 13});
  DescPointerLabel->SetCaption(" Description Pointer");
  DescPointerEdit = &Add<forms::Edit>("DescPointerEdit", nullptr, Bounds{8, 27, 100, 21}, 0);
  DescPointerEdit->SetCharCase(forms::CharCase::Upper);
  DescPointerEdit->SetMaxLength(6);
  DescPointerLabel->SetFocusControl(DescPointerEdit);
  OKButton = &Add<forms::Button>("OKButton", nullptr, Bounds{8, 54, 75, 25}, 1);
  OKButton->SetCaption("OK");
  OKButton->isDefault = true;
  CancelButton = &Add<forms::Button>("CancelButton", nullptr, Bounds{89, 54, 75, 25}, 2);
  CancelButton->SetCaption("Cancel");

  OnShow = [this] { FormShow(); };
  OnKeyDown = [this](int& key) { FormKeyDown(key); };
  OKButton->OnClick = [this] { OKButtonClick(); };
  CancelButton->OnClick = [this] { CancelButtonClick(); };
}

void TDescPointerForm::FormShow() {
  const std::string& caption = mainForm_.Text(TextId::DescriptionPointer);
  SetCaption(caption);
  DescPointerLabel->SetCaption(caption);
  DescPointerEdit->SetText(mainForm_.DescPointerEdit->Text());
  SetPosition(mainForm_.Left() + mainForm_.Width() / 2 - Width() / 2,
              mainForm_.Top() + mainForm_.Height() / 2 - Height() / 2);
}

void TDescPointerForm::FormKeyDown(int& key) {
  if (key == forms::kKeyEscape) CancelButtonClick();
}

void TDescPointerForm::CancelButtonClick() {
  Close();
}

void TDescPointerForm::OKButtonClick() {
  const std::string t = DescPointerEdit->Text();
  if (t.empty() || !IsHexDigits(t)) {
    mainForm_.ShowAttention(mainForm_.Text(TextId::OffsetMustBeHex));
    return;
  }
  GameImage& rom = state_.Rom;
  if (!rom.RomOut.Open(mainForm_.OpenDialog1.FileName)) {
    mainForm_.ShowAttention(mainForm_.Text(TextId::CouldNotSave));
    return;
  }
  const int i = mainForm_.MoveListBox->ItemIndex();
  MoveClass& move = rom.Moves[static_cast<std::size_t>(i)];
  const std::int32_t previousOffset = move.descOffset;
  move.descOffset = HexToInt(t);
  WriteDescPointer(rom, i);
  const bool written = rom.RomOut.Close();
  // Other moves' descriptions may lie over the pointer bytes just written.
  ReloadDescriptions(rom, i);
  if (!written) {
    // The pointer may hold some of the new bytes: take the offset the file now designates.
    move.descOffset = static_cast<std::int32_t>(
        ReadPointer(rom.RomIn, rom.Offsets.DescPointersOffset + 4 * static_cast<std::uint32_t>(i)));
  }
  const bool moved = move.descOffset != previousOffset || written;
  if (moved) {
    move.room = DescriptionRoom(rom.RomIn, static_cast<std::uint32_t>(move.descOffset));
    move.description =
        ReadGameString(rom.RomIn, static_cast<std::uint32_t>(move.descOffset), move.room);
    mainForm_.UpdateDesc();
  }
  if (!written) {
    mainForm_.ShowAttention(mainForm_.Text(TextId::CouldNotSave));
    return;
  }
  Close();
}

}  // namespace brastel
