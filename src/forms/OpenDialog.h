#pragma once
// The file-open dialog component: its settings, and the path chosen at its last Execute.

#include <string>

namespace brastel::forms {

class Application;

class OpenDialog {
 public:
  explicit OpenDialog(Application& application) : application_(application) {}

  std::string filter;
  std::string defaultExtension;
  // The folder the dialog starts in; empty for the platform's choice.
  std::string initialDir;
  // The path chosen at the last Execute that was not cancelled.
  std::string FileName;

  // Asks the user for a file; false when the dialog was cancelled (FileName unchanged).
  bool Execute();

 private:
  Application& application_;
};

}  // namespace brastel::forms
