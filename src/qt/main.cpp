// brastel: the editor's window. It takes no arguments and starts in English with no image
// open, where and as large as the last run left it.

#include <QApplication>
#include <QMessageBox>
#include <QSettings>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "BrastelProject.h"
#include "qt/EditorView.h"
#include "qt/QtUserPort.h"
#include "qt/Windows1252.h"
#include "vocabulary/InterfaceText.h"

namespace {

bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (!HasDisplay()) {
    // Without a display Qt would abort with a long story; say what to do in one line.
    std::fputs(
        "brastel: no display (DISPLAY and WAYLAND_DISPLAY are unset); run it under a "
        "virtual one with: xvfb-run -a build/src/qt/brastel\n",
        stderr);
    return 1;
  }
  QApplication application(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("Brastel"));
  QCoreApplication::setApplicationName(QStringLiteral("Brastel"));
  brastel::qt::QtUserPort port;
  try {
    QSettings settings;
    brastel::BrastelEditor editor(port);
    brastel::qt::EditorView view(editor, &settings);
    port.SetWindow(view.MainView().Window());
    view.onMainWindowClosed = [] { QCoreApplication::quit(); };
    QApplication::exec();
  } catch (const std::exception& error) {
    QMessageBox::critical(nullptr, brastel::qt::FromWindows1252(brastel::ProgramName),
                          brastel::qt::FromWindows1252(error.what()));
  }
  return 0;
}
