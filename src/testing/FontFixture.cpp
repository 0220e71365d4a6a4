/*
 * Draws synthetic glyphs straight into an image buffer. The code and version select the font
 * places, each font gets its width table and boxes, and the boxes are drawn pixel by pixel in the
 * format's own bit layout. Nothing here resizes the image, so it must already reach past the last
 * glyph.
 */
#include "testing/FontFixture.h"

#include <algorithm>

namespace brastel {

void SetGlyphPixel(std::uint8_t* glyph, GlyphFormat format, int x, int y, int value) {
  if (format == GlyphFormat::Cell8FourBit) {
    // Tiles take 32 bytes, 4 to a row, two pixels to a byte with the even x in the low nibble.
    // Pixel (3, 9) is byte 32 + 4 + 1 = 37, high nibble.
    std::uint8_t& pair = glyph[(y / 8) * 32 + (y % 8) * 4 + x / 2];
    const int nibble = value == 1 ? 0xF : 0xE;
    pair = static_cast<std::uint8_t>(x % 2 == 0 ? (pair & 0xF0) | nibble
                                                : (pair & 0x0F) | nibble << 4);
    return;
  }
  const int tilesAcross = format == GlyphFormat::Cell16TwoBit ? 2 : 1;
  std::uint8_t* row = glyph + ((y / 8) * tilesAcross + x / 8) * 16 + (y % 8) * 2;
  int word = row[0] | row[1] << 8;
  // The leftmost pixel sits in the top two bits: x = 2 gives shift 10.
  const int shift = 14 - 2 * (x % 8);
  word = (word & ~(3 << shift)) | value << shift;
  row[0] = static_cast<std::uint8_t>(word);
  row[1] = static_cast<std::uint8_t>(word >> 8);
}

void WriteFixtureFont(std::vector<std::uint8_t>& image, const FontPlace& place,
                      std::span<const std::uint8_t> widths) {
  const int bytes = GlyphBytes(place.format);
  const int cell = CellWidth(place.format);
  const int bottom = std::min(place.height, 12) - 1;
  for (int id = 0; id < place.glyphCount; ++id) {
    const int width = static_cast<std::size_t>(id) < widths.size() ? widths[id] : 0;
    image[place.widths + id] = static_cast<std::uint8_t>(width);
    std::uint8_t* glyph = image.data() + place.glyphs + static_cast<std::size_t>(id) * bytes;
    std::fill(glyph, glyph + bytes, 0);
    // Width 6 gives right = 4: a box over columns 0 to 4 and its shadow in column 5. Widths 0 and
    // 1 make right negative, leaving the glyph blank.
    const int right = std::min(width, cell) - 2;
    for (int y = 3; y <= bottom && right >= 0; ++y) {
      for (int x = 0; x <= right; ++x) {
        const bool edge = x == 0 || x == right || y == 3 || y == bottom;
        if (edge) SetGlyphPixel(glyph, place.format, x, y, 1);
      }
      if (right + 1 < cell) SetGlyphPixel(glyph, place.format, right + 1, y, 2);
    }
  }
}

bool WriteFixtureFonts(std::vector<std::uint8_t>& image, std::string_view code,
                       std::uint8_t version) {
  const std::optional<GameFontPlaces> places = FontPlacesOf(code, version);
  if (!places) return false;
  if (places->family == FontFamily::RubySapphire) {
    WriteFixtureFont(image, places->normal,
                     EnglishWidthTable(FontFamily::Emerald, FontKind::Normal).first(254));
    return true;
  }
  WriteFixtureFont(image, places->normal, EnglishWidthTable(places->family, FontKind::Normal));
  if (places->second) {
    WriteFixtureFont(image, *places->second, EnglishWidthTable(places->family, FontKind::Second));
  }
  return true;
}

}  // namespace brastel
