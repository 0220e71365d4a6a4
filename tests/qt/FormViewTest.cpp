// The Qt widgets drawn from the forms model: what they show while the window logic runs,
// and the few places where a Qt widget would otherwise behave unlike the model's control.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "QtTestSupport.h"

namespace brastel::testing {
namespace {

// Gives -1 for no selection and also for several, so a row number from here means that this row
// alone is selected.
int SelectedRow(const QListWidget& list) {
  const QList<QListWidgetItem*> selected = list.selectedItems();
  return selected.size() == 1 ? list.row(selected.front()) : -1;
}

// The rows the drop-down list of combo shows at once.
int RowsShown(QComboBox& combo) {
  Activate(&combo);
  combo.showPopup();
  // The popup must be shown and laid out before its rows have positions worth measuring.
  Settle();
  const QAbstractItemView& view = *combo.view();
  const QRect area = view.viewport()->rect();
  int rows = 0;
  for (int i = 0; i < combo.count(); ++i) {
    const QRect row = view.visualRect(view.model()->index(i, 0));
    // Only rows wholly inside the viewport count. QRect's bottom() is the last pixel inside, so in
    // a viewport 100 pixels high with rows of 20, the fifth spans 80 to 99 and counts, while the
    // sixth starts at 100 and does not.
    if (row.top() >= area.top() && row.bottom() <= area.bottom()) ++rows;
  }
  combo.hidePopup();
  Settle();
  return rows;
}

TEST(FormViewTest, DropDownListsShowTheRowCountOfTheirModel) {
  QtSession session;
  TMainForm& main = session.Main();
  const struct {
    forms::ComboBox* box;
    int rows;
  } cases[] = {
      {main.TypeComboBox, 18},       {main.EffectComboBox, 14},     {main.TargetComboBox, 8},
      {main.ContestDescComboBox, 8}, {main.ContestTypeComboBox, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box->Name());
    // A box with fewer items than its row count could never show that many rows, and the
    // comparison below would fail for the wrong reason.
    ASSERT_GE(c.box->ItemCount(), c.rows);
    auto* combo = session.Widget<QComboBox>(c.box);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(RowsShown(*combo), c.rows);
  }
}

TEST(FormViewTest, TheButtonEnterPressesIsTheOneDrawnAsDefault) {
  QtSession session;
  TDescPointerForm& dialog = session.editor->DescPointerForm;
  // The dialog is opened through the model's button, and its widgets are looked up only after that
  // has settled.
  session.Main().DescPointerRepointButton->UserClick();
  Settle();
  auto* edit = session.Widget<QLineEdit>(dialog.DescPointerEdit);
  auto* ok = session.Widget<QPushButton>(dialog.OKButton);
  auto* cancel = session.Widget<QPushButton>(dialog.CancelButton);
  ASSERT_TRUE(edit != nullptr && ok != nullptr && cancel != nullptr);
  Activate(edit);
  EXPECT_TRUE(edit->hasFocus());
  EXPECT_TRUE(ok->isDefault());
  // Past Find Free Space and OK.
  for (int i = 0; i < 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  Settle();
  // Three Tabs from the edit: Find Free Space, OK, then Cancel. The default mark has to move along
  // with the focus, so that Return presses the button drawn as default.
  ASSERT_EQ(QApplication::focusWidget(), cancel);
  EXPECT_EQ(dialog.ActiveControl(), dialog.CancelButton);
  EXPECT_TRUE(cancel->isDefault());
  EXPECT_FALSE(ok->isDefault());
  QTest::keyClick(cancel, Qt::Key_Return);
  Settle();
  EXPECT_FALSE(dialog.Visible());
  EXPECT_EQ(session.Main().DescPointerEdit->Text(), "700000");
}

TEST(FormViewTest, ControlClickOrControlSpaceOnTheSelectedMoveKeepsItSelected) {
  QtSession session;
  auto* list = session.Widget<QListWidget>(session.Main().MoveListBox);
  ASSERT_NE(list, nullptr);
  Activate(list);
  // Rows count from 0, so item(2) is the third move. visualItemRect is in viewport coordinates,
  // which is why the clicks go to viewport() and not to the list itself.
  const QPoint third = list->visualItemRect(list->item(2)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, third);
  Settle();
  ASSERT_EQ(SelectedRow(*list), 2);

  // Left to itself, a Qt list view lets a Control click take the selection off the selected row,
  // which SelectedRow would report as -1.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, third);
  Settle();
  EXPECT_EQ(SelectedRow(*list), 2);
  QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(SelectedRow(*list), 2);
  // The model must agree with the widget: index 2 is the move named MOVE3, as the names count from
  // 1.
  EXPECT_EQ(session.Main().MoveListBox->ItemIndex(), 2);
  EXPECT_EQ(session.Main().NameEdit->Text(), "MOVE3");
}

TEST(FormViewTest, AFieldShowsTheModelsTextWhileANestedWarningIsUp) {
  QtSession session;
  auto* pp = session.Widget<QLineEdit>(session.Main().PPEdit);
  ASSERT_NE(pp, nullptr);
  Activate(pp);
  pp->setFocus();
  // Emptying the field first makes the typed keys its whole text; otherwise they would join the
  // value already there.
  QTest::keyClick(pp, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(pp, Qt::Key_Delete);
  Settle();
  ASSERT_EQ(session.Main().PPEdit->Text(), "");

  std::vector<QString> shownDuringBoxes;
  // Runs while a box is up, inside the handling of the keystroke, so it records what the user
  // would see behind the warning and not the text after everything has settled.
  session.port.whileShown = [&](const forms::MessageBoxRequest&) {
    shownDuringBoxes.push_back(pp->text());
  };
  // The keys arrive one at a time: "3" and "30" must raise no box, since the list compared below
  // has room for two entries only.
  QTest::keyClicks(pp, QStringLiteral("300"));
  Settle();
  // 300 warns once as typed; the model then holds 255 and warns again about that.
  EXPECT_EQ(shownDuringBoxes, (std::vector<QString>{QStringLiteral("300"), QStringLiteral("255")}));
  EXPECT_EQ(pp->text(), QStringLiteral("255"));
  EXPECT_EQ(session.Main().PPEdit->Text(), "255");
}

}  // namespace
}  // namespace brastel::testing
