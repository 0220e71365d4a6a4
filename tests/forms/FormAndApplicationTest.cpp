/*
 * Plays the user against forms and controls: calls such as UserClick, UserKey and UserType go in
 * at a control or form, and the handlers set on it note what reached them. Message boxes and file
 * dialogs end in the scripted port, which returns queued answers and records the requests for the
 * test to compare. Both forms are built on one Application, so opening the dialog modally shuts
 * out input to the main form until the dialog closes. ShowModal returns at once here, and the
 * lines after it run while the dialog is still open. The integer conversion is tested first and
 * needs none of this.
 */
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/Application.h"
#include "forms/Form.h"
#include "forms/OpenDialog.h"
#include "testing/ScriptedUserPort.h"

namespace brastel::forms {
namespace {

TEST(StrToIntTest, ConvertsSignedDecimalsAndRejectsTheRest) {
  struct Case {
    const char* text;
    int value;
  };
  // The smallest int is written as a subtraction because 2147483648 does not fit an int, so a
  // minus sign before it would not make an int literal.
  for (const Case& c : {Case{"0", 0}, Case{"007", 7}, Case{"-128", -128}, Case{"+5", 5},
                        Case{"2147483647", 2147483647}, Case{"-2147483648", -2147483647 - 1}}) {
    EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
  }
  // One value past the largest int and one far past it are both refused rather than wrapped, and
  // so are a sign without digits and a space on either side.
  for (const char* bad : {"", "-", "+", "1a", " 1", "1 ", "2147483648", "99999999999999999999"}) {
    try {
      StrToInt(bad);
      // Reached only when StrToInt returns; without it a wrongly accepted string would pass
      // unnoticed.
      ADD_FAILURE() << "accepted '" << bad << "'";
    } catch (const ConvertError& error) {
      EXPECT_EQ(error.what(), "'" + std::string(bad) + "' is not a valid integer value");
    }
  }
}

class FormAndApplicationTest : public ::testing::Test {
 protected:
  // Members are built in the order declared and destroyed in reverse, so port must stay above app,
  // and app above the forms built with it.
  ScriptedUserPort port;
  Application app{port};
  Form main{app, "MainForm"};
  Form dialog{app, "Dialog"};
};

TEST_F(FormAndApplicationTest, AnExceptionEscapingAHandlerIsShownAndTheProgramGoesOn) {
  app.title = "Brastel";
  Button& button = main.Add<Button>("Button", nullptr, Bounds{}, 0);
  button.OnClick = [] { throw std::runtime_error("boom"); };
  button.UserClick();
  // The second click shows that the first exception neither left UserClick nor stopped the button
  // from working.
  button.UserClick();
  ASSERT_EQ(port.shown.size(), 2u);
  EXPECT_EQ(port.shown[0].text, "boom");
  EXPECT_EQ(port.shown[0].caption, "Brastel");
  EXPECT_EQ(port.shown[1].text, "boom");
}

TEST_F(FormAndApplicationTest, RunningOutOfMemoryIsSaidInTheUsersWords) {
  Button& button = main.Add<Button>("Button", nullptr, Bounds{}, 0);
  button.OnClick = [] { throw std::bad_alloc(); };
  button.UserClick();
  app.outOfMemoryText = "Not enough memory.";
  button.UserClick();
  ASSERT_EQ(port.shown.size(), 2u);
  // No text of the application's own is set at the first click, so the exception's is shown. Its
  // wording belongs to the standard library, hence the comparison with a fresh bad_alloc.
  EXPECT_EQ(port.shown[0].text, std::bad_alloc().what());
  EXPECT_EQ(port.shown[1].text, "Not enough memory.");
}

TEST_F(FormAndApplicationTest, AModalFormBlocksInputToTheOthersUntilItCloses) {
  Edit& edit = main.Add<Edit>("Edit", nullptr, Bounds{}, 0);
  Button& ok = dialog.Add<Button>("OK", nullptr, Bounds{}, 0);
  ok.isDefault = true;
  int shows = 0;
  int oks = 0;
  dialog.OnShow = [&] { ++shows; };
  ok.OnClick = [&] { ++oks; };

  dialog.ShowModal();
  EXPECT_EQ(shows, 1);
  edit.UserType("1");
  EXPECT_EQ(edit.Text(), "");
  main.UserKey(kKeyEnter);
  EXPECT_EQ(oks, 0);

  dialog.UserKey(kKeyEnter);
  EXPECT_EQ(oks, 1) << "Enter presses the default button";
  dialog.Close();
  edit.UserType("1");
  EXPECT_EQ(edit.Text(), "1");
}

TEST_F(FormAndApplicationTest, KeyPreviewLetsTheFormStopAKey) {
  Button& ok = dialog.Add<Button>("OK", nullptr, Bounds{}, 0);
  ok.isDefault = true;
  int oks = 0;
  ok.OnClick = [&] { ++oks; };
  dialog.keyPreview = true;
  // The key comes by reference: setting it to 0 ends its journey, so the default button never sees
  // Enter.
  dialog.OnKeyDown = [](int& key) {
    if (key == kKeyEnter) key = 0;
  };
  dialog.UserKey(kKeyEnter);
  EXPECT_EQ(oks, 0);
}

// The form's preview first, then the focused control, then the default button.
TEST_F(FormAndApplicationTest, TheFocusedControlSeesAKeyAfterThePreviewAndMayStopIt) {
  Edit& edit = dialog.Add<Edit>("Edit", nullptr, Bounds{}, 0);
  Edit& other = dialog.Add<Edit>("Other", nullptr, Bounds{}, 1);
  Button& ok = dialog.Add<Button>("OK", nullptr, Bounds{}, 2);
  ok.isDefault = true;
  std::string seen;
  ok.OnClick = [&] { seen += "O"; };
  dialog.keyPreview = true;
  dialog.OnKeyDown = [&](int& key) {
    seen += "P";
    if (key == kKeyEscape) key = 0;
  };
  edit.OnKeyDown = [&](int& key) {
    // A "?" would betray a key other than Enter reaching the field, such as the Escape that the
    // preview has to stop.
    seen += key == kKeyEnter ? "E" : "?";
    key = 0;
  };
  other.OnKeyDown = [&](int&) { seen += "-"; };
  dialog.ShowModal();

  edit.UserFocus();
  dialog.UserKey(kKeyEnter);   // PE: stopped by the field
  dialog.UserKey(kKeyEscape);  // P: stopped by the preview
  other.UserFocus();
  dialog.UserKey(kKeyEnter);  // P-O: the field lets it go on to the button
  edit.UserFocus();
  edit.SetEnabled(false);
  dialog.UserKey(kKeyEnter);  // PO: a disabled field hears nothing
  EXPECT_EQ(seen, "PEPP-OPO");
}

TEST_F(FormAndApplicationTest, EnterPressesTheFocusedButtonElseTheDefaultOne) {
  Edit& edit = dialog.Add<Edit>("Edit", nullptr, Bounds{}, 0);
  Button& ok = dialog.Add<Button>("OK", nullptr, Bounds{}, 1);
  Button& cancel = dialog.Add<Button>("Cancel", nullptr, Bounds{}, 2);
  Label& label = dialog.Add<Label>("Label", nullptr, Bounds{});
  ok.isDefault = true;
  std::string pressed;
  ok.OnClick = [&] { pressed += "O"; };
  cancel.OnClick = [&] { pressed += "C"; };
  dialog.ShowModal();

  dialog.UserKey(kKeyEnter);
  cancel.UserFocus();
  dialog.UserKey(kKeyEnter);
  // What the user works in takes the focus: typing, a click.
  edit.UserType("x");
  EXPECT_EQ(dialog.ActiveControl(), &edit);
  dialog.UserKey(kKeyEnter);
  cancel.UserClick();
  EXPECT_EQ(dialog.ActiveControl(), &cancel);
  dialog.UserKey(kKeyEnter);
  // A label takes no focus; a disabled button cannot be pressed, so Enter falls back.
  label.UserFocus();
  EXPECT_EQ(dialog.ActiveControl(), &cancel);
  cancel.SetEnabled(false);
  dialog.UserKey(kKeyEnter);
  // Enter by Enter: O from the default button, C from the focused one, O again from the edit. Then
  // the click gives C, Enter on the clicked button C, and Enter with that button disabled O.
  EXPECT_EQ(pressed, "OCOCCO");
}

TEST_F(FormAndApplicationTest, IdleRunsOnceAfterEachOutermostUserEvent) {
  app.title = "Brastel";
  Edit& edit = main.Add<Edit>("Edit", nullptr, Bounds{}, 0);
  Button& button = main.Add<Button>("Button", nullptr, Bounds{}, 1);
  std::string seen;
  app.OnIdle = [&] { seen += "[" + edit.Text() + "]"; };
  // A handler that changes the text again runs nested, inside the one event.
  edit.OnChange = [&] {
    // The test for "1" ends the nesting: a change handler run again by SetText finds "12" and does
    // nothing.
    if (edit.Text() == "1") edit.SetText("12");
  };
  button.OnClick = [&] {
    edit.SetText("x");
    throw std::runtime_error("boom");
  };
  edit.UserType("1");
  // Setting text from code is no user event; the exception is shown before idle comes.
  edit.SetText("3");
  button.UserClick();
  // An idle run for the nested change would add a second "[12]", and one for the SetText from code
  // a "[3]". The "x" set before the throw stays.
  EXPECT_EQ(seen, "[12][x]");
  ASSERT_EQ(port.shown.size(), 1u);
  EXPECT_EQ(port.shown[0].text, "boom");
}

TEST_F(FormAndApplicationTest, TheCloseBoxClosesWhenCloseQuerySaysSo) {
  bool allow = false;
  int asked = 0;
  main.OnCloseQuery = [&] {
    ++asked;
    return allow;
  };
  main.Show();
  main.UserClose();
  EXPECT_TRUE(main.Visible());
  // Behind a modal form the close box is not even asked.
  dialog.ShowModal();
  // The query would now agree, so only the modal dialog can be what keeps the main form open; the
  // count staying at 1 shows it was not consulted.
  allow = true;
  main.UserClose();
  EXPECT_TRUE(main.Visible());
  EXPECT_EQ(asked, 1);
  dialog.Close();
  main.UserClose();
  EXPECT_FALSE(main.Visible());
  EXPECT_EQ(asked, 2);
  // Closing from code asks nothing.
  main.Show();
  main.Close();
  EXPECT_EQ(asked, 2);
}

TEST_F(FormAndApplicationTest, ADropGivesTheFormTheFirstFileItTakes) {
  std::vector<std::string> opened;
  main.Show();
  EXPECT_FALSE(main.TakesDrop({"a.gba"})) << "a form without a handler takes nothing";
  main.AcceptsDroppedFile = [](const std::string& path) { return path.ends_with(".gba"); };
  main.OnDropFile = [&](const std::string& path) { opened.push_back(path); };
  EXPECT_FALSE(main.TakesDrop({"notes.txt"}));
  EXPECT_FALSE(main.UserDropFiles({"notes.txt"}));
  EXPECT_TRUE(main.UserDropFiles({"notes.txt", "b.gba", "c.gba"}));
  dialog.ShowModal();
  EXPECT_FALSE(main.TakesDrop({"a.gba"}));
  EXPECT_FALSE(main.UserDropFiles({"a.gba"}));
  // One entry is left of all the calls: "notes.txt" is passed over, "b.gba" is the first match,
  // "c.gba" comes after it, and "a.gba" arrives behind the modal dialog. TakesDrop only answers
  // and opens nothing.
  EXPECT_EQ(opened, std::vector<std::string>{"b.gba"});
}

TEST_F(FormAndApplicationTest, OpenDialogKeepsTheLastChosenFile) {
  OpenDialog open(app);
  open.filter = "Any File (*.*)|*.*";
  // One result for each Execute: a chosen file, then nullopt for a cancelled dialog, which must
  // leave FileName as it was.
  port.files = {std::string("a.gba"), std::nullopt};
  EXPECT_TRUE(open.Execute());
  open.initialDir = "/images";
  EXPECT_FALSE(open.Execute());
  EXPECT_EQ(open.FileName, "a.gba");
  ASSERT_EQ(port.fileDialogs.size(), 2u);
  EXPECT_EQ(port.fileDialogs[0].filter, "Any File (*.*)|*.*");
  EXPECT_EQ(port.fileDialogs[0].initialDirectory, "");
  EXPECT_EQ(port.fileDialogs[1].initialDirectory, "/images");
}

TEST_F(FormAndApplicationTest, YesNoBoxesTakeQueuedAnswersThenTheirDefault) {
  port.answers = {MessageAnswer::Yes};
  EXPECT_EQ(app.MessageBox("q", "c", MessageButtons::YesNo, 1), MessageAnswer::Yes);
  // The queue is empty by now, so the last argument decides: it is the zero-based place of the
  // default button, and 1 is No.
  EXPECT_EQ(app.MessageBox("q", "c", MessageButtons::YesNo, 1), MessageAnswer::No);
  EXPECT_EQ(app.MessageBox("note", "c"), MessageAnswer::Ok);
  EXPECT_EQ(port.shown.size(), 3u);
  port.answers = {MessageAnswer::No};
  // The default here is button 0, Yes, so the No can only have come from the queue.
  EXPECT_EQ(app.MessageBox("q", "c", MessageButtons::YesNoCancel, 0), MessageAnswer::No);
  for (int button : {0, 1, 2}) {
    const MessageAnswer expected[] = {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Cancel};
    EXPECT_EQ(app.MessageBox("q", "c", MessageButtons::YesNoCancel, button), expected[button]);
  }
}

}  // namespace
}  // namespace brastel::forms
