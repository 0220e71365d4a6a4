#include "window/DescPointerForm.h"

#include "document/WriteReportText.h"
#include "image/FreeSpace.h"
#include "text/TextUtilities.h"
#include "text/WholeNumber.h"
#include "vocabulary/CountedText.h"
#include "window/OverwriteQuestion.h"

namespace brastel {

using forms::Bounds;

namespace {

// The offset the field holds: hexadecimal digits in capitals, as the field turns what is
// typed into, taken as the 32 bits a file offset has.
std::optional<std::uint32_t> TypedOffset(const std::string& text) {
  const std::optional<std::int64_t> value = ParseWholeNumber(text, NumberDigits::Hex);
  if (!value || !IsHexDigits(text)) return std::nullopt;
  return static_cast<std::uint32_t>(*value);
}

}  // namespace

TDescPointerForm::TDescPointerForm(forms::Application& application, EditorState& state,
                                   forms::Form& owner)
    : forms::Form(application, "DescPointerForm"), state_(state), owner_(owner) {
  SetCaption("Description Pointer");
  SetClientSize(256, 120);
  borderStyle = forms::BorderStyle::ToolWindow;
  position = forms::FormPosition::OwnerFormCenter;
  keyPreview = true;

  DescPointerLabel = &Add<forms::Label>("DescPointerLabel", nullptr, Bounds{8, 8, 93, 13});
  DescPointerLabel->SetCaption(" Description Pointer");
  DescPointerEdit = &Add<forms::Edit>("DescPointerEdit", nullptr, Bounds{8, 27, 100, 21}, 0);
  DescPointerEdit->SetCharCase(forms::CharCase::Upper);
  DescPointerEdit->SetMaxLength(6);
  DescPointerLabel->SetFocusControl(DescPointerEdit);
  FindFreeSpaceButton =
      &Add<forms::Button>("FindFreeSpaceButton", nullptr, Bounds{114, 25, 134, 25}, 1);
  FindFreeSpaceButton->SetCaption("Find Free Space");
  // Two lines: the room, and the move whose description already lies there.
  DescPointerRoomLabel =
      &Add<forms::Label>("DescPointerRoomLabel", nullptr, Bounds{8, 56, 240, 26});
  DescPointerRoomLabel->autoSize = false;
  OKButton = &Add<forms::Button>("OKButton", nullptr, Bounds{92, 87, 75, 25}, 2);
  OKButton->SetCaption("OK");
  OKButton->isDefault = true;
  CancelButton = &Add<forms::Button>("CancelButton", nullptr, Bounds{173, 87, 75, 25}, 3);
  CancelButton->SetCaption("Cancel");

  OnShow = [this] { FormShow(); };
  OnKeyDown = [this](int& key) { FormKeyDown(key); };
  DescPointerEdit->OnChange = [this] { DescPointerEditChange(); };
  FindFreeSpaceButton->OnClick = [this] { FindFreeSpaceButtonClick(); };
  OKButton->OnClick = [this] { OKButtonClick(); };
  CancelButton->OnClick = [this] { CancelButtonClick(); };
}

void TDescPointerForm::ShowAttention(const std::string& text) {
  App().MessageBox(text, Text(TextId::AttentionCaption));
}

void TDescPointerForm::FormShow() {
  const std::string& caption = Text(TextId::DescriptionPointer);
  SetCaption(caption);
  DescPointerLabel->SetCaption(caption);
  FindFreeSpaceButton->SetCaption(Text(TextId::FindFreeSpace));
  lastFreeSpace_.reset();
  const MoveTable& moves = state_.Document.Moves();
  const std::string shown =
      MoveIndex >= 0 && MoveIndex < kMoveCount
          ? ToHex(static_cast<std::uint32_t>(moves[static_cast<std::size_t>(MoveIndex)].descOffset))
          : "";
  // The same text as last time runs no OnChange, yet the file may hold other bytes by now.
  if (DescPointerEdit->Text() == shown) {
    DescPointerEditChange();
  } else {
    DescPointerEdit->SetText(shown);
  }
  SetPosition(owner_.Left() + owner_.Width() / 2 - Width() / 2,
              owner_.Top() + owner_.Height() / 2 - Height() / 2);
  // Each time it is shown the dialog waits for an offset, whatever had the focus last time.
  SetActiveControl(DescPointerEdit);
}

void TDescPointerForm::FormKeyDown(int& key) {
  if (key == forms::kKeyEscape) CancelButtonClick();
}

void TDescPointerForm::DescPointerEditChange() {
  const std::string t = DescPointerEdit->Text();
  const std::optional<std::uint32_t> typed = TypedOffset(t);
  // A pointer holds three bytes: six digits at most.
  if (!typed || t.size() > 6) {
    DescPointerRoomLabel->SetCaption("");
    return;
  }
  ImageDocument& document = state_.Document;
  const std::uint32_t offset = *typed;
  std::string text;
  const DescriptionPlace place = document.PlaceOf(MoveIndex, offset);
  if (const std::optional<std::string> refusal = PlaceRefusalText(place, state_.Language)) {
    text = *refusal;
  } else if (place == DescriptionPlace::OtherBytes &&
             document.WritesOverOtherBytes(MoveIndex, offset,
                                           ShownDescription ? &ShownDescription() : nullptr)) {
    // Bytes that already hold the text shown are told by their room, as OK takes them.
    text = Text(TextId::PlaceOtherBytes);
  } else {
    text = Text(TextId::RoomAtOffset,
                {CountedText(document.DescriptionRoomAt(offset), TextId::CountCharacterOne,
                             TextId::CountCharacterMany, state_.Language)});
  }
  if (const int user = document.MoveUsingOffset(offset, MoveIndex); user >= 0) {
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) at -O3 on "\n" + string.
    text += '\n';
    text += Text(TextId::UsedBy, {document.Moves()[static_cast<std::size_t>(user)].name});
  }
  DescPointerRoomLabel->SetCaption(text);
}

void TDescPointerForm::FindFreeSpaceButtonClick() {
  const std::optional<std::uint32_t> found = state_.Document.FindFreeSpace(
      MoveIndex, lastFreeSpace_, ShownDescription ? &ShownDescription() : nullptr);
  if (!found) {
    ShowAttention(Text(TextId::NoFreeSpace));
    return;
  }
  const bool first = !lastFreeSpace_;
  lastFreeSpace_ = found;
  DescPointerEdit->SetText(ToHex(*found));
  // The user has the place asked for: Enter now takes it (OK), rather than searching on.
  SetActiveControl(DescPointerEdit);
  // Without a map of the game, a long run of 0xFF is only likely free: said once a showing.
  const SupportedGame* game = state_.Document.Game();
  if (first && game != nullptr && !HasFreeSpaceMap(*game)) {
    ShowAttention(Text(TextId::NoFreeSpaceMap));
  }
}

void TDescPointerForm::CancelButtonClick() {
  Close();
}

void TDescPointerForm::OKButtonClick() {
  const std::optional<std::uint32_t> typed = TypedOffset(DescPointerEdit->Text());
  if (!typed) {
    ShowAttention(Text(TextId::OffsetMustBeHex));
    return;
  }
  ImageDocument& document = state_.Document;
  if (MoveIndex < 0 || MoveIndex >= kMoveCount) return;
  const std::uint32_t offset = *typed;
  // The header and the game's tables are never a description's place: the dialog stays up
  // with the offset for the user to mend.
  const DescriptionPlace place = document.PlaceOf(MoveIndex, offset);
  if (const std::optional<std::string> refusal = PlaceRefusalText(place, state_.Language)) {
    ShowAttention(*refusal);
    return;
  }
  // Bytes that already hold the text shown and its terminator (its old place, after a
  // repoint) are not written over: OK asks only where the move's text would change bytes.
  const std::string shown = ShownDescription ? ShownDescription() : std::string();
  const bool overwrite = document.WritesOverOtherBytes(MoveIndex, offset, &shown);
  if (overwrite) {
    // What a description there may be written over: its room and terminator.
    if (!AskToWriteOver(App(), state_.Language, document.DescriptionRoomAt(offset) + 1)) return;
  }
  if (BeforeRepoint && !BeforeRepoint(offset)) return;
  const std::int32_t previousOffset =
      document.Moves()[static_cast<std::size_t>(MoveIndex)].descOffset;
  const std::string* carried = CarriedDescription ? CarriedDescription() : nullptr;
  const std::string* text = carried != nullptr                      ? carried
                            : place == DescriptionPlace::OtherBytes ? &shown
                                                                    : nullptr;
  const auto repoint = [&] { return document.Repoint(MoveIndex, offset, overwrite, text); };
  const WriteOutcome outcome = RunWrite ? RunWrite(repoint) : repoint();
  // A pointer that did not land may still hold some of the new bytes; the description is shown
  // from wherever the file now points, and left alone (with any unsaved edit in it) when the
  // pointer did not change at all, as when nothing was written.
  const bool moved =
      outcome == WriteOutcome::Written ||
      document.Moves()[static_cast<std::size_t>(MoveIndex)].descOffset != previousOffset;
  if (moved && OnRepointed) OnRepointed();
  if (outcome == WriteOutcome::BackupFailed) return;
  if (const std::optional<std::string> text =
          WriteReportText(document.LastWrite(), document.Moves(), state_.Language)) {
    ShowAttention(*text);
    return;
  }
  Close();
}

}  // namespace brastel
