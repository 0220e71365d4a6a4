/*
 * Checks where controls end up when the client area of their form is resized, according to the
 * sides they are anchored to. A change of client size passes from the form to its direct children,
 * and from a resized group on to the controls inside it. Expected places are worked out from the
 * designed place and the change since the designed size. The last test also covers the minimum
 * client size and which changes reach the form's observer.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "forms/Application.h"
#include "forms/Form.h"
#include "testing/ScriptedUserPort.h"

namespace brastel::forms {

// Must stay outside the unnamed namespace: gtest finds it by argument-dependent lookup, and
// without it a failed comparison would not show the four numbers readably.
void PrintTo(const Bounds& b, std::ostream* out) {
  *out << "{" << b.left << ", " << b.top << ", " << b.width << ", " << b.height << "}";
}

namespace {

// Remembers which controls and forms told their observer they changed.
class RecordingObserver : public FormObserver {
 public:
  // Names are kept in order and with repeats, so comparing the whole list also catches a control
  // that is reported twice.
  void ControlChanged(Control& control) override { controls.push_back(control.Name()); }
  void MenuChanged(MenuItem&) override {}
  void FormChanged(Form&) override { ++forms; }
  std::vector<std::string> controls;
  int forms = 0;
};

class AnchorsTest : public ::testing::Test {
 protected:
  // The tests add their controls at this size, so the distances to the right and bottom sides are
  // measured in a 200 x 100 client.
  AnchorsTest() { form.SetClientSize(200, 100); }
  ScriptedUserPort port;
  Application app{port};
  Form form{app, "Form"};
};

struct AnchorCase {
  const char* what;
  Anchors anchors;
  // Designed at {20, 10, 50, 30} in a 200 x 100 client, then the client is 260 x 140.
  Bounds grown;
  // ... and then 180 x 80, smaller than designed.
  Bounds shrunk;
};

TEST_F(AnchorsTest, EachSideKeepsItsDistanceWhenAnchored) {
  // Growing adds 60 x 40 and shrinking takes 20 x 20 off the designed size. Anchored right and
  // bottom, the control moves by all of it: 20 + 60 = 80, and 10 - 20 = -10, so a place may be
  // negative. Anchored on opposite sides it stretches: 50 + 60 = 110. With no side anchored it
  // moves by half: 20 + 30 = 50, then 20 - 10 = 10.
  const AnchorCase cases[] = {
      {"left and top (the default)", {}, {20, 10, 50, 30}, {20, 10, 50, 30}},
      {"right and bottom", {false, false, true, true}, {80, 50, 50, 30}, {0, -10, 50, 30}},
      {"all four sides", {true, true, true, true}, {20, 10, 110, 70}, {20, 10, 30, 10}},
      {"left, top and bottom", {true, true, false, true}, {20, 10, 50, 70}, {20, 10, 50, 10}},
      {"no side: the centre keeps its share",
       {false, false, false, false},
       {50, 30, 50, 30},
       {10, 0, 50, 30}},
  };
  for (const AnchorCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedUserPort casePort;
    Application caseApp{casePort};
    Form caseForm{caseApp, "Form"};
    caseForm.SetClientSize(200, 100);
    Control& control = caseForm.Add<Edit>("Edit", nullptr, Bounds{20, 10, 50, 30}, 0);
    control.anchors = c.anchors;
    caseForm.SetClientSize(260, 140);
    EXPECT_EQ(control.Place(), c.grown);
    caseForm.SetClientSize(180, 80);
    EXPECT_EQ(control.Place(), c.shrunk);
    // Going through a larger and a smaller client must leave no drift behind.
    caseForm.SetClientSize(200, 100);
    EXPECT_EQ(control.Place(), control.DesignedPlace()) << "back at the designed size";
  }
}

TEST_F(AnchorsTest, AStretchedParentCarriesItsChildrenAlongAndNoSizeGoesBelowNothing) {
  GroupBox& group = form.Add<GroupBox>("Group", nullptr, Bounds{10, 10, 100, 80}, 0);
  group.anchors = {true, true, true, true};
  Edit& follower = form.Add<Edit>("Follower", &group, Bounds{60, 5, 30, 20}, 0);
  follower.anchors = {false, true, true, false};
  Memo& filler = form.Add<Memo>("Filler", &group, Bounds{5, 30, 90, 40}, 1);
  filler.anchors = {true, true, true, true};

  form.SetClientSize(300, 150);
  // The form grows by 100 x 50 and so does the group. The children follow the group's size, not
  // the form's: the follower moves to 60 + 100 = 160 and the filler widens to 90 + 100 = 190.
  EXPECT_EQ(group.Place(), (Bounds{10, 10, 200, 130}));
  EXPECT_EQ(follower.Place(), (Bounds{160, 5, 30, 20}));
  EXPECT_EQ(filler.Place(), (Bounds{5, 30, 190, 90}));

  form.SetClientSize(50, 20);
  // The client is now 150 x 80 below its designed size, so the group's width would be 100 - 150 =
  // -50 and is held at 0. The filler, 90 wide in a group that lost 100, is held at 0 as well,
  // while left and top stay put.
  EXPECT_EQ(group.Place(), (Bounds{10, 10, 0, 0}));
  EXPECT_EQ(filler.Place(), (Bounds{5, 30, 0, 0}));
}

TEST_F(AnchorsTest, TheClientSizeHoldsAtItsMinimumAndOnlyRealChangesAreReported) {
  Edit& fixed = form.Add<Edit>("Fixed", nullptr, Bounds{1, 1, 10, 10}, 0);
  Edit& stretched = form.Add<Edit>("Stretched", nullptr, Bounds{1, 20, 100, 10}, 1);
  stretched.anchors = {true, true, true, false};
  form.minClientWidth = 150;
  form.minClientHeight = 90;
  RecordingObserver observer;
  // Attached only after the controls and minimums are set up, so that the counts below come from
  // the resizes alone.
  form.SetObserver(&observer);

  form.SetClientSize(120, 60);
  EXPECT_EQ(form.ClientWidth(), 150);
  EXPECT_EQ(form.ClientHeight(), 90);
  // The width falls from 200 to the minimum of 150, not to the 120 asked for, so the control loses
  // 50.
  EXPECT_EQ(stretched.Place().width, 100 - 50);
  EXPECT_EQ(observer.controls, std::vector<std::string>{"Stretched"}) << "the fixed one stays";
  EXPECT_EQ(observer.forms, 1);

  form.SetClientSize(150, 90);
  EXPECT_EQ(observer.forms, 1) << "the same size again changes nothing";
  EXPECT_EQ(fixed.Place(), fixed.DesignedPlace());
}

}  // namespace
}  // namespace brastel::forms
