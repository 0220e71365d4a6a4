// Enter in the description as Qt delivers it: the game's line break goes where the user's
// caret or selection is, and the caret stays after it for the next key.

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>

#include "OffscreenEditor.h"

namespace brastel::qt::testing {
namespace {

TEST(DescriptionLineBreakTest, EnterReplacesTheSelectionAndLeavesTheCaretAfterIt) {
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

}  // namespace
}  // namespace brastel::qt::testing
