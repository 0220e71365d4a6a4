#include "forms/SaveDialog.h"

#include "forms/Application.h"

namespace brastel::forms {

bool SaveDialog::Execute() {
  std::optional<std::string> chosen =
      application_.Port().ChooseFileToSave(SaveFileRequest{filter, defaultExtension, FileName});
  if (!chosen) return false;
  FileName = *chosen;
  return true;
}

}  // namespace brastel::forms
