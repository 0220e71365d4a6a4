#pragma once
// Game-like fonts for fixtures: a width table and glyphs written where a game keeps its fonts,
// since the standard test image holds none.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "image/FontPlaces.h"

namespace brastel {

// Sets pixel (x, y) of a glyph's cell of this format to value: 1 foreground, 2 shadow.
void SetGlyphPixel(std::uint8_t* glyph, GlyphFormat format, int x, int y, int value);

// Writes a font at place: widths (the first glyphCount of them, zero past their end), and for
// each glyph wider than 1 a box one pixel narrower than its width, with a shadow.
void WriteFixtureFont(std::vector<std::uint8_t>& image, const FontPlace& place,
                      std::span<const std::uint8_t> widths);

// Writes game-like fonts for the game a header names, where its English release keeps them:
// the English release's own widths for Emerald, FireRed and LeafGreen; for Ruby and Sapphire
// Emerald's first 254, which agree with font 3 at the letters. False when no place is known.
bool WriteFixtureFonts(std::vector<std::uint8_t>& image, std::string_view code,
                       std::uint8_t version);

}  // namespace brastel
