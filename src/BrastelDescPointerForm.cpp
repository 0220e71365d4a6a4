/*
 * Lets the user type a new hexadecimal file offset for one move's description and has the shared
 * document write it at once as that move's pointer. FormShow fills the field from the document,
 * and OKButtonClick checks the text, calls Repoint and compares the record's offset before and
 * after. MoveIndex has to be set before the form is shown, since both steps read it. OnRepointed
 * tells the listener that the offset changed, before any failure message or the closing of the
 * form.
 */
#include "BrastelDescPointerForm.h"

#include "text/TextUtilities.h"

namespace brastel {

using forms::Bounds;

TDescPointerForm::TDescPointerForm(forms::Application& application, EditorState& state,
                                   forms::Form& owner)
    : forms::Form(application, "DescPointerForm"), state_(state), owner_(owner) {
  SetCaption("Description Pointer");
  SetClientSize(172, 87);
  borderStyle = forms::BorderStyle::ToolWindow;
  position = forms::FormPosition::OwnerFormCenter;
  // FormKeyDown has to see Escape even while the edit has the focus, so keys go to the form first.
  keyPreview = true;

  DescPointerLabel = &Add<forms::Label>("DescPointerLabel", nullptr, Bounds{8, 8, 93, 13});
  DescPointerLabel->SetCaption(" Description Pointer");
  DescPointerEdit = &Add<forms::Edit>("DescPointerEdit", nullptr, Bounds{8, 27, 100, 21}, 0);
  DescPointerEdit->SetCharCase(forms::CharCase::Upper);
  // Six digits reach FFFFFF at most, so a typed offset fits in 24 bits and the conversion in
  // OKButtonClick cannot overflow.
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

void TDescPointerForm::ShowAttention(const std::string& text) {
  App().MessageBox(text, Text(TextId::AttentionCaption));
}

// Captions are set on each showing, so a language chosen since the last one takes effect. A
// MoveIndex outside the table leaves the field empty.
void TDescPointerForm::FormShow() {
  const std::string& caption = Text(TextId::DescriptionPointer);
  SetCaption(caption);
  DescPointerLabel->SetCaption(caption);
  const MoveTable& moves = state_.Document.Moves();
  DescPointerEdit->SetText(
      MoveIndex >= 0 && MoveIndex < kMoveCount
          ? ToHex(static_cast<std::uint32_t>(moves[static_cast<std::size_t>(MoveIndex)].descOffset))
          : "");
  SetPosition(owner_.Left() + owner_.Width() / 2 - Width() / 2,
              owner_.Top() + owner_.Height() / 2 - Height() / 2);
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
    ShowAttention(Text(TextId::OffsetMustBeHex));
    return;
  }
  ImageDocument& document = state_.Document;
  if (MoveIndex < 0 || MoveIndex >= kMoveCount) return;
  // Copied by value before Repoint, because the document's own record may hold another offset
  // afterwards.
  const std::int32_t previousOffset =
      document.Moves()[static_cast<std::size_t>(MoveIndex)].descOffset;
  const WriteOutcome outcome = document.Repoint(MoveIndex, static_cast<std::uint32_t>(HexToInt(t)));
  if (WroteNothing(outcome)) {
    ShowAttention(Text(outcome == WriteOutcome::FileChanged ? TextId::FileChangedOnDisk
                                                            : TextId::CouldNotSave));
    return;
  }
  // A pointer that did not land may still hold some of the new bytes; the description is shown
  // from wherever the file now points, and left alone (with any unsaved edit in it) when the
  // pointer did not change at all.
  const bool written = outcome == WriteOutcome::Written;
  const bool moved =
      written || document.Moves()[static_cast<std::size_t>(MoveIndex)].descOffset != previousOffset;
  // The callback is optional, and calling an empty one would throw.
  if (moved && OnRepointed) OnRepointed();
  if (!written) {
    ShowAttention(Text(TextId::CouldNotSave));
    return;
  }
  Close();
}

}  // namespace brastel
