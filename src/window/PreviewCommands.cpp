// The main window's side of the in-game preview: View > In-Game Preview, and the texts it is
// handed as they are shown and typed.

#include "window/MainForm.h"
#include "window/PreviewForm.h"
#include "window/SettingsKeys.h"

namespace brastel {

void TMainForm::InGamePreview1Click() {
  if (PreviewForm == nullptr) return;
  App().Settings().WriteFlag(kInGamePreviewKey, InGamePreview1->Checked());
  ShowPreviewAsTicked();
}

void TMainForm::ShowPreviewAsLeft() {
  if (PreviewForm == nullptr || !App().Settings().ReadFlag(kInGamePreviewKey, false)) return;
  InGamePreview1->SetChecked(true);
  ShowPreviewAsTicked();
}

void TMainForm::PreviewClosedByUser() {
  InGamePreview1->SetChecked(false);
  App().Settings().WriteFlag(kInGamePreviewKey, false);
}

void TMainForm::ShowPreviewAsTicked() {
  if (InGamePreview1->Checked()) {
    // Beside the main window, not over the fields it previews, the first time; shown again,
    // it comes back where the user left it.
    if (!previewPlaced_) PreviewForm->SetPosition(Left() + Width() + 8, Top());
    previewPlaced_ = true;
    PreviewForm->Show();
    UpdatePreview();
  } else {
    PreviewForm->Close();
  }
}

void TMainForm::UpdatePreview() {
  const bool shown = state_.Document.IsOpen() && MoveListBox->ItemIndex() >= 0;
  const std::string warning =
      PreviewForm != nullptr ? PreviewForm->ShowTexts(shown, NameEdit->Text(), DescMemo->Text())
                             : std::string();
  const bool warned = !descFigure_.empty() && !warning.empty();
  // The figure is joined by the warning: marked where it stands, said in full in its tool tip
  // and to assistive technology.
  DescCharNumLeftLabel->SetCaption(descFigure_.empty() ? "" : descFigure_ + (warned ? "!" : " "));
  DescCharNumLeftLabel->SetHint(warned ? warning : "");
  DescCharNumLeftLabel->SetShowHint(warned);
  DescCharNumLeftLabel->SetAccessibleName(
      warned ? forms::SpokenCaption(DescCharLeftCaptionLabel->Caption()) + " " + descFigure_ +
                   ". " + warning
             : "");
}

}  // namespace brastel
