// brastel [FILE]: the editor's window, starting in English, where and as large as the last
// run left it, with FILE open when one is named. --help and --version print and exit without
// a display.

#include <QApplication>
#include <QMessageBox>
#include <QSettings>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/EditorWindow.h"
#include "image/CommandLine.h"
#include "qt/QtSettings.h"
#include "qt/QtUserPort.h"
#include "qt/Windows1252.h"
#include "vocabulary/InterfaceText.h"
#include "vocabulary/ProgramVersion.h"

namespace {

bool HasDisplay() {
#ifdef _WIN32
  // Windows always has its desktop.
  return true;
#else
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  using brastel::qt::CommandLine;
  std::vector<std::string> arguments = brastel::CommandLineArguments(argc, argv);
  if (!arguments.empty()) arguments.erase(arguments.begin());
  const CommandLine command = brastel::qt::ParseCommandLine(arguments);
  switch (command.action) {
    case CommandLine::Action::ShowHelp:
      std::fputs(brastel::qt::UsageText().c_str(), stdout);
      return 0;
    case CommandLine::Action::ShowVersion:
      std::printf("brastel %.*s\n", static_cast<int>(brastel::ProgramVersion.size()),
                  brastel::ProgramVersion.data());
      return 0;
    case CommandLine::Action::Misuse:
      std::fprintf(stderr, "brastel: %s\n%s", command.problem.c_str(),
                   brastel::qt::UsageText().c_str());
      return 2;
    case CommandLine::Action::OpenWindow:
      break;
  }
  if (!HasDisplay()) {
    // Without a display Qt would abort with a long story; say what to do in one line.
    std::fputs(
        "brastel: no display (DISPLAY and WAYLAND_DISPLAY are unset); run it under a "
        "virtual one with: xvfb-run -a brastel\n",
        stderr);
    return EXIT_FAILURE;
  }
  // Qt reads no option of its own from the command line: every argument was Brastel's.
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("Brastel"));
  QCoreApplication::setApplicationName(QStringLiteral("Brastel"));
  brastel::qt::QtUserPort port;
  brastel::qt::QtSettings settings;
  try {
    QSettings placement;
    brastel::qt::EditorWindow window(port, settings, &placement);
    port.SetWindow(window.View().MainView().Window());
    window.View().onMainWindowClosed = [] { QCoreApplication::quit(); };
    if (command.file) window.OpenAtStart(*command.file);
    return QApplication::exec();
  } catch (const std::exception& error) {
    // The window may never have appeared: say it where a terminal or a log sees it too.
    const QString message = brastel::qt::FromWindows1252(error.what());
    std::fprintf(stderr, "brastel: %s\n", message.toLocal8Bit().constData());
    QMessageBox::critical(nullptr, brastel::qt::FromWindows1252(brastel::ProgramName), message);
  }
  return EXIT_FAILURE;
}
