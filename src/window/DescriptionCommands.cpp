// The room of the shown description and moving it elsewhere (the pointer dialog's calls).

#include "window/DescPointerForm.h"
#include "window/MainForm.h"

namespace brastel {

bool TMainForm::BeforeRepointTo(std::uint32_t offset) {
  carriedDescription_.reset();
  const std::string& text = DescMemo->Text();
  if (shownMove_ >= 0 && state_.Document.CarriesTo(offset, text)) {
    carriedDescription_ = text;
    return true;
  }
  return LeaveDescription();
}

const std::string* TMainForm::CarriedDescription() const {
  return carriedDescription_ ? &*carriedDescription_ : nullptr;
}

void TMainForm::DescriptionRepointed() {
  UpdateDesc();
  // The repoint writes the carried text with the pointer; when the pointer landed and the text
  // did not (a write that failed part-way), the text stands nowhere but in the field, for Save.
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
