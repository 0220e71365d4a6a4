#pragma once
// A screen's drawing as the preview shows it: the game's colours inside the window's box, a
// tint where Ruby and Sapphire draw past it, and a line around the box that marks its edge.

#include <cstdint>
#include <vector>

#include "image/TextDrawing.h"

namespace brastel {

inline constexpr std::uint32_t kPreviewBackground = 0xF8F8F8;
inline constexpr std::uint32_t kPreviewForeground = 0x404040;
inline constexpr std::uint32_t kPreviewShadow = 0xC8C8C0;
inline constexpr std::uint32_t kPreviewOutside = 0xD8E0F0;
inline constexpr std::uint32_t kPreviewEdge = 0xE03030;

struct PreviewPixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> rgb;
};

// The drawing one pixel in from every side, the box's edge on the line around it.
PreviewPixels ComposePreview(const ScreenDrawing& drawing);

}  // namespace brastel
