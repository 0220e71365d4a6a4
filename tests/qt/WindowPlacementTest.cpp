// The main window comes back where and as large as the last run left it; the settings used
// here live in a temporary file, never in the user's own.

#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>
#include <optional>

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
    first.Window().setGeometry(60, 50, 700, 500);
    OffscreenEditor::Settle();
    left = first.Window().geometry();
    ASSERT_EQ(left.size(), QSize(700, 500));
    first.View().MainView().ActionOf(*first.Main().Exit1)->trigger();
    OffscreenEditor::Settle();
  }
  ASSERT_FALSE(SavedWindowPlacement(settings).isEmpty());

  OffscreenEditor second(&settings);
  EXPECT_EQ(second.Window().geometry(), left);
  EXPECT_EQ(second.Main().ClientWidth(), 700);
  EXPECT_EQ(second.Main().ClientHeight(), 500 - second.BarsHeight());
  EXPECT_EQ(second.Main().Left(), second.Window().frameGeometry().left());
}

// One run of the program: the window as it comes up, then whatever the user does with it,
// then Exit.
void RunProgram(QSettings& settings, const std::function<void(OffscreenEditor&)>& use) {
  OffscreenEditor run(&settings);
  use(run);
  OffscreenEditor::Settle();
  run.View().MainView().ActionOf(*run.Main().Exit1)->trigger();
  OffscreenEditor::Settle();
}

TEST_F(WindowPlacementTest, EachRunOpensExactlyWhereTheLastOneWasLeft) {
  // Each wholly on the offscreen platform's screen of 800 by 800.
  const QPoint places[] = {{40, 30}, {100, 145}, {7, 260}};
  std::optional<QRect> left;
  for (const QPoint& place : places) {
    RunProgram(settings, [&](OffscreenEditor& run) {
      if (left) {
        EXPECT_EQ(run.Window().frameGeometry(), *left)
            << "moved to " << place.x() << ", " << place.y() << " last time";
      }
      run.Window().move(place);
      OffscreenEditor::Settle();
      left = run.Window().frameGeometry();
      EXPECT_EQ(left->topLeft(), place);
    });
  }
  RunProgram(settings,
             [&](OffscreenEditor& run) { EXPECT_EQ(run.Window().frameGeometry(), *left); });
}

TEST_F(WindowPlacementTest, AWindowLeftMaximisedComesBackMaximisedOverItsNormalPlace) {
  QRect normal;
  RunProgram(settings, [&](OffscreenEditor& run) {
    run.Window().setGeometry(60, 80, 700, 500);
    OffscreenEditor::Settle();
    normal = run.Window().geometry();
    run.Window().showMaximized();
  });
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  RunProgram(settings, [&](OffscreenEditor& run) {
    EXPECT_TRUE(run.Window().isMaximized());
    EXPECT_TRUE(screen.contains(run.Window().frameGeometry()));
    run.Window().showNormal();
    OffscreenEditor::Settle();
    EXPECT_EQ(run.Window().geometry(), normal);
  });
  // Left as it was put back, it comes back unmaximised.
  RunProgram(settings, [&](OffscreenEditor& run) {
    EXPECT_FALSE(run.Window().isMaximized());
    EXPECT_EQ(run.Window().geometry(), normal);
  });
}

TEST_F(WindowPlacementTest, AWindowLeftOffTheScreensComesBackWhollyOnOne) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // Where a screen that is no longer attached showed it, and larger than the screen there is.
  const QRect away[] = {
      {screen.right() + 400, screen.top() + 10, 700, 400},
      {screen.left() - 2000, screen.bottom() - 30, 700, 400},
      {screen.left() + 10, screen.top() + 10, screen.width() + 300, screen.height() + 300},
  };
  for (const QRect& place : away) {
    {
      QWidget elsewhere;
      elsewhere.setGeometry(place);
      SaveWindowPlacement(settings, elsewhere);
    }
    RunProgram(settings, [&](OffscreenEditor& run) {
      EXPECT_TRUE(screen.contains(run.Window().frameGeometry()))
          << "saved at " << place.x() << ", " << place.y() << " came back at "
          << run.Window().frameGeometry().x() << ", " << run.Window().frameGeometry().y() << " "
          << run.Window().frameGeometry().width() << "x" << run.Window().frameGeometry().height();
    });
  }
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
