// The room of the shown description and moving it elsewhere (the pointer dialog's calls).

#include "text/TokenString.h"
#include "window/DescPointerForm.h"
#include "window/MainForm.h"

namespace brastel {

bool TMainForm::BeforeRepointTo(std::uint32_t offset) {
  carriedDescription_.reset();
  const DescriptionThere there = state_.Document.DescriptionAt(offset);
  const std::string& text = DescMemo->Text();
  // A text longer than the room there could only be saved cut short: it is not carried.
  const int length = static_cast<int>(text.size()) - BracketOverhead(text);
  if (shownMove_ >= 0 && there.text.empty() && length <= there.room) {
    carriedDescription_ = text;
    return true;
  }
  return LeaveDescription();
}

void TMainForm::DescriptionRepointed() {
  UpdateDesc();
  // The move's text now stands nowhere but in the field, until Save writes it at its new place.
  if (carriedDescription_ && DescMemo->Text().empty()) DescMemo->SetText(*carriedDescription_);
  carriedDescription_.reset();
}

const std::string& TMainForm::ShownDescription() const {
  return DescMemo->Text();
}

void TMainForm::DescPointerRepointButtonClick() {
  if (DescPointerForm == nullptr) return;
  DescPointerForm->MoveIndex = MoveListBox->ItemIndex();
  DescPointerForm->ShowModal();
}

}  // namespace brastel
