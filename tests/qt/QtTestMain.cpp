// The Qt tests' entry: one QApplication for every test, on the offscreen platform unless
// told otherwise, under the Fusion style whatever the machine offers, and with settings kept
// away from the user's own.

#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>
#include <QStyleFactory>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Whatever reaches the default settings lands in a test location under a test name,
  // never in the settings of the user running the tests.
  QStandardPaths::setTestModeEnabled(true);
  QApplication::setOrganizationName(QStringLiteral("BrastelTests"));
  QApplication::setApplicationName(QStringLiteral("BrastelQtTests"));
  // No test needs a real display, and listing the tests at build time has none.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  // The style whose non-editable combo boxes drop down as a tall menu unless told otherwise.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  return RUN_ALL_TESTS();
}
