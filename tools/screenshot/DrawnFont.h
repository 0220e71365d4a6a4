#pragma once
// A game-like font drawn from a font of the system, for pictures of the preview: the box
// glyphs of the test fixtures would show where each character goes, but not what it says.

#include <cstdint>
#include <vector>

#include "image/FontPlaces.h"

namespace brastel::screenshot {

// Writes at place a glyph for every character of the game's table that has one, drawn
// pixelSize pixels high without smoothing, with a shadow to its right and below, and its width.
void WriteDrawnFont(std::vector<std::uint8_t>& image, const FontPlace& place, int pixelSize);

}  // namespace brastel::screenshot
