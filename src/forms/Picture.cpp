/*
 * Keeps a pixel buffer and its dimensions in agreement, and calls Changed only when a setter
 * altered something.
 */
#include "forms/Picture.h"

namespace brastel::forms {

void Picture::SetPixels(int width, int height, std::vector<std::uint32_t> pixels) {
  const bool whole =
      width > 0 && height > 0 &&
      pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  const int newWidth = whole ? width : 0;
  const int newHeight = whole ? height : 0;
  // A buffer of the wrong size becomes the empty 0 by 0 picture, so pixels_ holds exactly width_ *
  // height_ values and PixelAt needs no check beyond the two ranges.
  if (!whole) pixels.clear();
  if (newWidth == width_ && newHeight == height_ && pixels == pixels_) return;
  width_ = newWidth;
  height_ = newHeight;
  pixels_ = std::move(pixels);
  Changed();
}

std::uint32_t Picture::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                 static_cast<std::size_t>(x)];
}

void Picture::SetScale(int value) {
  if (value < 1 || value == scale_) return;
  scale_ = value;
  Changed();
}

}  // namespace brastel::forms
