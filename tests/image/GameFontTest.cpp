// Reading a game's fonts from its image: where each release keeps them, what is no font, and
// the search for a French release's.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "image/GameFont.h"
#include "testing/FontFixture.h"
#include "testing/MemoryFiles.h"
#include "testing/StandardTestImage.h"

namespace brastel {
namespace {

using Bytes = std::vector<std::uint8_t>;

class GameFontTest : public ::testing::Test {
 protected:
  FontLoading Load(Bytes bytes, std::string_view code, std::uint8_t version) {
    files.Put("image.gba", std::move(bytes));
    in = std::make_unique<RomInStream>();
    in->Open("image.gba", files);
    return LoadGameFonts(*in, code, version);
  }

  MemoryFiles files;
  std::unique_ptr<RomInStream> in;
};

struct SpotCheck {
  std::string_view code;
  std::uint8_t version;
  FontKind font;
  std::array<int, 4> widths;  // space, A, i, W
};

// The widths the games' own fonts give these four characters.
TEST_F(GameFontTest, ReadsEachReleasesFontsWhereItKeepsThem) {
  const SpotCheck checks[] = {
      {"BPEE", 0, FontKind::Normal, {3, 6, 4, 6}}, {"BPEE", 0, FontKind::Second, {3, 5, 4, 5}},
      {"BPRE", 1, FontKind::Normal, {6, 6, 4, 6}}, {"BPGE", 0, FontKind::Second, {5, 5, 4, 5}},
      {"AXVE", 2, FontKind::Normal, {3, 6, 4, 6}}, {"AXPE", 0, FontKind::Normal, {3, 6, 4, 6}},
  };
  for (const SpotCheck& check : checks) {
    SCOPED_TRACE(std::string(check.code) + " " + std::to_string(check.version));
    Bytes bytes = MakeStandardTestImage(check.code, check.version);
    ASSERT_TRUE(WriteFixtureFonts(bytes, check.code, check.version));
    const FontLoading loading = Load(std::move(bytes), check.code, check.version);
    ASSERT_EQ(loading.problem, FontProblem::None);
    const GameFont& font = loading.fonts->Of(check.font);
    EXPECT_EQ((std::array{font.Width(0x00), font.Width(0xBB), font.Width(0xDD), font.Width(0xD1)}),
              check.widths);
  }
}

TEST_F(GameFontTest, TellsWhyTheBytesAreNoFont) {
  const FontPlace normal = FontPlacesOf("BPEE", 0)->normal;
  // The standard test image holds zeros where a font would be.
  EXPECT_EQ(Load(MakeStandardTestImage("BPEE", 0), "BPEE", 0).problem, FontProblem::AllZero);

  Bytes tooWide = MakeStandardTestImage("BPEE", 0);
  WriteFixtureFonts(tooWide, "BPEE", 0);
  tooWide[normal.widths + 0x40] = 17;
  EXPECT_EQ(Load(std::move(tooWide), "BPEE", 0).problem, FontProblem::TooWide);

  Bytes cut = MakeStandardTestImage("BPEE", 0);
  WriteFixtureFonts(cut, "BPEE", 0);
  cut.resize(normal.widths + 100);
  EXPECT_EQ(Load(std::move(cut), "BPEE", 0).problem, FontProblem::CutShort);

  EXPECT_EQ(Load(MakeStandardTestImage("BPRE", 7), "BPRE", 7).problem, FontProblem::NotKnown);
}

TEST_F(GameFontTest, FindsAFrenchReleasesFontsByTheEnglishTables) {
  // The French build's fonts lie elsewhere: put the English tables at other offsets.
  Bytes bytes = MakeStandardTestImage("BPEF", 0);
  FontPlace normal = FontPlacesOf("BPEE", 0)->normal;
  FontPlace narrow = *FontPlacesOf("BPEE", 0)->second;
  normal.widths += 0x1234;
  normal.glyphs += 0x1234;
  narrow.widths -= 0x777;
  narrow.glyphs -= 0x777;
  WriteFixtureFont(bytes, normal, EnglishWidthTable(FontFamily::Emerald, FontKind::Normal));
  WriteFixtureFont(bytes, narrow, EnglishWidthTable(FontFamily::Emerald, FontKind::Second));
  const FontLoading loading = Load(bytes, "BPEF", 0);
  ASSERT_EQ(loading.problem, FontProblem::None);
  EXPECT_EQ(loading.fonts->normal.Place().widths, normal.widths);
  EXPECT_EQ(loading.fonts->normal.Place().glyphs, normal.glyphs);
  EXPECT_EQ(loading.fonts->second->Place().widths, narrow.widths);
  EXPECT_EQ(loading.fonts->second->Place().glyphs, narrow.glyphs);

  // One width changed: the table is not the English one, and no preview is known.
  bytes[normal.widths + 0xBB] = 7;
  EXPECT_EQ(Load(bytes, "BPEF", 0).problem, FontProblem::NotFound);
  EXPECT_EQ(Load(MakeStandardTestImage("BPRF", 0), "BPRF", 0).problem, FontProblem::NotFound);
  // Ruby and Sapphire's French releases: no English table to search for.
  Bytes ruby = MakeStandardTestImage("AXVF", 0);
  WriteFixtureFonts(ruby, "AXVE", 0);
  EXPECT_EQ(Load(std::move(ruby), "AXVF", 0).problem, FontProblem::NotFound);
}

}  // namespace
}  // namespace brastel
