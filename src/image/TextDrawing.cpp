#include "image/TextDrawing.h"

#include <algorithm>

#include "image/TextFit.h"
#include "image/TextLayout.h"

namespace brastel {

namespace {

// How far past its window a drawing of Ruby and Sapphire's overrun goes: the console's screen
// is 240 pixels wide, and two lines below the window show that the text runs on. A text of
// thousands of characters or line breaks would otherwise ask for a buffer of gigabytes.
constexpr int kMostDrawnWidth = 256;
constexpr int kLinesPastWindow = 2;

}  // namespace

ScreenDrawing DrawText(const GameFonts& fonts, const TextScreen& screen,
                       std::span<const std::uint8_t> bytes) {
  const TextLayout layout = LayOutText(fonts, screen, bytes);
  const bool cuts = fonts.family != FontFamily::RubySapphire;
  ScreenDrawing drawing;
  drawing.windowWidth = screen.windowWidth;
  drawing.windowHeight = screen.lines * screen.linePitch;

  int width = screen.windowWidth;
  int lines = screen.lines;
  if (!cuts) {
    for (const PlacedGlyph& glyph : layout.glyphs) width = std::max(width, glyph.x + glyph.width);
    width = std::min(width, std::max(kMostDrawnWidth, screen.windowWidth));
    lines =
        std::min(std::max(lines, UsedLines(layout.lineWidths)), screen.lines + kLinesPastWindow);
  }
  PixelBuffer& buffer = drawing.pixels;
  buffer.width = width;
  buffer.height = lines * screen.linePitch;
  buffer.pixels.assign(static_cast<std::size_t>(buffer.width) * buffer.height,
                       GlyphPixel::Background);

  for (const PlacedGlyph& glyph : layout.glyphs) {
    if (glyph.line >= lines) continue;
    const int top = glyph.line * screen.linePitch;
    const int rows = std::min(glyph.font->Place().height, buffer.height - top);
    for (int y = 0; y < rows; ++y) {
      for (int x = 0; x < glyph.width; ++x) {
        const int at = glyph.x + x;
        // A glyph crossing the window's right edge is cut there.
        if (at < 0 || at >= buffer.width) continue;
        const GlyphPixel pixel = glyph.font->Pixel(glyph.id, x, y);
        if (pixel != GlyphPixel::Background) {
          buffer.pixels[static_cast<std::size_t>(top + y) * buffer.width + at] = pixel;
        }
      }
    }
  }
  return drawing;
}

}  // namespace brastel
