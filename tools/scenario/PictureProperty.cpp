/*
 * Parses the Pixel[X,Y] property name and formats a colour, so that both drivers accept the same
 * spelling and give the same text for a pixel.
 */
#include "scenario/PictureProperty.h"

#include <charconv>
#include <cstdio>

namespace brastel::scenario {

// Pixel[12,34] gives {12, 34}. Negative numbers parse too, and no picture size is known here, so
// range checks are left to the caller.
std::optional<std::pair<int, int>> PixelOf(const std::string& property) {
  const std::string prefix = "Pixel[";
  if (!property.starts_with(prefix) || !property.ends_with("]")) return std::nullopt;
  const char* first = property.data() + prefix.size();
  const char* last = property.data() + property.size() - 1;
  int x = -1;
  int y = -1;
  auto [comma, xError] = std::from_chars(first, last, x);
  // The comma == last test must come before the dereference: in Pixel[12] the number runs up to
  // the bracket and no comma follows.
  if (xError != std::errc() || comma == last || *comma != ',') return std::nullopt;
  auto [end, yError] = std::from_chars(comma + 1, last, y);
  if (yError != std::errc() || end != last) return std::nullopt;
  return std::pair{x, y};
}

std::string ColourText(std::uint32_t rgb) {
  char text[8];
  // The mask drops the alpha byte, so 0xFF0A0B0C becomes 0A0B0C. It also limits the output to six
  // digits, which fit the buffer with their terminator.
  std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
  return text;
}

}  // namespace brastel::scenario
