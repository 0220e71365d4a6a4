// The games' measuring rules, against widths worked out by hand on small test fonts.

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "FontTestSupport.h"
#include "image/TextFit.h"
#include "image/TextLayout.h"

namespace brastel {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t A = kA, I = kI, W = kW, Sp = kSpace;

// lineWidths has one entry a line, so comparing it also checks how many lines the bytes make. A
// width is the furthest x a line reaches, not where its last glyph ends: three W and a jump back
// to 2 give 21, though the A drawn there ends at 8.
struct WidthCase {
  const char* rule;
  Bytes bytes;
  std::vector<int> lineWidths;
};

// Emerald's summary: its text starts at x 6, so every width is counted from there.
const TextScreen& EmeraldSummary() {
  return ScreensOf(FontFamily::Emerald, MoveText::Description)[0];
}

// GoogleTest finds this through the argument's namespace, so it must stay beside WidthCase; a
// failing case then prints its rule instead of the struct's raw bytes.
void PrintTo(const WidthCase& c, std::ostream* os) {
  *os << c.rule;
}

class EmeraldWidths : public ::testing::TestWithParam<WidthCase> {};

TEST_P(EmeraldWidths, AreTheGamesOwn) {
  const GameFonts fonts = EmeraldTestFonts();
  EXPECT_EQ(LayOutText(fonts, EmeraldSummary(), GetParam().bytes).lineWidths,
            GetParam().lineWidths);
}

// The case of FC 13 after an A tells two readings of n apart: counted from the start, x rises from
// 6 to 10 and the line measures 16; counted from the window's edge, x would already be at 12 and
// the line would measure 12. Cases are named by index because the rules hold spaces, which test
// names cannot, so a case put in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Rules, EmeraldWidths,
    ::testing::Values(
        WidthCase{"each character adds its width", {A, I, Sp, A}, {19}},
        WidthCase{"0xFE starts the next line at the start x", {A, 0xFE, I, W}, {6, 11}},
        WidthCase{"the text ends at 0xFF", {A, 0xFF, W, W}, {6}},
        WidthCase{"FD xx draws nothing", {0xFD, 0x01, A}, {6}},
        WidthCase{"F9 xx draws glyph 0x100 + xx", {0xF9, 0x05, A}, {15}},
        WidthCase{"FC 0C n draws glyph 0x100 + n", {0xFC, 0x0C, 0x05}, {9}},
        WidthCase{"F8: A is 8 wide", {0xF8, 0x00}, {8}},
        WidthCase{"F8: L is 16 wide", {0xF8, 0x02}, {16}},
        WidthCase{"F8: START is 24 wide", {0xF8, 0x04}, {24}},
        WidthCase{"FA waits: nothing after it is drawn", {A, W, 0xFA, A, 0xFE, A}, {13}},
        WidthCase{"FB waits too", {A, 0xFB, W}, {6}},
        WidthCase{"FC 09 waits too", {A, 0xFC, 0x09, W}, {6}},
        WidthCase{"FC 0D n sets x to n past the start", {A, 0xFC, 0x0D, 0x20, A}, {38}},
        WidthCase{"FC 12 n sets x likewise, also back", {W, W, W, 0xFC, 0x12, 0x02, A}, {21}},
        WidthCase{"FC 11 n adds n", {0xFC, 0x11, 0x04, A}, {10}},
        WidthCase{"FC 13 n raises x to n", {0xFC, 0x13, 0x0A, A}, {16}},
        WidthCase{"FC 13 n leaves a larger x", {A, W, 0xFC, 0x13, 0x05, A}, {19}},
        WidthCase{"FC 13 n counts n from the start, as FC 12 does", {A, 0xFC, 0x13, 0x0A, A}, {16}},
        WidthCase{"FC 14 n makes every glyph at least n wide", {0xFC, 0x14, 0x08, A, I, W}, {24}},
        WidthCase{"FC 06 07 switches to the narrow font", {A, 0xFC, 0x06, 0x07, A}, {11}},
        WidthCase{"FC 01 takes one parameter", {0xFC, 0x01, 0x02, A}, {6}},
        WidthCase{"FC 04 takes three", {0xFC, 0x04, 0x01, 0x02, 0x03, A}, {6}},
        WidthCase{"FC 0B takes two", {0xFC, 0x0B, 0x01, 0x02, A}, {6}},
        WidthCase{"FC 10 takes two", {0xFC, 0x10, 0x01, 0x02, A}, {6}},
        WidthCase{"FC 07 takes none", {0xFC, 0x07, A}, {6}},
        WidthCase{"an undefined FC code draws its own byte", {0xFC, 0x20, A}, {11}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(EmeraldLayout, XIsEightBitsWide) {
  // 36 W from x 6 end at 258: the 37th starts at 258 - 256.
  const GameFonts fonts = EmeraldTestFonts();
  const TextLayout layout = LayOutText(fonts, EmeraldSummary(), Bytes(37, W));
  ASSERT_EQ(layout.glyphs.size(), 37u);
  // A glyph's x counts from the window's edge, unlike lineWidths: 6 + 35 * 7 = 251.
  EXPECT_EQ(layout.glyphs[35].x, 251);
  EXPECT_EQ(layout.glyphs[36].x, 2);
}

class RubyWidths : public ::testing::TestWithParam<WidthCase> {};

TEST_P(RubyWidths, AreTheGamesOwn) {
  const GameFonts fonts = RubyTestFonts();
  const TextScreen& screen = ScreensOf(FontFamily::RubySapphire, MoveText::Description)[0];
  EXPECT_EQ(LayOutText(fonts, screen, GetParam().bytes).lineWidths, GetParam().lineWidths);
}

// Where Emerald stops at FA and FB, the line here runs on. FD 01 is counted at its widest, 7 * 7 =
// 49, and the A after it makes 55. In the last case 0xFF is the parameter of FC 12 and not the end
// of the text, so the A starts at 255 and ends at 261.
INSTANTIATE_TEST_SUITE_P(
    Rules, RubyWidths,
    ::testing::Values(WidthCase{"each character adds its width", {A, I, Sp, A}, {19}},
                      WidthCase{"0xFE starts a new line at x 0", {A, 0xFE, I, W}, {6, 11}},
                      WidthCase{"FD 01 is seven of the widest letter", {0xFD, 0x01, A}, {55}},
                      WidthCase{"other FD names draw nothing here", {0xFD, 0x06, A}, {6}},
                      WidthCase{"FA does not break the line", {A, 0xFA, A}, {12}},
                      WidthCase{"FB does not either", {A, 0xFB, A}, {12}},
                      WidthCase{"FC 11 n pads n pixels", {A, 0xFC, 0x11, 0x03, A}, {15}},
                      WidthCase{"FC 12 n sets x to n", {A, W, 0xFC, 0x12, 0x02, A}, {13}},
                      WidthCase{"FC 13 n pads to n", {A, 0xFC, 0x13, 0x10, A}, {22}},
                      WidthCase{"nothing is cut: x runs past 255", {0xFC, 0x12, 0xFF, A}, {261}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(TextFit, FlagsALineTooWideForOneScreen) {
  // 24 W on line 2: 168 px in the normal font, past the summary's 154; 120 in the narrow
  // font, inside the relearner's 128.
  const GameFonts fonts = EmeraldTestFonts();
  // The short first line shows that a problem names the line at fault, counted from 1.
  Bytes bytes = {A, 0xFE};
  bytes.insert(bytes.end(), 24, W);
  const std::vector<FitProblem> problems = CheckFit(fonts, MoveText::Description, bytes);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0], (FitProblem{ScreenId::Summary, FitProblemKind::TooWide, 2, 168, 154}));

  bytes.insert(bytes.end(), 2, W);  // 130 narrow: past the relearner's 128 too
  const std::vector<FitProblem> both = CheckFit(fonts, MoveText::Description, bytes);
  ASSERT_EQ(both.size(), 2u);
  // The summary's problem, now 26 * 7 = 182 wide, keeps index 0 and the relearner's follows it.
  EXPECT_EQ(both[1], (FitProblem{ScreenId::MoveRelearner, FitProblemKind::TooWide, 2, 130, 128}));
}

TEST(TextFit, FlagsAThirdLine) {
  const GameFonts fonts = EmeraldTestFonts();
  const Bytes bytes = {A, 0xFE, A, 0xFE, A};
  // Passing one screen instead of a kind of text keeps the relearner's findings out of the count.
  const std::vector<FitProblem> problems = CheckFit(fonts, EmeraldSummary(), bytes);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0], (FitProblem{ScreenId::Summary, FitProblemKind::TooManyLines, 3, 3, 2}));
  // An empty line at the end puts nothing on the screen.
  EXPECT_TRUE(CheckFit(fonts, EmeraldSummary(), Bytes{A, 0xFE, A, 0xFE}).empty());
}

TEST(TextFit, NamesFitTheBattleMenuAndTheSummary) {
  // 12 W: 60 in the narrow font (battle menu, 64), 84 in the normal one (summary, 72).
  const GameFonts fonts = EmeraldTestFonts();
  // A screen the text fits adds no entry, so the battle menu is absent from the list.
  const std::vector<FitProblem> problems = CheckFit(fonts, MoveText::Name, Bytes(12, W));
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0], (FitProblem{ScreenId::Summary, FitProblemKind::TooWide, 1, 84, 72}));
}

TEST(TextFit, TheEditorsTextIsMeasuredAsTheGamesBytes) {
  // The # becomes the line break 0xFE, and the bracketed name a single byte, not four characters.
  EXPECT_EQ(GameBytesOf("Ai A#[PK]"), (Bytes{A, I, Sp, A, 0xFE, 0x53}));
  // The text stops at 0xA7, so the W after it is lost too. The escape ends before W because W is
  // no hex digit.
  EXPECT_EQ(GameBytesOf("A\xA7W"), (Bytes{A}));
}

}  // namespace
}  // namespace brastel
