// The picture control: a buffer of pixels the window logic draws, told to the view only when
// it changes.

#include <gtest/gtest.h>

#include "forms/Application.h"
#include "forms/Form.h"
#include "forms/Picture.h"
#include "testing/ScriptedUserPort.h"

namespace brastel::forms {
namespace {

// Counts control notifications only; the menu and form overrides stay empty, so a test's count
// cannot be raised by those.
class CountingObserver : public FormObserver {
 public:
  void ControlChanged(Control&) override { ++changes; }
  void MenuChanged(MenuItem&) override {}
  void FormChanged(Form&) override {}
  int changes = 0;
};

class PictureTest : public ::testing::Test {
 protected:
  // The body runs after all members are built, so adding the picture to the form comes before the
  // observer is attached and each test starts from 0 changes.
  PictureTest() { form.SetObserver(&observer); }
  ScriptedUserPort port;
  Application app{port};
  Form form{app, "Form"};
  CountingObserver observer;
  Picture& picture = form.Add<Picture>("Picture", nullptr, Bounds{0, 0, 40, 20});
};

TEST_F(PictureTest, HoldsItsPixelsRowAfterRow) {
  picture.SetPixels(3, 2, {1, 2, 3, 4, 5, 6});
  EXPECT_EQ(picture.PixelWidth(), 3);
  EXPECT_EQ(picture.PixelHeight(), 2);
  // Column first, then row: (0, 1) is index 1 * 3 + 0 = 3, which holds 4.
  EXPECT_EQ(picture.PixelAt(0, 1), 4u);
  EXPECT_EQ(picture.PixelAt(2, 1), 6u);
  EXPECT_EQ(picture.PixelAt(3, 0), 0u) << "outside the picture";
  EXPECT_EQ(picture.PixelAt(0, -1), 0u);
}

TEST_F(PictureTest, ABufferOfTheWrongSizeClearsIt) {
  picture.SetPixels(2, 2, {1, 2, 3, 4});
  // Three values cannot fill 2 x 2 = 4 pixels, and the earlier valid picture goes too rather than
  // staying on show.
  picture.SetPixels(2, 2, {1, 2, 3});
  EXPECT_EQ(picture.PixelWidth(), 0);
  EXPECT_TRUE(picture.Pixels().empty());
}

TEST_F(PictureTest, OnlyAChangeIsToldToTheView) {
  picture.SetPixels(1, 1, {7});
  EXPECT_EQ(observer.changes, 1);
  picture.SetPixels(1, 1, {7});
  // A new picture already has scale 1, so this changes nothing.
  picture.SetScale(1);
  picture.SetScale(0);
  EXPECT_EQ(observer.changes, 1) << "the same pixels, the same scale, a scale below 1";
  picture.SetScale(3);
  EXPECT_EQ(observer.changes, 2);
  EXPECT_EQ(picture.Scale(), 3);
}

TEST_F(PictureTest, TakesNoFocus) {
  EXPECT_FALSE(picture.TakesFocus());
  picture.UserFocus();
  EXPECT_EQ(form.ActiveControl(), nullptr);
}

}  // namespace
}  // namespace brastel::forms
