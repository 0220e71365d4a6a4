/*
 * Drives combo boxes, list boxes and menu items along two paths: calls the program makes, such as
 * SetItemIndex and SetChecked, and calls that stand for the user, such as UserPick, UserSelect and
 * UserClick. Handlers are lambdas that count or record their runs, so a test can tell a silent
 * change of state from one that reports. The combo box tests also follow who owns the shown items
 * and what becomes of the selected row when they change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/Application.h"
#include "forms/Form.h"
#include "testing/ScriptedUserPort.h"

namespace brastel::forms {
namespace {

class ListAndMenuTest : public ::testing::Test {
 protected:
  // Members are built in this order and destroyed in reverse: app is made from port and form from
  // app, so the order must stay.
  ScriptedUserPort port;
  Application app{port};
  Form form{app, "Form"};
};

TEST_F(ListAndMenuTest, ComboBoxRunsOnChangeOnlyOnAUserPick) {
  ComboBox& combo = form.Add<ComboBox>("Combo", nullptr, Bounds{}, 0);
  int changes = 0;
  combo.OnChange = [&] { ++changes; };
  for (const char* item : {"a", "b", "c"}) combo.AddItem(item);

  combo.SetItemIndex(2);
  EXPECT_EQ(changes, 0);
  // Row 1 differs from the row 2 set above, so the pick is a real change and the count goes from 0
  // to 1.
  combo.UserPick(1);
  EXPECT_EQ(combo.ItemIndex(), 1);
  EXPECT_EQ(changes, 1);
  combo.UserPick(7);
  EXPECT_EQ(combo.ItemIndex(), 1) << "no such item: nothing happens";
  EXPECT_EQ(changes, 1);
}

TEST_F(ListAndMenuTest, AnIndexOutsideTheItemsLeavesNoSelection) {
  ComboBox& combo = form.Add<ComboBox>("Combo", nullptr, Bounds{}, 0);
  combo.AddItem("only");
  for (int index : {-1, 1, 255}) {
    // Selects the only row first, so that the -1 comes from the bad index and is not left over
    // from the pass before.
    combo.SetItemIndex(0);
    combo.SetItemIndex(index);
    EXPECT_EQ(combo.ItemIndex(), -1) << index;
  }
  combo.SetItemIndex(0);
  combo.ClearItems();
  EXPECT_EQ(combo.ItemIndex(), -1);
}

// A list the program keeps for good is shown as it stands; changing the items afterwards
// changes the control's own copy, never the list.
TEST_F(ListAndMenuTest, AFixedListIsShownWithoutACopyAndCopiedBeforeAChange) {
  using Items = std::vector<std::string>;
  const Items names = {"a", "b"};
  const Items one = {"x"};
  ComboBox& combo = form.Add<ComboBox>("Combo", nullptr, Bounds{}, 0);
  combo.SetFixedItems(names);
  // Compares addresses, not contents: equal strings in a copy would not pass.
  EXPECT_EQ(&combo.Items(), &names);
  combo.SetItemIndex(1);

  combo.AddItem("c");
  EXPECT_EQ(combo.Items(), (Items{"a", "b", "c"}));
  EXPECT_EQ(names, (Items{"a", "b"}));
  EXPECT_EQ(combo.ItemIndex(), 1);

  combo.SetFixedItems(names);
  EXPECT_EQ(combo.Items(), names);
  EXPECT_EQ(combo.ItemIndex(), 1) << "the row is still there";
  combo.SetFixedItems(one);
  EXPECT_EQ(combo.Items(), one);
  EXPECT_EQ(combo.ItemIndex(), -1) << "the row is gone";

  // The contents equal names, but the address differs: SetItems gives the control its own list.
  combo.SetItems({"a", "b"});
  EXPECT_EQ(combo.Items(), names);
  EXPECT_NE(&combo.Items(), &names);
  combo.SetFixedItems(one);
  combo.ClearItems();
  EXPECT_EQ(combo.ItemCount(), 0);
  EXPECT_EQ(one, (Items{"x"}));
}

TEST_F(ListAndMenuTest, ListBoxRunsOnClickOnlyOnAUserSelection) {
  ListBox& list = form.Add<ListBox>("List", nullptr, Bounds{}, 0);
  int clicks = 0;
  list.OnClick = [&] { ++clicks; };
  list.UserSelect(0);
  EXPECT_EQ(clicks, 0) << "an empty list reports no click";
  list.AddItem("row");
  list.SetItemIndex(0);
  EXPECT_EQ(clicks, 0);
  // Row 0 is already selected, yet the user's selection still counts as a click.
  list.UserSelect(0);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ListAndMenuTest, RadioItemsOfOneGroupExcludeEachOther) {
  MenuItem& language = form.Menu().AddChild("Language1");
  MenuItem& english = language.AddChild("English1");
  MenuItem& french = language.AddChild("Francais1");
  MenuItem& plain = language.AddChild("Plain1");
  english.radioItem = french.radioItem = true;
  plain.SetChecked(true);

  english.SetChecked(true);
  french.SetChecked(true);
  EXPECT_FALSE(english.Checked());
  EXPECT_TRUE(french.Checked());
  EXPECT_TRUE(plain.Checked()) << "not a radio item";
}

TEST_F(ListAndMenuTest, AClickOrShortcutReachesOnlyAnEnabledItemUnderEnabledMenus) {
  MenuItem& tools = form.Menu().AddChild("Tools1");
  MenuItem& macros = tools.AddChild("Macros1");
  MenuItem& upper = macros.AddChild("Uppercase1");
  upper.shortcut = "Ctrl+U";
  int clicks = 0;
  upper.OnClick = [&] { ++clicks; };

  // Only the menu above is disabled; upper itself stays enabled, so its parents must be looked at
  // too.
  macros.SetEnabled(false);
  upper.UserClick();
  // True although no handler runs: a shortcut that belongs to a disabled item is still found,
  // while the unknown Ctrl+K below gives false.
  EXPECT_TRUE(form.UserShortcut("Ctrl+U"));
  EXPECT_EQ(clicks, 0);

  macros.SetEnabled(true);
  upper.UserClick();
  form.UserShortcut("Ctrl+U");
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(form.UserShortcut("Ctrl+K"));
  EXPECT_EQ(form.FindMenuItem("Uppercase1"), &upper);

  // A hidden item, or one in a hidden menu, is out of reach as well.
  macros.SetVisible(false);
  upper.UserClick();
  macros.SetVisible(true);
  upper.SetVisible(false);
  form.UserShortcut("Ctrl+U");
  // Still the one click and one shortcut from before.
  EXPECT_EQ(clicks, 2);
}

TEST_F(ListAndMenuTest, AnAutoCheckItemTurnsOverBeforeItsHandlerRuns) {
  MenuItem& ask = form.Menu().AddChild("Options1").AddChild("Ask1");
  ask.autoCheck = true;
  std::vector<bool> seen;
  ask.OnClick = [&] { seen.push_back(ask.Checked()); };
  ask.UserClick();
  ask.UserClick();
  ask.SetChecked(true);
  // Two clicks turn false to true and back, and SetChecked adds no third entry.
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  ask.SetEnabled(false);
  ask.UserClick();
  EXPECT_TRUE(ask.Checked());
}

}  // namespace
}  // namespace brastel::forms
