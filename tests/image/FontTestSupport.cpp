/*
 * Builds fonts in memory with the glyph count and format of a known release's place, but with
 * hand-picked widths and zeroed glyph bytes.
 */
#include "FontTestSupport.h"

namespace brastel {

GameFont TestFont(const FontPlace& place, const std::map<int, int>& widths) {
  std::vector<std::uint8_t> table(static_cast<std::size_t>(place.glyphCount), 5);
  // Ids index the table directly, so each must be below glyphCount: 0x105 needs at least 262
  // glyphs.
  for (const auto& [id, width] : widths)
    table[static_cast<std::size_t>(id)] = static_cast<std::uint8_t>(width);
  std::vector<std::uint8_t> glyphs(static_cast<std::size_t>(place.glyphCount) *
                                   GlyphBytes(place.format));
  return GameFont(place, std::move(table), std::move(glyphs));
}

GameFonts EmeraldTestFonts() {
  // Needs a known place for this release, and one with a second font, since both optionals are
  // dereferenced.
  const GameFontPlaces places = *FontPlacesOf("BPEE", 0);
  return {FontFamily::Emerald,
          TestFont(places.normal, {{kSpace, 3}, {kA, 6}, {kI, 4}, {kW, 7}, {0x105, 9}}),
          TestFont(*places.second, {{kSpace, 3}, {kA, 5}, {kI, 4}, {kW, 5}})};
}

GameFonts RubyTestFonts() {
  const GameFontPlaces places = *FontPlacesOf("AXVE", 0);
  // No second font here, so only normal may be used.
  return {FontFamily::RubySapphire,
          TestFont(places.normal, {{kSpace, 3}, {kA, 6}, {kI, 4}, {kW, 7}}), std::nullopt};
}

}  // namespace brastel
