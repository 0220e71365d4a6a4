// Enter, Escape and Ctrl+F in the fields as Qt delivers them: in the description the game's
// line break goes where the user's caret or selection is, and the caret stays after it for
// the next key; the find field takes a new search over the last one.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>

#include "OffscreenEditor.h"

namespace brastel::qt::testing {
namespace {

TEST(FieldKeysTest, EnterReplacesTheSelectionAndLeavesTheCaretAfterIt) {
  OffscreenEditor window;
  window.OpenImage();
  window.Activate();
  auto* memo = qobject_cast<QPlainTextEdit*>(window.WidgetOf(*window.Main().DescMemo));
  ASSERT_NE(memo, nullptr);
  memo->setFocus(Qt::TabFocusReason);
  OffscreenEditor::Settle();
  ASSERT_EQ(memo->toPlainText(), QStringLiteral("DESC1"));

  // "DESC1" fills its room: only over a selection is there room for the break.
  QTextCursor cursor = memo->textCursor();
  cursor.setPosition(2);
  memo->setTextCursor(cursor);
  QTest::keyClick(memo, Qt::Key_Return);
  OffscreenEditor::Settle();
  EXPECT_EQ(window.Main().DescMemo->Text(), "DESC1");
  EXPECT_EQ(memo->toPlainText(), QStringLiteral("DESC1"));

  cursor.setPosition(2);
  cursor.setPosition(4, QTextCursor::KeepAnchor);
  memo->setTextCursor(cursor);
  QTest::keyClick(memo, Qt::Key_Enter, Qt::KeypadModifier);
  OffscreenEditor::Settle();
  EXPECT_EQ(window.Main().DescMemo->Text(), "DE#1");
  EXPECT_EQ(memo->toPlainText(), QStringLiteral("DE#1"));
  EXPECT_EQ(memo->textCursor().position(), 3);
  QTest::keyClick(memo, 'x');
  OffscreenEditor::Settle();
  EXPECT_EQ(window.Main().DescMemo->Text(), "DE#x1");
}

// Ctrl+F again after a search: the next one is typed over the last, and Enter in the field
// finds the next move without typing anything.
TEST(FieldKeysTest, FindMoveSelectsTheLastSearchAndEnterFindsTheNext) {
  OffscreenEditor window;
  window.OpenImage();
  window.Activate();
  TMainForm& main = window.Main();
  auto* find = qobject_cast<QLineEdit*>(window.WidgetOf(*main.FindMoveEdit));
  ASSERT_NE(find, nullptr);
  QTest::keyClick(window.WidgetOf(*main.PowerEdit), Qt::Key_F, Qt::ControlModifier);
  OffscreenEditor::Settle();
  ASSERT_EQ(QApplication::focusWidget(), find);
  QTest::keyClicks(find, QStringLiteral("move3"));
  OffscreenEditor::Settle();
  EXPECT_EQ(main.MoveListBox->ItemIndex(), 2);
  QTest::keyClick(find, Qt::Key_Return);
  OffscreenEditor::Settle();
  EXPECT_EQ(main.MoveListBox->ItemIndex(), 29);
  EXPECT_EQ(find->text(), QStringLiteral("move3"));

  QTest::keyClick(find, Qt::Key_F, Qt::ControlModifier);
  OffscreenEditor::Settle();
  EXPECT_EQ(find->selectedText(), QStringLiteral("move3"));
  QTest::keyClicks(find, QStringLiteral("12"));
  OffscreenEditor::Settle();
  EXPECT_EQ(main.FindMoveEdit->Text(), "12");
  EXPECT_EQ(main.MoveListBox->ItemIndex(), 11);
  QTest::keyClick(find, Qt::Key_Escape);
  OffscreenEditor::Settle();
  EXPECT_EQ(QApplication::focusWidget(), window.WidgetOf(*main.MoveListBox));
}

}  // namespace
}  // namespace brastel::qt::testing
