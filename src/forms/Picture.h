#pragma once
// A picture: a small buffer of pixels that the window logic draws and the Qt layer shows,
// each pixel as a square of Scale() screen pixels. It takes no focus; what it shows is told to
// assistive technology by its accessible name.

#include <cstdint>
#include <vector>

#include "forms/Control.h"

namespace brastel::forms {

class Picture : public Control {
 public:
  Picture(Form& owner, std::string name, Control* parent, Bounds bounds)
      : Control(owner, ControlKind::Picture, std::move(name), parent, bounds, -1) {}

  int PixelWidth() const { return width_; }
  int PixelHeight() const { return height_; }
  // Row after row, 0xRRGGBB.
  const std::vector<std::uint32_t>& Pixels() const { return pixels_; }
  // Replaces the picture; a pixels vector of another size than width * height clears it.
  void SetPixels(int width, int height, std::vector<std::uint32_t> pixels);
  void Clear() { SetPixels(0, 0, {}); }
  // The colour of pixel (x, y); 0 outside the picture.
  std::uint32_t PixelAt(int x, int y) const;

  int Scale() const { return scale_; }
  void SetScale(int value);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
  int scale_ = 1;
};

}  // namespace brastel::forms
