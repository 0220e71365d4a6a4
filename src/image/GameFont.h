#pragma once
// A game's fonts as its image holds them: a width per glyph id and the glyphs' pixels.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "image/FontPlaces.h"
#include "image/RomStreams.h"
#include "image/TextScreens.h"

namespace brastel {

enum class GlyphPixel : std::uint8_t { Background, Foreground, Shadow };

class GameFont {
 public:
  GameFont(const FontPlace& place, std::vector<std::uint8_t> widths,
           std::vector<std::uint8_t> glyphs);

  const FontPlace& Place() const { return place_; }
  int GlyphCount() const { return place_.glyphCount; }
  // The table's width of glyph id; 0 for an id past the table.
  int Width(int id) const;
  // Pixel (x, y) of glyph id's cell; Background outside the cell or past the table.
  GlyphPixel Pixel(int id, int x, int y) const;

 private:
  FontPlace place_;
  std::vector<std::uint8_t> widths_;
  std::vector<std::uint8_t> glyphs_;
};

struct GameFonts {
  FontFamily family;
  GameFont normal;
  std::optional<GameFont> second;

  // The font a screen draws in; the normal one where the game has no second.
  const GameFont& Of(FontKind kind) const {
    return kind == FontKind::Second && second ? *second : normal;
  }
};

// Why an image shows no preview.
enum class FontProblem {
  None,
  // No place of the fonts is known for this game and revision.
  NotKnown,
  // The file ends before the font's tables do.
  CutShort,
  // The width table reads all zero, as a synthetic image's does.
  AllZero,
  // A width is over 16, more than a glyph's cell holds: the bytes there are no width table.
  TooWide,
  // A French release: the width table of its English release is nowhere in the image.
  NotFound,
};

struct FontLoading {
  std::optional<GameFonts> fonts;
  FontProblem problem = FontProblem::None;
};

// Reads one font at place, checking that its width table looks like one.
FontProblem ReadGameFont(RomInStream& in, const FontPlace& place, std::optional<GameFont>& font);

// The fonts of the image a header names. An English release's are read where its row keeps
// them; a French release's are found by searching the image for its English release's width
// tables, which the French builds are expected to share, the glyphs lying as far before them.
FontLoading LoadGameFonts(RomInStream& in, std::string_view code, std::uint8_t version);

}  // namespace brastel
