/*
 * Drives an Edit, and at the end a Memo, through two kinds of call: setters such as SetText, which
 * stand for the program, and User... methods, which stand for the person at the keyboard. The
 * limits on length, characters, case and read-only state bind the second kind, while text set by
 * code goes in as given. Tests watch the result through Text and through OnChange, whose calls the
 * fixture can record in seen. Since SetText runs OnChange as well, tests that record must install
 * the handler after their setup or clear seen before the step they check.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "forms/Application.h"
#include "forms/Form.h"
#include "testing/ScriptedUserPort.h"

namespace brastel::forms {
namespace {

class TextControlsTest : public ::testing::Test {
 protected:
  ScriptedUserPort port;
  Application app{port};
  Form form{app, "Form"};
  Edit& edit = form.Add<Edit>("Edit", nullptr, Bounds{0, 0, 50, 21}, 0);
  std::vector<std::string> seen;  // the text at each OnChange

  // Stores the text as the handler finds it, so seen shows both how often OnChange ran and that
  // the new text was already in place by then.
  void RecordChanges() {
    edit.OnChange = [this] { seen.push_back(edit.Text()); };
  }
};

TEST_F(TextControlsTest, SettingTextRunsOnChangeOnlyWhenTheTextDiffers) {
  RecordChanges();
  edit.SetText("12");
  edit.SetText("12");
  // Emptying the field is a change like others, so seen gets an empty entry; only the repeated
  // "12" is missing.
  edit.SetText("");
  EXPECT_EQ(seen, (std::vector<std::string>{"12", ""}));
}

// A user's edit that leaves the text as it was is no change: the handlers, which validate
// and warn, must not run for it.
TEST_F(TextControlsTest, AUserEditThatChangesNothingRunsNoOnChange) {
  struct Case {
    const char* what;
    std::function<void(Edit&)> edit;
  };
  // Each case starts from "12" with MaxLength 2, so the field is full and an insertion has no room
  // unless it replaces something.
  const Case cases[] = {
      {"a typed character refused by MaxLength", [](Edit& e) { e.UserType("3"); }},
      {"a paste with nothing left to fit", [](Edit& e) { e.UserPaste("345"); }},
      {"a replacement by the same character", [](Edit& e) { e.UserReplace(0, 1, "1"); }},
      {"an empty replacement of nothing", [](Edit& e) { e.UserReplace(1, 0, ""); }},
      {"erasing past the end", [](Edit& e) { e.UserErase(3, 1); }},
      {"typing into a read-only field",
       [](Edit& e) {
         e.SetReadOnly(true);
         e.UserType("4");
       }},
  };
  for (const Case& c : cases) {
    // The handler comes off before the setup, and read-only is lifted, so that neither the reset
    // nor a previous case shows up in the result.
    edit.OnChange = nullptr;
    edit.SetReadOnly(false);
    edit.SetMaxLength(2);
    edit.SetText("12");
    RecordChanges();
    seen.clear();
    c.edit(edit);
    EXPECT_EQ(edit.Text(), "12") << c.what;
    EXPECT_TRUE(seen.empty()) << c.what << ": OnChange ran";
  }
  // Deleting from an empty field needs another starting text than the table's "12", so it stands
  // apart.
  edit.OnChange = nullptr;
  edit.SetText("");
  RecordChanges();
  edit.UserBackspace(1);
  edit.UserClear();
  EXPECT_TRUE(seen.empty()) << "deleting from an empty field";
}

TEST_F(TextControlsTest, AHandlerThatCorrectsItsOwnTextRunsAgainNestedBeforeGoingOn) {
  std::vector<std::string> trace;
  edit.OnChange = [&] {
    trace.push_back("enter " + edit.Text());
    // The length test ends the nesting: "99" has two characters, so the inner run of the handler
    // sets nothing more.
    if (edit.Text().size() > 2) edit.SetText("99");
    trace.push_back("leave " + edit.Text());
  };
  edit.UserType("123");
  EXPECT_EQ(edit.Text(), "99");
  // Typing goes in one character at a time, hence three outer runs. In the third, SetText returns
  // only after the inner run has finished, so the outer one resumes with "99" and "leave 99" comes
  // twice.
  EXPECT_EQ(trace, (std::vector<std::string>{"enter 1", "leave 1", "enter 12", "leave 12",
                                             "enter 123", "enter 99", "leave 99", "leave 99"}));
}

TEST_F(TextControlsTest, MaxLengthLimitsOnlyTheUser) {
  edit.SetMaxLength(3);
  edit.UserType("12345");
  EXPECT_EQ(edit.Text(), "123");

  edit.UserClear();
  edit.UserPaste("abcdef");
  EXPECT_EQ(edit.Text(), "abc") << "a paste is cut to what fits";

  edit.SetText("longer than three");
  EXPECT_EQ(edit.Text(), "longer than three") << "text set by code is never cut";

  edit.SetMaxLength(2);
  EXPECT_EQ(edit.Text(), "longer than three") << "lowering MaxLength never shortens";
  // The text is already over the limit, so there is no room at all; the negative difference must
  // not be taken for space.
  edit.UserType("x");
  EXPECT_EQ(edit.Text(), "longer than three");
  edit.UserBackspace(1);
  EXPECT_EQ(edit.Text(), "longer than thre") << "deleting is always possible";
}

TEST_F(TextControlsTest, ANegativeMaxLengthRefusesEveryInsertionButNotDeletion) {
  edit.SetText("ab");
  // A negative limit means no room, not "unlimited".
  edit.SetMaxLength(-1);
  edit.UserType("c");
  edit.UserPaste("de");
  EXPECT_EQ(edit.Text(), "ab");
  edit.UserBackspace(1);
  EXPECT_EQ(edit.Text(), "a");
}

TEST_F(TextControlsTest, ReplacingASelectionFreesItsRoom) {
  edit.SetMaxLength(3);
  edit.SetText("abc");
  // Replace positions count from 0: "b" goes, leaving two characters and room for one, so "X" fits
  // and "Y" is dropped. The caret ends after what went in, at 1 + 1 = 2.
  edit.UserReplace(1, 1, "XY");
  EXPECT_EQ(edit.Text(), "aXc");
  EXPECT_EQ(edit.CaretPosition(), 2);
}

TEST_F(TextControlsTest, ReadOnlyRefusesTypingAndUpperCaseCapitalisesTypedLetters) {
  edit.SetText("AB");
  edit.SetReadOnly(true);
  edit.UserType("c");
  edit.UserClear();
  EXPECT_EQ(edit.Text(), "AB");

  edit.SetReadOnly(false);
  edit.SetCharCase(CharCase::Upper);
  // Capitals go beyond ASCII: the single byte E9 becomes C9.
  edit.UserType("f\xe9");
  EXPECT_EQ(edit.Text(), "ABF\xc9");
  edit.SetText("lower");
  EXPECT_EQ(edit.Text(), "lower") << "upper case applies to typing only";
}

TEST_F(TextControlsTest, EraseAndBackspaceCountFromTheUsersPositions) {
  RecordChanges();
  edit.SetText("abcdef");
  seen.clear();
  // Erase positions count from 1, unlike those of UserReplace: three characters from the second on
  // are "bcd". They go in a single change.
  edit.UserErase(2, 3);
  EXPECT_EQ(edit.Text(), "aef");
  // Backspace works one character at a time, with an OnChange for each. Three are left, so the
  // last two of the five find nothing and run no handler.
  edit.UserBackspace(5);
  EXPECT_EQ(edit.Text(), "");
  EXPECT_EQ(seen, (std::vector<std::string>{"aef", "ae", "a", ""}));
}

// A number field refuses a key that is no digit rather than letting it in: typed, it is not
// there; in a paste, the paste goes nowhere; text set by code is not checked.
TEST_F(TextControlsTest, AcceptedCharactersRefuseOtherKeysAndPastesWhole) {
  edit.SetAcceptedCharacters("0123456789");
  edit.SetText("12");
  RecordChanges();
  // Each typed character is judged alone: "3" and "4" go in, "a" and "-" are dropped without
  // stopping the rest.
  edit.UserType("3a-4");
  EXPECT_EQ(edit.Text(), "1234");
  edit.UserPaste("5x");
  EXPECT_EQ(edit.Text(), "1234");
  edit.UserPaste("56");
  EXPECT_EQ(edit.Text(), "123456");
  // Replacing by nothing is a deletion, so the accepted characters have no say in it.
  edit.UserReplace(0, 6, "");
  EXPECT_EQ(edit.Text(), "");
  EXPECT_EQ(seen, (std::vector<std::string>{"123", "1234", "123456", ""}));
  edit.SetText("ab");
  EXPECT_EQ(edit.Text(), "ab");
}

// OnRefuse tells the window that the room was what stopped the user, once per refusal, after
// the part that fitted went in.
TEST_F(TextControlsTest, OnRefuseRunsWhenMaxLengthCutsWhatTheUserTypedOrPasted) {
  struct Case {
    const char* what;
    std::function<void(Edit&)> act;
    const char* text;
    int refusals;
  };
  // With "12" and a limit of 3 there is room for one character. A key outside the accepted set
  // counts no refusal, since room was not what stopped it.
  const Case cases[] = {
      {"a character that fits", [](Edit& e) { e.UserType("3"); }, "123", 0},
      {"a character past the limit", [](Edit& e) { e.UserType("34"); }, "123", 1},
      {"a paste cut short", [](Edit& e) { e.UserPaste("345"); }, "123", 1},
      {"a paste with nothing left to fit",
       [](Edit& e) {
         e.UserPaste("34");
         e.UserPaste("5");
       },
       "123", 2},
      {"a deletion", [](Edit& e) { e.UserBackspace(1); }, "1", 0},
      {"a character no field takes", [](Edit& e) { e.UserType("x"); }, "12", 0},
  };
  for (const Case& c : cases) {
    edit.SetMaxLength(3);
    edit.SetAcceptedCharacters("0123456789");
    edit.SetText("12");
    std::vector<std::string> atRefusal;
    edit.OnRefuse = [&] { atRefusal.push_back(edit.Text()); };
    c.act(edit);
    EXPECT_EQ(edit.Text(), c.text) << c.what;
    EXPECT_EQ(static_cast<int>(atRefusal.size()), c.refusals) << c.what;
    // The text is already "123" at the refusal, so the handler sees what fitted.
    for (const std::string& text : atRefusal) EXPECT_EQ(text, "123") << c.what;
  }
}

// What a key handler types goes where the user's caret or selection is, under MaxLength.
TEST_F(TextControlsTest, TypingAtTheCaretReplacesTheSelectionUnderMaxLength) {
  edit.SetText("abcdef");
  edit.SetMaxLength(7);
  edit.UserSelect(2, 0);
  edit.UserTypeAtCaret("#");
  EXPECT_EQ(edit.Text(), "ab#cdef");
  EXPECT_EQ(edit.CaretPosition(), 3);
  edit.UserTypeAtCaret("#");
  EXPECT_EQ(edit.Text(), "ab#cdef") << "full: refused";
  // Positions 4 and 5 hold "de". Taking them out leaves five of seven, so the character refused
  // just before now fits.
  edit.UserSelect(4, 2);
  EXPECT_EQ(edit.SelectionLength(), 2);
  edit.UserTypeAtCaret("#");
  EXPECT_EQ(edit.Text(), "ab#c#f") << "over the selection, which freed its room";
  EXPECT_EQ(edit.SelectionLength(), 0);
  // Past the end the caret stands at the end; a selection no longer than the rest.
  edit.UserSelect(40, 3);
  EXPECT_EQ(edit.CaretPosition(), 6);
  EXPECT_EQ(edit.SelectionLength(), 0);
  // From 5 only one of the six characters remains, so the length 9 is cut to 1.
  edit.UserSelect(5, 9);
  EXPECT_EQ(edit.SelectionLength(), 1);
}

TEST_F(TextControlsTest, DisabledFieldTakesNoInput) {
  edit.SetEnabled(false);
  edit.UserType("1");
  EXPECT_EQ(edit.Text(), "");
}

TEST_F(TextControlsTest, MemoClearLinesRunsNothing) {
  Memo& memo = form.Add<Memo>("Memo", nullptr, Bounds{}, 1);
  int changes = 0;
  memo.OnChange = [&] { ++changes; };
  memo.SetText("text");
  // ClearLines empties the memo without OnChange; the one change counted is from SetText.
  memo.ClearLines();
  EXPECT_EQ(memo.Text(), "");
  EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace brastel::forms
