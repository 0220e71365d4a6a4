/*
 * Passes the dialog's settings to the application's port and keeps the returned path unless the
 * user cancels.
 */
#include "forms/OpenDialog.h"

#include "forms/Application.h"

namespace brastel::forms {

bool OpenDialog::Execute() {
  std::optional<std::string> chosen =
      application_.Port().ChooseFileToOpen(OpenFileRequest{filter, defaultExtension, initialDir});
  if (!chosen) return false;
  FileName = *chosen;
  return true;
}

}  // namespace brastel::forms
