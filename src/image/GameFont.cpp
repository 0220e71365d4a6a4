/*
 * Loads a game's fonts from its image and answers questions about glyph widths and pixels.
 * LoadGameFonts settles the places first, from the known rows or, for a French code, by searching
 * for the English width tables. ReadGameFont then reads and checks each font, and only a font that
 * passes becomes a GameFont. A failure at any step returns its problem and no fonts at all.
 */
#include "image/GameFont.h"

#include <algorithm>
#include <array>
#include <span>

#include "image/ByteSearch.h"

namespace brastel {

namespace {

// A glyph's cell is at most 16 pixels wide: a wider width is no width of a font.
constexpr int kMaxGlyphWidth = 16;

// Value 3 is background, just as 0 is.
GlyphPixel TwoBitPixel(int value) {
  if (value == 1) return GlyphPixel::Foreground;
  if (value == 2) return GlyphPixel::Shadow;
  return GlyphPixel::Background;
}

GlyphPixel FourBitPixel(int value) {
  if (value == 0xF) return GlyphPixel::Foreground;
  if (value == 0xE) return GlyphPixel::Shadow;
  return GlyphPixel::Background;
}

}  // namespace

// Pixel indexes the glyph bytes without checking their size, so glyphs must hold glyphCount *
// GlyphBytes(format) bytes, as ReadGameFont makes sure.
GameFont::GameFont(const FontPlace& place, std::vector<std::uint8_t> widths,
                   std::vector<std::uint8_t> glyphs)
    : place_(place), widths_(std::move(widths)), glyphs_(std::move(glyphs)) {}

int GameFont::Width(int id) const {
  return id >= 0 && static_cast<std::size_t>(id) < widths_.size() ? widths_[id] : 0;
}

GlyphPixel GameFont::Pixel(int id, int x, int y) const {
  // These bounds keep the indexing below inside the glyph bytes. All 16 stored rows can be asked
  // for, even where the place's height is less.
  if (id < 0 || id >= place_.glyphCount || x < 0 || y < 0 || y >= 16 ||
      x >= CellWidth(place_.format)) {
    return GlyphPixel::Background;
  }
  const std::size_t glyph = static_cast<std::size_t>(id) * GlyphBytes(place_.format);
  const int row = y % 8;
  switch (place_.format) {
    case GlyphFormat::Cell16TwoBit:
    case GlyphFormat::Cell8TwoBit: {
      const int tilesAcross = place_.format == GlyphFormat::Cell16TwoBit ? 2 : 1;
      // A tile takes 16 bytes, 2 a row. In a 16-pixel cell, x = 9, y = 10 falls in tile 1 * 2 + 1
      // = 3, row 2: byte 3 * 16 + 2 * 2 = 52 of the glyph, and the shift below is 14 - 2 * 1 = 12.
      const std::size_t at = glyph + static_cast<std::size_t>((y / 8) * tilesAcross + x / 8) * 16 +
                             static_cast<std::size_t>(row) * 2;
      const int word = glyphs_[at] | glyphs_[at + 1] << 8;
      return TwoBitPixel(word >> (14 - 2 * (x % 8)) & 3);
    }
    case GlyphFormat::Cell8FourBit: {
      // A tile takes 32 bytes, 4 a row, two pixels a byte: x = 5, y = 10 is byte 32 + 2 * 4 + 2 =
      // 42, high nibble.
      const std::uint8_t pair = glyphs_[glyph + static_cast<std::size_t>(y / 8) * 32 +
                                        static_cast<std::size_t>(row) * 4 + x / 2];
      return FourBitPixel(x % 2 == 0 ? pair & 0xF : pair >> 4);
    }
  }
  return GlyphPixel::Background;
}

// Sets font only when it returns None; on a problem the caller's font stays as it was.
FontProblem ReadGameFont(RomInStream& in, const FontPlace& place, std::optional<GameFont>& font) {
  std::vector<std::uint8_t> widths(static_cast<std::size_t>(place.glyphCount));
  std::vector<std::uint8_t> glyphs(static_cast<std::size_t>(place.glyphCount) *
                                   GlyphBytes(place.format));
  if (in.ReadAt(place.widths, widths.data(), widths.size()) != widths.size() ||
      in.ReadAt(place.glyphs, glyphs.data(), glyphs.size()) != glyphs.size()) {
    return FontProblem::CutShort;
  }
  if (std::ranges::all_of(widths, [](std::uint8_t w) { return w == 0; })) {
    return FontProblem::AllZero;
  }
  if (std::ranges::any_of(widths, [](std::uint8_t w) { return w > kMaxGlyphWidth; })) {
    return FontProblem::TooWide;
  }
  font.emplace(place, std::move(widths), std::move(glyphs));
  return FontProblem::None;
}

namespace {

// The place of a French release's font, from where its English release's width table turned
// up: the glyphs as far before it as in the English build.
std::optional<FontPlace> FrenchPlace(std::optional<std::uint32_t> widths,
                                     const FontPlace& english) {
  // With the glyphs before the widths, a table found too near the start of the file leaves no room
  // for them, and the unsigned subtraction below would wrap around.
  if (!widths || *widths < english.widths - english.glyphs) return std::nullopt;
  FontPlace place = english;
  place.widths = *widths;
  place.glyphs = *widths - (english.widths - english.glyphs);
  return place;
}

}  // namespace

FontLoading LoadGameFonts(RomInStream& in, std::string_view code, std::uint8_t version) {
  const std::string_view english = EnglishCounterpart(code);
  const bool french = !english.empty();
  // A French image's own version is not used: the English row for version 0 gives the glyph format
  // and the distance between the tables, while the offsets come from the search.
  const std::optional<GameFontPlaces> places =
      FontPlacesOf(french ? english : code, french ? 0 : version);
  if (!places) return {std::nullopt, FontProblem::NotKnown};

  std::optional<FontPlace> normalPlace = places->normal;
  std::optional<FontPlace> secondPlace = places->second;
  if (french) {
    // The search reads the whole image up to the tables: both are looked for in one reading.
    const std::array keys = {EnglishWidthTable(places->family, FontKind::Normal),
                             EnglishWidthTable(places->family, FontKind::Second)};
    // Without a second font only the first key is searched for, so found[1] may be read only when
    // places->second is set.
    const std::vector<std::optional<std::uint32_t>> found =
        FindEachKey(in, std::span(keys).first(places->second ? 2 : 1));
    normalPlace = FrenchPlace(found[0], places->normal);
    if (places->second) secondPlace = FrenchPlace(found[1], *places->second);
  }
  if (!normalPlace) return {std::nullopt, FontProblem::NotFound};
  std::optional<GameFont> normal;
  if (const FontProblem problem = ReadGameFont(in, *normalPlace, normal);
      problem != FontProblem::None) {
    return {std::nullopt, problem};
  }
  std::optional<GameFont> second;
  // A game without a second font loads with the normal one alone, but a second font that is listed
  // and fails makes the whole loading fail.
  if (places->second) {
    if (!secondPlace) return {std::nullopt, FontProblem::NotFound};
    if (const FontProblem problem = ReadGameFont(in, *secondPlace, second);
        problem != FontProblem::None) {
      return {std::nullopt, problem};
    }
  }
  return {GameFonts{places->family, std::move(*normal), std::move(second)}, FontProblem::None};
}

}  // namespace brastel
