#pragma once
// The file-save dialog component: its settings, and the path chosen at its last Execute.

#include <string>

namespace brastel::forms {

class Application;

class SaveDialog {
 public:
  explicit SaveDialog(Application& application) : application_(application) {}

  std::string filter;
  // Added to a name typed without one: "csv", without the dot.
  std::string defaultExtension;
  // The path chosen at the last Execute that was not cancelled; offered again at the next.
  std::string FileName;
  // The filter chosen at the last Execute, from 1 as the filter lists them; offered again at
  // the next. Two filters may share an extension and differ in what is written.
  int FilterIndex = 1;

  // Asks the user where to write; false when the dialog was cancelled (FileName unchanged).
  bool Execute();

 private:
  Application& application_;
};

}  // namespace brastel::forms
