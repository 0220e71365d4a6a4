// The in-game preview comes back as the last run left it, shown or not and where it stood, and
// always wholly on a screen; the settings live in a temporary file, never in the user's own.

#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>

#include "OffscreenEditor.h"
#include "qt/QtSettings.h"
#include "qt/WindowPlacement.h"

namespace brastel::qt::testing {
namespace {

class PreviewPlacementTest : public ::testing::Test {
 protected:
  // One run of the program on these settings: the windows as they come up, what the user
  // does with them, then Exit.
  void RunProgram(const std::function<void(OffscreenEditor&)>& use) {
    QtSettings options(path);
    OffscreenEditor run(&placements, &options);
    use(run);
    OffscreenEditor::Settle();
    run.View().MainView().ActionOf(*run.Main().Exit1)->trigger();
    OffscreenEditor::Settle();
  }

  static QWidget& Preview(OffscreenEditor& run) { return *run.View().PreviewView().Window(); }
  static void TogglePreview(OffscreenEditor& run) {
    run.View().MainView().ActionOf(*run.Main().InGamePreview1)->trigger();
    OffscreenEditor::Settle();
  }

  QTemporaryDir folder;
  QString path = folder.filePath(QStringLiteral("settings.ini"));
  QSettings placements{path, QSettings::IniFormat};
};

TEST_F(PreviewPlacementTest, ThePreviewComesBackShownOrHiddenAndWhereTheLastRunLeftIt) {
  RunProgram([](OffscreenEditor& run) {
    EXPECT_FALSE(run.Main().InGamePreview1->Checked());
    EXPECT_FALSE(run.Editor().PreviewForm.Visible());
    TogglePreview(run);
    ASSERT_TRUE(Preview(run).isVisible());
    Preview(run).move(30, 40);
    OffscreenEditor::Settle();
  });
  // Left shown at Exit: shown again at start, ticked, where it stood.
  RunProgram([](OffscreenEditor& run) {
    EXPECT_TRUE(run.Main().InGamePreview1->Checked());
    EXPECT_TRUE(run.Editor().PreviewForm.Visible());
    ASSERT_TRUE(Preview(run).isVisible());
    EXPECT_EQ(Preview(run).frameGeometry().topLeft(), QPoint(30, 40));
    // Closed by its own close box, it is unticked.
    Preview(run).move(50, 60);
    OffscreenEditor::Settle();
    Preview(run).close();
    OffscreenEditor::Settle();
    EXPECT_FALSE(run.Main().InGamePreview1->Checked());
  });
  // Closed: it stays closed; shown again by the menu, it stands where it was closed.
  RunProgram([](OffscreenEditor& run) {
    EXPECT_FALSE(run.Main().InGamePreview1->Checked());
    EXPECT_FALSE(Preview(run).isVisible());
    TogglePreview(run);
    ASSERT_TRUE(Preview(run).isVisible());
    EXPECT_EQ(Preview(run).frameGeometry().topLeft(), QPoint(50, 60));
    TogglePreview(run);
  });
  RunProgram([](OffscreenEditor& run) { EXPECT_FALSE(run.Editor().PreviewForm.Visible()); });
}

TEST_F(PreviewPlacementTest, ThePreviewBesideAWindowAtTheScreensEdgeIsKeptWhollyOnTheScreen) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  RunProgram([&](OffscreenEditor& run) {
    // The main window against the right edge: beside it, the preview would be off the screen.
    run.Window().move(screen.right() + 1 - run.Window().frameGeometry().width(), 20);
    OffscreenEditor::Settle();
    TogglePreview(run);
    ASSERT_TRUE(Preview(run).isVisible());
    EXPECT_TRUE(screen.contains(Preview(run).frameGeometry()))
        << Preview(run).frameGeometry().x() << ", " << Preview(run).frameGeometry().y() << " "
        << Preview(run).frameGeometry().width() << "x" << Preview(run).frameGeometry().height();
  });
  // A placement saved on a screen no longer attached comes back on this one.
  {
    QWidget elsewhere;
    elsewhere.setGeometry(screen.right() + 500, screen.top() + 10, 300, 200);
    SaveWindowPlacement(placements, elsewhere, kPreviewPlacementKey);
  }
  RunProgram([&](OffscreenEditor& run) {
    ASSERT_TRUE(Preview(run).isVisible());
    EXPECT_TRUE(screen.contains(Preview(run).frameGeometry()))
        << Preview(run).frameGeometry().x() << ", " << Preview(run).frameGeometry().y();
  });
}

}  // namespace
}  // namespace brastel::qt::testing
