// The main window comes back where and as large as the last run left it; the settings used
// here live in a temporary file, never in the user's own.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>

#include "OffscreenEditor.h"
#include "qt/WindowPlacement.h"

namespace brastel::qt::testing {
namespace {

class WindowPlacementTest : public ::testing::Test {
 protected:
  QTemporaryDir folder;
  QSettings settings{folder.filePath(QStringLiteral("placement.ini")), QSettings::IniFormat};
};

TEST_F(WindowPlacementTest, TheNextRunOpensWhereAndAsLargeAsTheLastOneClosed) {
  QRect left;
  {
    OffscreenEditor first(&settings);
    first.Window().setGeometry(120, 90, 900, 600);
    OffscreenEditor::Settle();
    left = first.Window().geometry();
    ASSERT_EQ(left.size(), QSize(900, 600));
    first.View().MainView().ActionOf(*first.Main().Exit1)->trigger();
    OffscreenEditor::Settle();
  }
  ASSERT_FALSE(SavedWindowPlacement(settings).isEmpty());

  OffscreenEditor second(&settings);
  EXPECT_EQ(second.Window().geometry(), left);
  EXPECT_EQ(second.Main().ClientWidth(), 900);
  EXPECT_EQ(second.Main().ClientHeight(), 600 - second.BarsHeight());
  EXPECT_EQ(second.Main().Left(), second.Window().frameGeometry().left());
}

TEST_F(WindowPlacementTest, WithoutAUsablePlacementTheWindowIsAsDesigned) {
  settings.setValue(QStringLiteral("MainWindow/Geometry"), QByteArray("not a placement"));
  OffscreenEditor garbled(&settings);
  EXPECT_EQ(garbled.Window().width(), 662);
  EXPECT_EQ(garbled.Main().ClientHeight(), 365);

  // A window saved smaller than the design allows comes back at the design.
  QWidget small;
  small.resize(300, 200);
  SaveWindowPlacement(settings, small);
  OffscreenEditor tooSmall(&settings);
  EXPECT_EQ(tooSmall.Main().ClientWidth(), 662);
  EXPECT_EQ(tooSmall.Main().ClientHeight(), 365);
  EXPECT_EQ(tooSmall.Window().width(), 662);
}

TEST_F(WindowPlacementTest, AViewWithoutSettingsWritesNone) {
  {
    OffscreenEditor window;
    window.Resize(800, 500);
    window.View().MainView().ActionOf(*window.Main().Exit1)->trigger();
    OffscreenEditor::Settle();
  }
  QSettings defaults;
  EXPECT_FALSE(defaults.contains(QStringLiteral("MainWindow/Geometry")));
}

}  // namespace
}  // namespace brastel::qt::testing
