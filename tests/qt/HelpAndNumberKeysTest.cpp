// Keys as Qt delivers them: a letter, with or without Alt, never reaches a number field; the
// help page opens in a window of its own with the text of the interface's language, moves
// from the keyboard and closes with Escape; every field shows its tool tip.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include "OffscreenEditor.h"
#include "qt/HelpWindow.h"
#include "qt/QtUserPort.h"

namespace brastel::qt::testing {
namespace {

// Each field is taken through the same steps: focus, two letter presses that must change nothing,
// then a digit that must be accepted. The fields start at "0" in the opened image, which is why
// one expected text serves them all.
TEST(HelpAndNumberKeysTest, ALetterWithOrWithoutAltLeavesANumberFieldAsItWas) {
  OffscreenEditor window;
  window.OpenImage();
  window.Activate();
  TMainForm& main = window.Main();
  for (forms::Edit* field : {main.PowerEdit, main.AccuracyEdit, main.PriorityEdit, main.PPEdit,
                             main.EffectAccuracyEdit, main.AppealEdit, main.JamEdit}) {
    SCOPED_TRACE(field->Name());
    auto* line = qobject_cast<QLineEdit*>(window.WidgetOf(*field));
    ASSERT_NE(line, nullptr);
    line->setFocus(Qt::TabFocusReason);
    // Focus gained by Tab selects a line edit's whole text. Moving the cursor to the end without
    // marking drops that selection, so the 7 typed below is appended and gives "07"; with "0"
    // still selected it would replace it and give "7".
    line->end(false);
    OffscreenEditor::Settle();
    // Q is no caption's access key in either language.
    for (const Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::AltModifier}) {
      QTest::keyClick(line, Qt::Key_Q, modifiers);
      OffscreenEditor::Settle();
      EXPECT_EQ(line->text(), QStringLiteral("0"));
      // The widget and the model are compared separately, since a letter could be refused by one
      // and still show up in the other.
      EXPECT_EQ(field->Text(), "0");
    }
    // The digit proves that keys do reach this field; without it the letter checks would also pass
    // on a field that takes no input.
    QTest::keyClick(line, Qt::Key_7);
    OffscreenEditor::Settle();
    EXPECT_EQ(field->Text(), "07");
  }
}

TEST(HelpAndNumberKeysTest, TheHelpPageIsTheLanguagesOwnAndOneWindowServesBoth) {
  QtUserPort port;
  port.ShowHelp({"en", "Brastel Help"});
  OffscreenEditor::Settle();
  QTextBrowser* english = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    // The list of top-level widgets also holds hidden ones, so a browser counts only while it is
    // visible.
    if (auto* browser = qobject_cast<QTextBrowser*>(widget); browser && browser->isVisible()) {
      english = browser;
    }
  }
  ASSERT_NE(english, nullptr);
  EXPECT_EQ(english->windowTitle(), QStringLiteral("Brastel Help"));
  EXPECT_TRUE(english->toPlainText().contains(QStringLiteral("Find Free Space")));
  EXPECT_TRUE(english->toPlainText().contains(QStringLiteral("Undo")));

  port.ShowHelp({"fr", "Aide de Brastel"});
  OffscreenEditor::Settle();
  int visible = 0;
  QTextBrowser* french = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* browser = qobject_cast<QTextBrowser*>(widget); browser && browser->isVisible()) {
      // Counting goes on after a match, because a second visible browser, such as the English page
      // left open beside the French one, must fail the test.
      ++visible;
      french = browser;
    }
  }
  EXPECT_EQ(visible, 1);
  ASSERT_NE(french, nullptr);
  EXPECT_EQ(french->windowTitle(), QStringLiteral("Aide de Brastel"));
  EXPECT_TRUE(french->toPlainText().contains(QStringLiteral("Trouver de la place")));
  french->close();
}

TEST(HelpAndNumberKeysTest, TheHelpWindowScrollsFromTheKeyboardAndEscapeClosesIt) {
  QtUserPort port;
  port.ShowHelp({"en", "Brastel Help"});
  OffscreenEditor::Settle();
  QPointer<QTextBrowser> browser;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* shown = qobject_cast<QTextBrowser*>(widget); shown && shown->isVisible()) {
      browser = shown;
    }
  }
  ASSERT_NE(browser, nullptr);
  EXPECT_EQ(QApplication::focusWidget(), browser.data()) << "the keys work without a click";
  // Short enough that the page takes several screens.
  browser->resize(400, 200);
  // The page is laid out a part at a time while the program is idle; a moment after it shows,
  // all of it is: only then does the scroll bar know where the end is.
  browser->document()->size();
  OffscreenEditor::Settle();
  QScrollBar* bar = browser->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 2 * bar->pageStep());
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int value;
  };
  const int page = bar->pageStep();
  const int line = bar->singleStep();
  for (const Step& step :
       {Step{Qt::Key_PageDown, Qt::NoModifier, page},
        Step{Qt::Key_Down, Qt::NoModifier, page + line},
        Step{Qt::Key_Down, Qt::KeypadModifier, page + 2 * line},
        Step{Qt::Key_Up, Qt::NoModifier, page + line}, Step{Qt::Key_PageUp, Qt::NoModifier, line},
        Step{Qt::Key_End, Qt::ControlModifier, bar->maximum()},
        Step{Qt::Key_Home, Qt::ControlModifier, 0},
        Step{Qt::Key_End, Qt::NoModifier, bar->maximum()}, Step{Qt::Key_Home, Qt::NoModifier, 0}}) {
    QTest::keyClick(browser, step.key, step.modifiers);
    OffscreenEditor::Settle();
    EXPECT_EQ(bar->value(), step.value)
        << QKeySequence(step.key | step.modifiers).toString().toStdString();
  }
  QTest::keyClick(browser, Qt::Key_Escape);
  OffscreenEditor::Settle();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(browser, nullptr) << "closed, and gone with its window";
}

TEST(HelpAndNumberKeysTest, EveryFieldAndCheckBoxShowsATipInEitherLanguage) {
  OffscreenEditor window;
  // English has to come first: the same window is switched to French in the second round and is
  // not switched back.
  for (const bool french : {false, true}) {
    if (french) window.ChooseFrench();
    for (const auto& control : window.Main().Controls()) {
      switch (control->Kind()) {
        case forms::ControlKind::Edit:
        case forms::ControlKind::Memo:
        case forms::ControlKind::ComboBox:
        case forms::ControlKind::CheckBox:
        case forms::ControlKind::ListBox:
          break;
        default:
          // Inside the switch this continues the outer loop, so a control of any other kind is
          // passed over without a tip being asked of it.
          continue;
      }
      const QString tip = window.WidgetOf(*control)->toolTip();
      EXPECT_FALSE(tip.isEmpty()) << control->Name() << (french ? " in French" : "");
    }
  }
}

}  // namespace
}  // namespace brastel::qt::testing
