#pragma once
// The properties a scenario reads of a picture: Pixel[X,Y] as six hexadecimal digits
// (RRGGBB), and Size as WIDTHxHEIGHT, in the picture's own pixels.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace brastel::scenario {

// X and Y of a "Pixel[X,Y]" property; nullopt for any other property.
std::optional<std::pair<int, int>> PixelOf(const std::string& property);
std::string ColourText(std::uint32_t rgb);

}  // namespace brastel::scenario
