// Ctrl+Page Down and Ctrl+Page Up choose the next and previous move wherever the keyboard is
// in the main window, and nowhere else.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QTest>

#include "OffscreenEditor.h"

namespace brastel::qt::testing {
namespace {

// Every test starts with the image open, its first move selected at row 0, and the main window
// active. Activation matters because the helpers rely on the application having a focus widget.
class MoveNavigationKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.OpenImage();
    window.Activate();
  }

  // The key, pressed where the keyboard is.
  static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    // The key goes to whichever widget has the focus rather than to one named by the test, so a
    // press shows how the window handles the key from there. A failed assertion leaves only this
    // helper, and the test itself carries on.
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key, modifiers);
    OffscreenEditor::Settle();
  }

  void Focus(const forms::Control& control) {
    QWidget* widget = window.WidgetOf(control);
    widget->setFocus(Qt::TabFocusReason);
    OffscreenEditor::Settle();
    // A widget takes the keyboard only if it accepts focus and its window is active. Checking here
    // keeps a later press from going to some other widget unnoticed.
    ASSERT_EQ(QApplication::focusWidget(), widget) << control.Name();
  }

  // Reads the row from the widget's own selection, giving -1 when nothing is selected, so that
  // what is drawn can be checked apart from the model's ItemIndex.
  int ShownRow() {
    auto* list = static_cast<QListWidget*>(window.WidgetOf(*window.Main().MoveListBox));
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.front());
  }

  OffscreenEditor window;
};

TEST_F(MoveNavigationKeysTest, TheKeysWorkWhereverTheKeyboardIsInTheMainWindow) {
  TMainForm& main = window.Main();
  // Rows count from 0 and the names from 1: after the first press row is 1 and the name is
  // "MOVE2". Ten controls bring row to 10; two presses of Page Up then give index 8, whose
  // description is "DESC9", that is row - 1.
  int row = 0;
  for (const forms::Control* control : std::initializer_list<const forms::Control*>{
           main.MoveListBox, main.NameEdit, main.TypeComboBox, main.PriorityEdit,
           main.ContactCheckBox, main.DescPointerRepointButton, main.DescMemo,
           main.ContestDescComboBox, main.JamEdit, main.ContestDescMemo}) {
    SCOPED_TRACE(control->Name());
    Focus(*control);
    Press(Qt::Key_PageDown);
    ++row;
    EXPECT_EQ(main.MoveListBox->ItemIndex(), row);
    EXPECT_EQ(ShownRow(), row);
    EXPECT_EQ(main.NameEdit->Text(), "MOVE" + std::to_string(row + 1));
    EXPECT_EQ(QApplication::focusWidget(), window.WidgetOf(*control)) << "the keyboard stays";
  }
  Press(Qt::Key_PageUp);
  Press(Qt::Key_PageUp);
  EXPECT_EQ(main.MoveListBox->ItemIndex(), row - 2);
  EXPECT_EQ(main.DescMemo->Text(), "DESC" + std::to_string(row - 1));
}

TEST_F(MoveNavigationKeysTest, AltDownStaysTheComboBoxesOwnKey) {
  Focus(*window.Main().EffectComboBox);
  Press(Qt::Key_Down, Qt::AltModifier);
  EXPECT_EQ(window.Main().MoveListBox->ItemIndex(), 0);
  auto* combo = static_cast<QComboBox*>(window.WidgetOf(*window.Main().EffectComboBox));
  EXPECT_TRUE(combo->view()->isVisible()) << "Alt+Down drops the list down";
  // The popup is closed before the fixture goes, so that it doesn't keep the keyboard grabbed.
  combo->hidePopup();
  OffscreenEditor::Settle();
}

TEST_F(MoveNavigationKeysTest, NothingMovesWhileTheRepointDialogIsUp) {
  TMainForm& main = window.Main();
  // A row in the middle leaves room to move either way, so a stray step would not be hidden by the
  // end of the list. Index 5 is "MOVE6".
  main.MoveListBox->UserSelect(5);
  Focus(*main.DescPointerRepointButton);
  Press(Qt::Key_Space, Qt::NoModifier);
  TDescPointerForm& dialog = window.Editor().DescPointerForm;
  ASSERT_TRUE(dialog.Visible());
  QWidget* dialogWindow = window.View().DescPointerView().Window();
  dialogWindow->activateWindow();
  OffscreenEditor::Settle();
  // Press follows the focus, so the keys below test the dialog only if the focus is already inside
  // its window.
  ASSERT_EQ(QApplication::focusWidget()->window(), dialogWindow);

  for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageUp}) Press(key);
  // Nor through the model, should a key reach the main window some other way.
  main.UserShortcut("Ctrl+PgDown");
  EXPECT_EQ(main.MoveListBox->ItemIndex(), 5);
  EXPECT_EQ(main.NameEdit->Text(), "MOVE6");

  // The order counts: the dialog must be gone before the main window is activated, and the window
  // must be active before NameEdit can take the focus.
  dialog.CancelButton->UserClick();
  OffscreenEditor::Settle();
  window.Activate();
  Focus(*main.NameEdit);
  Press(Qt::Key_PageDown);
  EXPECT_EQ(main.MoveListBox->ItemIndex(), 6) << "the keys work again once it is gone";
}

}  // namespace
}  // namespace brastel::qt::testing
