/*
 * Offers the last path and filter to the application's port, and replaces both only when a choice
 * comes back.
 */
#include "forms/SaveDialog.h"

#include "forms/Application.h"

namespace brastel::forms {

bool SaveDialog::Execute() {
  std::optional<SaveFileChoice> chosen = application_.Port().ChooseFileToSave(
      SaveFileRequest{filter, defaultExtension, FileName, FilterIndex});
  if (!chosen) return false;
  FileName = chosen->path;
  FilterIndex = chosen->filterIndex;
  return true;
}

}  // namespace brastel::forms
