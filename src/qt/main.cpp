// brastel: the editor's window. It starts in English with no image open, where and as large
// as the last run left it; `--version` prints the version and needs no display.

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QSettings>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "BrastelEditor.h"
#include "qt/EditorView.h"
#include "qt/QtUserPort.h"
#include "qt/Windows1252.h"
#include "vocabulary/InterfaceText.h"
#include "vocabulary/ProgramVersion.h"

namespace {

// What the command line asks for.
struct CommandLine {
  bool showVersion = false;
};

// Read before QApplication exists: without a display, creating it would abort, and the
// answers that need no window must work there too. Qt's own options (-platform, -style…)
// are left to QApplication, so an option unknown here is not an error.
CommandLine ParseCommandLine(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

  QCommandLineParser parser;
  // One dash or two name a whole word, so that Qt's -reverse is not read as -r -e -v.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Print the version and exit."));
  parser.addOption(version);
  parser.parse(arguments);

  CommandLine line;
  line.showVersion = parser.isSet(version);
  return line;
}

bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const CommandLine line = ParseCommandLine(argc, argv);
  if (line.showVersion) {
    const std::string_view version = brastel::ProgramVersion;
    std::printf("brastel %.*s\n", static_cast<int>(version.size()), version.data());
    return std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  if (!HasDisplay()) {
    // Without a display Qt would abort with a long story; say what to do in one line.
    std::fputs(
        "brastel: no display (DISPLAY and WAYLAND_DISPLAY are unset); run it under a "
        "virtual one with: xvfb-run -a brastel\n",
        stderr);
    return EXIT_FAILURE;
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
    return QApplication::exec();
  } catch (const std::exception& error) {
    // The window may never have appeared: say it where a terminal or a log sees it too.
    const QString message = brastel::qt::FromWindows1252(error.what());
    std::fprintf(stderr, "brastel: %s\n", message.toLocal8Bit().constData());
    QMessageBox::critical(nullptr, brastel::qt::FromWindows1252(brastel::ProgramName), message);
  }
  return EXIT_FAILURE;
}
