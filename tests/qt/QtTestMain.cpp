// The Qt tests' entry: one QApplication for every test, on the offscreen platform unless
// told otherwise, and settings kept away from the user's own.

#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Whatever reaches the default settings lands in a test location under a test name,
  // never in the settings of the user running the tests.
  QStandardPaths::setTestModeEnabled(true);
  QApplication::setOrganizationName(QStringLiteral("BrastelTests"));
  QApplication::setApplicationName(QStringLiteral("BrastelQtTests"));
  // No test needs a real display, and listing the tests at build time has none.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
