/*
 * Turns a screen's glyph pixels into an RGB picture in three passes: a fill with the outside tint,
 * the pixels shifted by one, and the box's edge over them.
 */
#include "window/PreviewPixels.h"

#include <algorithm>

namespace brastel {

PreviewPixels ComposePreview(const ScreenDrawing& drawing) {
  const PixelBuffer& buffer = drawing.pixels;
  PreviewPixels out;
  // The larger of drawing and window, so that text running past the box still shows, plus one
  // pixel on each side for the edge.
  out.width = std::max(buffer.width, drawing.windowWidth) + 2;
  out.height = std::max(buffer.height, drawing.windowHeight) + 2;
  out.rgb.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height),
                 kPreviewOutside);
  const auto at = [&out](int x, int y) -> std::uint32_t& {
    return out.rgb[static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width) +
                   static_cast<std::size_t>(x)];
  };
  for (int y = 0; y < out.height - 2; ++y) {
    for (int x = 0; x < out.width - 2; ++x) {
      const bool inside = x < drawing.windowWidth && y < drawing.windowHeight;
      // When the window is larger than the buffer, this asks for coordinates past the buffer's
      // end.
      const GlyphPixel pixel = buffer.At(x, y);
      std::uint32_t colour = inside ? kPreviewBackground : kPreviewOutside;
      if (pixel == GlyphPixel::Foreground) colour = kPreviewForeground;
      if (pixel == GlyphPixel::Shadow) colour = kPreviewShadow;
      at(x + 1, y + 1) = colour;
    }
  }
  // The edge: the line just outside the box on each side, over whatever runs past it.
  for (int x = 0; x <= drawing.windowWidth + 1; ++x) {
    // With a buffer 150 wide and a window of 144, the right edge stands at x = 145 and covers the
    // drawing's column 144.
    at(x, 0) = kPreviewEdge;
    at(x, drawing.windowHeight + 1) = kPreviewEdge;
  }
  for (int y = 0; y <= drawing.windowHeight + 1; ++y) {
    at(0, y) = kPreviewEdge;
    at(drawing.windowWidth + 1, y) = kPreviewEdge;
  }
  return out;
}

}  // namespace brastel
