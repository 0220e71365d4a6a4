#include "app/EditorWindow.h"

#include <filesystem>
#include <system_error>

#include "image/FilePath.h"

namespace brastel::qt {

EditorWindow::EditorWindow(forms::UserPort& port, forms::SettingsPort& settings,
                           QSettings* placement, ImageFiles& files)
    : editor_(port, files, &settings), view_(editor_, placement) {}

void EditorWindow::OpenAtStart(const std::string& path) {
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(FilePath(path), error);
  // Without a current folder the path is opened as given, and the opening says what it finds.
  const std::string opened = error || path.empty() ? path : PathString(absolute);
  editor_.application.UserEvent([this, &opened] { editor_.MainForm.OpenImageFile(opened); });
}

}  // namespace brastel::qt
