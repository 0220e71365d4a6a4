#include <gtest/gtest.h>

#include <stdexcept>

#include "forms/Application.h"
#include "forms/Form.h"
#include "forms/OpenDialog.h"
#include "forms/ScriptedUserPort.h"

namespace brastel::forms {
namespace {

TEST(StrToIntTest, ConvertsSignedDecimalsAndRejectsTheRest) {
  struct Case {
    const char* text;
    int value;
  };
  for (const Case& c : {Case{"0", 0}, Case{"007", 7}, Case{"-128", -128}, Case{"+5", 5},
                        Case{"2147483647", 2147483647}, Case{"-2147483648", -2147483647 - 1}}) {
    EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
  }
  for (const char* bad : {"", "-", "+", "1a", " 1", "1 ", "2147483648", "99999999999999999999"}) {
    try {
      StrToInt(bad);
      ADD_FAILURE() << "accepted '" << bad << "'";
    } catch (const ConvertError& error) {
      EXPECT_EQ(error.what(), "'" + std::string(bad) + "' is not a valid integer value");
    }
  }
}

class FormAndApplicationTest : public ::testing::Test {
 protected:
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
  button.UserClick();
  ASSERT_EQ(port.shown.size(), 2u);
  EXPECT_EQ(port.shown[0].text, "boom");
  EXPECT_EQ(port.shown[0].caption, "Brastel");
  EXPECT_EQ(port.shown[1].text, "boom");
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
  dialog.OnKeyDown = [](int& key) {
    if (key == kKeyEnter) key = 0;
  };
  dialog.UserKey(kKeyEnter);
  EXPECT_EQ(oks, 0);
}

TEST_F(FormAndApplicationTest, OpenDialogKeepsTheLastChosenFile) {
  OpenDialog open(app);
  open.filter = "Any File (*.*)|*.*";
  port.files = {std::string("a.gba"), std::nullopt};
  EXPECT_TRUE(open.Execute());
  EXPECT_FALSE(open.Execute());
  EXPECT_EQ(open.FileName, "a.gba");
  ASSERT_EQ(port.fileDialogs.size(), 2u);
  EXPECT_EQ(port.fileDialogs[0].filter, "Any File (*.*)|*.*");
}

TEST_F(FormAndApplicationTest, YesNoBoxesTakeQueuedAnswersThenTheirDefault) {
  port.answers = {MessageAnswer::Yes};
  EXPECT_EQ(app.MessageBox("q", "c", MessageButtons::YesNo, 1), MessageAnswer::Yes);
  EXPECT_EQ(app.MessageBox("q", "c", MessageButtons::YesNo, 1), MessageAnswer::No);
  EXPECT_EQ(app.MessageBox("note", "c"), MessageAnswer::Ok);
  EXPECT_EQ(port.shown.size(), 3u);
}

}  // namespace
}  // namespace brastel::forms
