#pragma once
// Small fonts built in the test: a width table with a few chosen widths and glyphs set pixel
// by pixel, so that every expected width and pixel can be worked out by hand.

#include <cstdint>
#include <map>
#include <vector>

#include "image/GameFont.h"

namespace brastel {

// Widths of the test fonts: 5 for every id but these.
inline constexpr int kSpace = 0x00, kA = 0xBB, kI = 0xDD, kW = 0xD1;

// A font of place's shape whose widths are 5 but where widths says otherwise; no pixels set.
GameFont TestFont(const FontPlace& place, const std::map<int, int>& widths);

// Emerald-like fonts: normal (space 3, A 6, i 4, W 7, glyph 0x105 9) and narrow (A 5).
GameFonts EmeraldTestFonts();
// Ruby-like font 3: space 3, A 6, i 4, W 7.
GameFonts RubyTestFonts();

}  // namespace brastel
