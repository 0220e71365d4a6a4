#pragma once
// A text drawn as one screen of the game draws it, into a small buffer of pixels.

#include <cstdint>
#include <span>
#include <vector>

#include "image/GameFont.h"
#include "image/TextScreens.h"

namespace brastel {

struct PixelBuffer {
  int width = 0;
  int height = 0;
  std::vector<GlyphPixel> pixels;  // row after row

  GlyphPixel At(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height
               ? pixels[static_cast<std::size_t>(y) * width + x]
               : GlyphPixel::Background;
  }
};

struct ScreenDrawing {
  PixelBuffer pixels;
  // The window's box inside the buffer, from its top-left corner. Emerald, FireRed and
  // LeafGreen cut the text at the box; Ruby and Sapphire draw past it, so their buffer may be
  // wider and taller than the box (up to 256 pixels wide, and two lines below it).
  int windowWidth = 0;
  int windowHeight = 0;
};

ScreenDrawing DrawText(const GameFonts& fonts, const TextScreen& screen,
                       std::span<const std::uint8_t> bytes);

}  // namespace brastel
