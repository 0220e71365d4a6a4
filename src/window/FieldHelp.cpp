// Help where the user is: a tool tip on every field that says what its value does in the
// game, the help page (F1), and the two boxes of the Help menu.

#include "vocabulary/FieldTips.h"
#include "window/MainForm.h"

namespace brastel {

void TMainForm::SetFieldTips() {
  for (const auto& control : Controls()) {
    const std::string& tip = FieldTip(control->Name(), state_.Language);
    if (tip.empty()) continue;
    control->SetShowHint(true);
    control->SetHint(tip);
  }
}

void TMainForm::Contents1Click() {
  App().Port().ShowHelp(
      {state_.Language == InterfaceLanguage::French ? "fr" : "en", Text(TextId::HelpCaption)});
}

void TMainForm::VersionsCompatible1Click() {
  App().MessageBox(Text(TextId::VersionsCompatibleText), Text(TextId::VersionsCompatibleCaption));
}

void TMainForm::About1Click() {
  App().MessageBox(AboutText(state_.Language), Text(TextId::AboutCaption));
}

}  // namespace brastel
