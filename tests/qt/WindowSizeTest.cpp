// The main window grows from its designed size: the move list and the description take the
// room, nothing overlaps, leaves its parent or is cut off, and back at the minimum the
// picture is the designed one. The suite runs again at twice the screen density.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "OffscreenEditor.h"
#include "qt/Windows1252.h"

namespace brastel::qt::testing {
namespace {

// The width holds for the window and its client area alike, but the height is the client area's
// alone: the menu and status bars come on top, so window heights add BarsHeight().
constexpr int kDesignedWidth = 662;
constexpr int kDesignedClientHeight = 365;

// Rows of the list shown whole.
int WholeRowsShown(const QListWidget& list) {
  int rows = 0;
  for (int i = 0; i < list.count(); ++i) {
    // The row's whole rectangle must lie in the viewport, so a row half shown at the bottom isn't
    // counted.
    if (list.viewport()->rect().contains(list.visualItemRect(list.item(i)))) ++rows;
  }
  return rows;
}

// Whether a caption is wider than the widget that shows it.
bool CutOff(const QWidget& widget) {
  // Labels and check boxes are judged by their size hint, which for a check box includes the box
  // beside the text.
  if (qobject_cast<const QLabel*>(&widget) != nullptr ||
      qobject_cast<const QCheckBox*>(&widget) != nullptr) {
    return widget.sizeHint().width() > widget.width();
  }
  if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
    // A button's text must leave 8 pixels over: a caption 60 wide fits a button of 68, while at 67
    // it counts as cut off.
    return button->fontMetrics().horizontalAdvance(button->text()) > button->width() - 8;
  }
  return false;
}

// Every two visible widgets side by side in one parent that overlap, every visible widget
// that sticks out of its parent, and every caption cut off.
std::vector<std::string> Collisions(OffscreenEditor& window) {
  std::vector<std::string> found;
  std::vector<std::pair<const forms::Control*, QWidget*>> shown;
  for (const auto& control : window.Main().Controls()) {
    QWidget* widget = window.WidgetOf(*control);
    // Visibility is asked relative to the main window, so controls hidden on purpose are left out
    // and can't be reported.
    if (widget->isVisibleTo(&window.Window())) shown.emplace_back(control.get(), widget);
  }
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const auto& [control, widget] = shown[i];
    // A widget's geometry is in its parent's coordinates, so it is compared with the parent's
    // rect(), which starts at 0, 0.
    if (!widget->parentWidget()->rect().contains(widget->geometry())) {
      found.push_back(control->Name() + " leaves its parent");
    }
    if (CutOff(*widget)) found.push_back(control->Name() + " is cut off");
    // Starting after i looks at each pair once and never compares a widget with itself.
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      const auto& [other, otherWidget] = shown[j];
      // Geometries can be compared only under a common parent. This also keeps a group box from
      // being reported as overlapping the fields inside it.
      if (otherWidget->parentWidget() == widget->parentWidget() &&
          widget->geometry().intersects(otherWidget->geometry())) {
        found.push_back(control->Name() + " overlaps " + other->Name());
      }
    }
  }
  return found;
}

class WindowSizeTest : public ::testing::Test {
 protected:
  void SetUp() override { window.OpenImage(); }

  QListWidget& List() { return *static_cast<QListWidget*>(window.WidgetOf(*Main().MoveListBox)); }
  // The result is relative to the control's parent: a field in a group that moves keeps the same
  // geometry.
  QRect Geometry(const forms::Control& control) { return window.WidgetOf(control)->geometry(); }
  TMainForm& Main() { return window.Main(); }
  int BarsHeight() { return window.BarsHeight(); }
  // The client area drawn between the bars, which the model lays its controls out in.
  QSize ClientDrawn() { return window.Window().centralWidget()->size(); }

  OffscreenEditor window;
};

TEST_F(WindowSizeTest, TheDesignedSizeIsTheSmallestAndShowsTheDesign) {
  const QSize designed(kDesignedWidth, kDesignedClientHeight + BarsHeight());
  EXPECT_EQ(window.Window().size(), designed);
  EXPECT_EQ(window.Window().minimumSize(), designed);
  EXPECT_EQ(ClientDrawn(), QSize(kDesignedWidth, kDesignedClientHeight)) << "the bars take no part";
  for (const auto& control : Main().Controls()) {
    if (control->Kind() == forms::ControlKind::Label) continue;      // they fit their captions
    if (control->Kind() == forms::ControlKind::StatusBar) continue;  // the window places it
    const forms::Bounds& place = control->DesignedPlace();
    EXPECT_EQ(Geometry(*control), QRect(place.left, place.top, place.width, place.height))
        << control->Name();
  }
  // The find field above the list takes the height of two rows.
  EXPECT_EQ(WholeRowsShown(List()), 24);
  EXPECT_EQ(Collisions(window), std::vector<std::string>{});

  window.Resize(500, 300);
  EXPECT_EQ(window.Window().size(), designed) << "no smaller than designed";
  EXPECT_EQ(Main().ClientWidth(), kDesignedWidth);
  EXPECT_EQ(Main().ClientHeight(), kDesignedClientHeight);
}

TEST_F(WindowSizeTest, GrowingGivesTheRoomToTheListAndTheDescription) {
  const int designedRows = WholeRowsShown(List());
  // These are copies taken before the resize, to compare with the grown window.
  const QRect memo = Geometry(*Main().DescMemo);
  const QRect power = Geometry(*Main().PowerEdit);
  const QRect normal = Geometry(*Main().NormalDataGroupBox);
  const QRect appeal = Geometry(*Main().AppealEdit);

  window.Resize(1000, 700);
  ASSERT_EQ(window.Window().size(), QSize(1000, 700));
  // The bars keep their height, so all the extra height goes to the client area. If they took 45
  // together, it would be 700 - (365 + 45) = 290.
  const int grownBy = 700 - (kDesignedClientHeight + BarsHeight());
  EXPECT_EQ(Main().ClientWidth(), 1000);
  EXPECT_EQ(Main().ClientHeight(), 700 - BarsHeight());
  EXPECT_EQ(ClientDrawn(), QSize(Main().ClientWidth(), Main().ClientHeight()));

  // The division drops the remainder, and a row partly shown before may now be whole, so the count
  // can be higher than this but not lower. With 290 more pixels and rows of 13, at least 22 rows
  // are added.
  EXPECT_GE(WholeRowsShown(List()), designedRows + grownBy / Main().MoveListBox->itemHeight);
  const QRect grownMemo = Geometry(*Main().DescMemo);
  // The memo takes the whole gain in width: 1000 - 662 = 338.
  EXPECT_EQ(grownMemo.width(), memo.width() + 1000 - kDesignedWidth);
  EXPECT_EQ(grownMemo.height(), memo.height() + grownBy);
  EXPECT_EQ(Geometry(*Main().PowerEdit), power) << "the battle fields keep their place";
  EXPECT_EQ(Geometry(*Main().NormalDataGroupBox), normal);
  EXPECT_EQ(Geometry(*Main().AppealEdit), appeal) << "in the contest group, moved down";
  EXPECT_EQ(Collisions(window), std::vector<std::string>{});

  // The figure keeps to the memo's right edge as it moves.
  const QRect figure = Geometry(*Main().DescCharNumLeftLabel);
  // QRect::right() is left + width - 1, hence the 1 taken off: 211 + 27 - 1 = 237. The gap from
  // there to the memo's right edge must be the same after growing.
  EXPECT_EQ(grownMemo.right() - figure.right(), memo.right() - (211 + 27 - 1));
}

TEST_F(WindowSizeTest, BackAtTheMinimumThePictureIsTheDesignedOne) {
  for (bool french : {false, true}) {
    SCOPED_TRACE(french ? "French" : "English");
    if (french) window.ChooseFrench();
    // The reference is taken after the language is chosen, since the captions differ. The French
    // round can start from it because the English one ended back at the minimum size.
    const QImage designed = window.Window().grab().toImage();
    window.Resize(1000, 700);
    // Shows that growing really changed the picture; otherwise the comparison after shrinking
    // would prove nothing.
    EXPECT_NE(window.Window().grab().toImage(), designed);
    EXPECT_EQ(Collisions(window), std::vector<std::string>{});
    window.Resize(kDesignedWidth, kDesignedClientHeight + BarsHeight());
    EXPECT_EQ(window.Window().grab().toImage(), designed);
  }
}

TEST_F(WindowSizeTest, ThePictureHasTheScreensDensity) {
  const qreal density = window.Window().devicePixelRatioF();
  const QString forced = qEnvironmentVariable("QT_SCALE_FACTOR");
  // Without a forced factor a density of 1 is expected. With a factor of 2, a window 662 wide must
  // give a picture 1324 pixels wide.
  EXPECT_EQ(density, forced.isEmpty() ? 1.0 : forced.toDouble());
  const QImage picture = window.Window().grab().toImage();
  EXPECT_EQ(picture.width(), qRound(window.Window().width() * density));
  EXPECT_EQ(picture.height(), qRound(window.Window().height() * density));
}

TEST_F(WindowSizeTest, TheRepointDialogCentresOnTheGrownWindow) {
  window.Resize(1000, 700);
  Main().DescPointerRepointButton->UserClick();
  OffscreenEditor::Settle();
  QWidget* dialog = window.View().DescPointerView().Window();
  ASSERT_TRUE(dialog->isVisible());
  const QPoint centre = window.Window().frameGeometry().center();
  // A few pixels are allowed, as halving odd sizes rounds each centre.
  EXPECT_LE((dialog->frameGeometry().center() - centre).manhattanLength(), 4);
  // The dialog is closed before the fixture takes the editor down.
  Main().DescPointerForm->CancelButton->UserClick();
  OffscreenEditor::Settle();
}

}  // namespace
}  // namespace brastel::qt::testing
