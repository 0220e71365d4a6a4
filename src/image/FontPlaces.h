#pragma once
// Where each English release keeps its fonts, and the shape of their glyphs. File offsets:
//
//   row        normal widths  normal glyphs  second widths      second glyphs
//   BPEE       0x6542E4       0x64C2E4       narrow 0x643EE4    narrow 0x63BEE4
//   BPRE 0     0x207300       0x1FF300       small 0x1EEF00     small 0x1EAF00
//   BPRE 1     0x207370       0x1FF370       small 0x1EEF70     small 0x1EAF70
//   BPGE 0     0x2072DC       0x1FF2DC       small 0x1EEEDC     small 0x1EAEDC
//   BPGE 1     0x20734C       0x1FF34C       small 0x1EEF4C     small 0x1EAF4C
//   AXVE 0     font 3 0x1E6594  0xEA2C44     -                  -
//   AXVE 1, 2  0x1E65AC       0xEA2C44       -                  -
//   AXPE 0     0x1E6524       0xEA2DF0       -                  -
//   AXPE 1, 2  0x1E653C       0xEA2DF0       -                  -
//
// Width tables hold one byte per glyph id. Glyph formats:
//   Emerald, FireRed, LeafGreen (512 widths, ids 0x100 and up reached by F9 xx or FC 0C xx):
//     normal and narrow: 64 bytes a glyph, a 16x16 cell of four 8x8 tiles (top-left,
//     top-right, bottom-left, bottom-right); a tile row is one little-endian u16 at 2 bits a
//     pixel, the high byte holding pixels 0-3, the top bit pair the leftmost pixel.
//     FireRed and LeafGreen's small font: 32 bytes a glyph, an 8x16 cell of two such tiles.
//     Values: 0 background, 1 foreground, 2 shadow, 3 background.
//   Ruby, Sapphire font 3 (254 widths): 64 bytes a glyph, an 8x16 cell of an upper and a lower
//     4-bit tile, the low nibble the left pixel; 0 background, 0xE shadow, 0xF foreground.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "image/TextScreens.h"

namespace brastel {

enum class GlyphFormat { Cell16TwoBit, Cell8TwoBit, Cell8FourBit };

struct FontPlace {
  std::uint32_t widths = 0;
  std::uint32_t glyphs = 0;
  int glyphCount = 0;  // entries of the width table
  GlyphFormat format = GlyphFormat::Cell16TwoBit;
  int height = 0;  // rows the game draws of a glyph
};

int GlyphBytes(GlyphFormat format);
int CellWidth(GlyphFormat format);

struct GameFontPlaces {
  FontFamily family;
  FontPlace normal;
  std::optional<FontPlace> second;
};

// The places of an English release's fonts; nullopt for any other code and version.
std::optional<GameFontPlaces> FontPlacesOf(std::string_view code, std::uint8_t version);

// The English release of the same game as a French code ("BPEF" -> "BPEE"); empty when code
// is not a French release of a supported game.
std::string_view EnglishCounterpart(std::string_view code);

// The bytes of an English release's width table (normal or second font) as the game's build
// holds them: what a French release is searched for, since no map of its fonts is known.
// Empty when no such table is known.
std::span<const std::uint8_t> EnglishWidthTable(FontFamily family, FontKind font);

}  // namespace brastel
