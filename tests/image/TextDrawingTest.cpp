// Drawing a text as a screen draws it: glyph pixels decoded from each format, cut at the
// window's edge or run past it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FontTestSupport.h"
#include "image/TextDrawing.h"

namespace brastel {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The buffer as text, one character a pixel: . background, # foreground, s shadow.
std::string Row(const PixelBuffer& buffer, int y, int from, int to) {
  std::string row;
  for (int x = from; x < to; ++x) {
    const GlyphPixel pixel = buffer.At(x, y);
    row += pixel == GlyphPixel::Foreground ? '#' : pixel == GlyphPixel::Shadow ? 's' : '.';
  }
  return row;
}

// A font whose glyph id has the given bytes, every other glyph empty.
GameFont WithGlyph(const GameFont& font, int id, const Bytes& glyph) {
  std::vector<std::uint8_t> widths;
  for (int g = 0; g < font.GlyphCount(); ++g)
    widths.push_back(static_cast<std::uint8_t>(font.Width(g)));
  const int size = GlyphBytes(font.Place().format);
  std::vector<std::uint8_t> glyphs(static_cast<std::size_t>(font.GlyphCount()) * size);
  std::copy(glyph.begin(), glyph.end(), glyphs.begin() + static_cast<std::ptrdiff_t>(id) * size);
  return GameFont(font.Place(), std::move(widths), std::move(glyphs));
}

TEST(TextDrawing, DecodesEmeraldsTwoBitCells) {
  GameFonts fonts = EmeraldTestFonts();
  // Glyph A (6 wide): row 0 of the top-left tile is the word 0x6C00 (high byte 0x6C: pixels
  // 0-3 are 1, 2, 3, 0); row 1 of the bottom-left tile (cell row 9) is 0x0040 (pixel 4 is 1).
  Bytes glyph(64);
  glyph[1] = 0x6C;
  glyph[32 + 2] = 0x40;
  fonts.normal = WithGlyph(fonts.normal, kA, glyph);
  const ScreenDrawing drawing =
      DrawText(fonts, ScreensOf(FontFamily::Emerald, MoveText::Description)[0], Bytes{kA, kA});
  EXPECT_EQ(drawing.pixels.width, 160);
  EXPECT_EQ(drawing.pixels.height, 32);
  EXPECT_EQ(Row(drawing.pixels, 0, 4, 20), "..#s....#s......");
  EXPECT_EQ(Row(drawing.pixels, 9, 4, 20), "......#.....#...");
}

TEST(TextDrawing, CutsAGlyphAtTheWindowsEdge) {
  GameFonts fonts = EmeraldTestFonts();
  Bytes glyph(64);
  glyph[1] = 0x55;  // pixels 0-3 foreground
  glyph[0] = 0x50;  // pixels 4-5 foreground
  fonts.second = WithGlyph(*fonts.second, kW, glyph);
  // The relearner is 128 wide: W (5 wide) at x 125 is cut after 3 columns; one at 128 not drawn.
  const TextScreen& relearner = ScreensOf(FontFamily::Emerald, MoveText::Description)[1];
  const ScreenDrawing drawing =
      DrawText(fonts, relearner, Bytes{0xFC, 0x0D, 125, kW, 0xFE, 0xFC, 0x0D, 128, kW});
  EXPECT_EQ(drawing.pixels.width, 128);
  EXPECT_EQ(Row(drawing.pixels, 0, 122, 128), "...###");
  EXPECT_EQ(Row(drawing.pixels, 16, 120, 128), "........");
  // A third line lies outside the window and is not drawn.
  const ScreenDrawing three = DrawText(fonts, relearner, Bytes{0xFE, 0xFE, kW});
  EXPECT_EQ(three.pixels.height, 32);
}

TEST(TextDrawing, DecodesFireRedsSmallCells) {
  const GameFontPlaces places = *FontPlacesOf("BPRE", 0);
  GameFonts fonts{FontFamily::FireRedLeafGreen, TestFont(places.normal, {}),
                  TestFont(*places.second, {{kA, 6}})};
  // 32 bytes a glyph: row 0 of the lower tile (cell row 8) is 0x9000: pixels 2, 1, 0, 0.
  Bytes glyph(32);
  glyph[16 + 1] = 0x90;
  fonts.second = WithGlyph(*fonts.second, kA, glyph);
  const TextScreen& battleMenu = ScreensOf(FontFamily::FireRedLeafGreen, MoveText::Name)[0];
  const ScreenDrawing drawing = DrawText(fonts, battleMenu, Bytes{kA});
  EXPECT_EQ(Row(drawing.pixels, 8, 0, 8), "s#......");
}

TEST(TextDrawing, DecodesRubysFourBitCellsAndRunsPastTheFrame) {
  GameFonts fonts = RubyTestFonts();
  // The low nibble is the left pixel: 0xEF is foreground then shadow; only the glyph's 6
  // leftmost columns are drawn, so the pair at columns 6-7 is not.
  Bytes glyph(64);
  glyph[0] = 0xEF;
  glyph[3] = 0xFF;
  glyph[32 + 4] = 0xF0;  // the lower tile, row 1 (cell row 9): column 1
  fonts.normal = WithGlyph(fonts.normal, kA, glyph);
  const TextScreen& screen = ScreensOf(FontFamily::RubySapphire, MoveText::Description)[0];
  Bytes bytes = {kA, 0xFC, 0x12, 141, kA, 0xFE, 0xFE, kA};
  const ScreenDrawing drawing = DrawText(fonts, screen, bytes);
  EXPECT_EQ(Row(drawing.pixels, 0, 0, 8), "#s......");
  EXPECT_EQ(Row(drawing.pixels, 9, 0, 8), ".#......");
  // The A at 141 runs 3 columns past the 144 of the frame, and the third line below it.
  EXPECT_EQ(drawing.windowWidth, 144);
  EXPECT_EQ(drawing.windowHeight, 32);
  EXPECT_EQ(drawing.pixels.width, 147);
  EXPECT_EQ(drawing.pixels.height, 48);
  EXPECT_EQ(Row(drawing.pixels, 0, 140, 147), ".#s....");
  EXPECT_EQ(Row(drawing.pixels, 32, 0, 3), "#s.");
}

TEST(TextDrawing, AnOverrunIsDrawnWithinBounds) {
  // A hostile description of Ruby: thousands of glyphs on one line, then thousands of lines.
  const GameFonts fonts = RubyTestFonts();
  const TextScreen& screen = ScreensOf(FontFamily::RubySapphire, MoveText::Description)[0];
  Bytes bytes(3000, kW);
  bytes.insert(bytes.end(), 3000, 0xFE);
  bytes.push_back(kW);
  const ScreenDrawing drawing = DrawText(fonts, screen, bytes);
  EXPECT_EQ(drawing.pixels.width, 256);
  EXPECT_EQ(drawing.pixels.height, 4 * 16);
}

}  // namespace
}  // namespace brastel
