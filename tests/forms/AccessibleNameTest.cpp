/*
 * Pins down how the announced name of a control is put together: from its own caption, from a
 * label tied to it with SetFocusControl, or from a name set on it directly. Captions are cleaned
 * of access-key marks and outer spaces on the way, which SpokenCaption is tested for by itself.
 * The tie between label and control can be read from both ends, LabelledBy and FocusControl, so
 * the tests change it on the label and look at both.
 */
#include <gtest/gtest.h>

#include "forms/Application.h"
#include "forms/Form.h"
#include "testing/ScriptedUserPort.h"

namespace brastel::forms {
namespace {

TEST(SpokenCaptionTest, AccessKeyMarksAndSurroundingSpacesAreNotSpoken) {
  struct Case {
    const char* caption;
    const char* spoken;
  };
  // A doubled mark stands for one real ampersand, while a single one is dropped even at the end,
  // where it marks no letter. A caption of spaces alone is spoken as nothing.
  for (const Case& c : {Case{" Name", "Name"}, Case{"&Open", "Open"}, Case{"E&xit", "Exit"},
                        Case{"Salt && Pepper", "Salt & Pepper"}, Case{"Trailing&", "Trailing"},
                        Case{"  ", ""}, Case{"", ""}, Case{"12 ", "12"}}) {
    EXPECT_EQ(SpokenCaption(c.caption), c.spoken) << '"' << c.caption << '"';
  }
}

class AccessibleNameTest : public ::testing::Test {
 protected:
  // The order of these members matters: app is built on port and form on app, and they are
  // destroyed the other way round.
  ScriptedUserPort port;
  Application app{port};
  Form form{app, "Form"};
  Label& caption = form.Add<Label>("Caption", nullptr, Bounds{});
  Edit& field = form.Add<Edit>("Field", nullptr, Bounds{}, 0);
};

TEST_F(AccessibleNameTest, AFieldIsCalledByTheLabelThatNamesIt) {
  caption.SetCaption(" Power");
  EXPECT_EQ(AnnouncedName(field), "") << "nothing names it yet";
  caption.SetFocusControl(&field);
  EXPECT_EQ(field.LabelledBy(), &caption);
  EXPECT_EQ(AnnouncedName(field), "Power");
  caption.SetCaption(" Pouvoir");
  EXPECT_EQ(AnnouncedName(field), "Pouvoir") << "a new caption is a new name";
  field.SetAccessibleName("Base power");
  EXPECT_EQ(AnnouncedName(field), "Base power") << "its own name wins";
}

TEST_F(AccessibleNameTest, AFigureIsAnnouncedAfterTheCaptionThatExplainsIt) {
  Label& figure = form.Add<Label>("Figure", nullptr, Bounds{});
  caption.SetCaption("Characters Left:");
  caption.SetFocusControl(&figure);
  EXPECT_EQ(AnnouncedName(figure), "Characters Left:") << "no figure yet";
  figure.SetCaption("12 ");
  // A label named by another label is spoken with both texts, joined by one space: "Characters
  // Left:" and the trimmed "12". While the figure is empty, no space trails.
  EXPECT_EQ(AnnouncedName(figure), "Characters Left: 12");
  EXPECT_EQ(AnnouncedName(caption), "Characters Left:") << "the caption keeps its own name";
}

TEST_F(AccessibleNameTest, ButtonsAndCheckBoxesAreCalledByTheirOwnCaptions) {
  Button& button = form.Add<Button>("Button", nullptr, Bounds{}, 1);
  button.SetCaption("&Repoint");
  CheckBox& box = form.Add<CheckBox>("Box", nullptr, Bounds{}, 2);
  box.SetCaption("Makes Contact");
  EXPECT_EQ(AnnouncedName(button), "Repoint");
  EXPECT_EQ(AnnouncedName(box), "Makes Contact");
}

TEST_F(AccessibleNameTest, ALabelNamesOneControlAtATimeAndForgetsOneThatIsGone) {
  Edit& other = form.Add<Edit>("Other", nullptr, Bounds{}, 1);
  caption.SetCaption(" Jam");
  caption.SetFocusControl(&field);
  // Moving the tie must also clear the field's end of it, or the field would go on being announced
  // as "Jam".
  caption.SetFocusControl(&other);
  EXPECT_EQ(field.LabelledBy(), nullptr);
  EXPECT_EQ(AnnouncedName(field), "");
  EXPECT_EQ(AnnouncedName(other), "Jam");

  // A second label taking the same control leaves the first one naming nothing.
  Label& second = form.Add<Label>("Second", nullptr, Bounds{});
  second.SetCaption(" Appeal");
  second.SetFocusControl(&other);
  EXPECT_EQ(caption.FocusControl(), nullptr);
  EXPECT_EQ(AnnouncedName(other), "Appeal");

  {
    // The label outlives this form, so the dying control has to clear the label's pointer.
    // Otherwise FocusControl would return an address that no longer holds a control.
    Application scratchApp{port};
    Form scratch{scratchApp, "Scratch"};
    Edit& gone = scratch.Add<Edit>("Gone", nullptr, Bounds{}, 0);
    caption.SetFocusControl(&gone);
  }
  EXPECT_EQ(caption.FocusControl(), nullptr) << "the control went away with its form";
}

}  // namespace
}  // namespace brastel::forms
