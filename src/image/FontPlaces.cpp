/*
 * Looks up, in constant tables, where an English release's fonts lie in its image and how their
 * glyphs are stored. FontPlacesOf picks the entry by game code and version byte; for a French
 * code, EnglishCounterpart first gives the English code to look up. GlyphBytes and CellWidth turn
 * an entry's format into the sizes needed to index glyph data.
 */
#include "image/FontPlaces.h"

#include <array>

namespace brastel {

namespace {

constexpr int kLatinGlyphs = 512;
constexpr int kFont3Glyphs = 254;

struct FontRow {
  std::string_view code;
  std::uint8_t version;
  GameFontPlaces places;
};

constexpr FontPlace EmeraldNormal(std::uint32_t widths, std::uint32_t glyphs) {
  return {widths, glyphs, kLatinGlyphs, GlyphFormat::Cell16TwoBit, 15};
}
constexpr FontPlace FireRedNormal(std::uint32_t widths, std::uint32_t glyphs) {
  return {widths, glyphs, kLatinGlyphs, GlyphFormat::Cell16TwoBit, 14};
}
constexpr FontPlace FireRedSmall(std::uint32_t widths, std::uint32_t glyphs) {
  return {widths, glyphs, kLatinGlyphs, GlyphFormat::Cell8TwoBit, 13};
}
constexpr FontPlace Font3(std::uint32_t widths, std::uint32_t glyphs) {
  return {widths, glyphs, kFont3Glyphs, GlyphFormat::Cell8FourBit, 16};
}

// Each glyph block ends where its width table begins, so the widths' offset fixes both: 512 glyphs
// of 64 bytes take 0x8000, and 512 of 32 bytes take 0x4000. For BPRE 0 the normal glyphs start at
// 0x207300 - 0x8000 = 0x1FF300.
constexpr GameFontPlaces FireRed(std::uint32_t normal, std::uint32_t small) {
  return {FontFamily::FireRedLeafGreen, FireRedNormal(normal, normal - 0x8000),
          FireRedSmall(small, small - 0x4000)};
}

// Emerald was released once; its row answers any version byte, as its tables' row does.
const std::array kRows = {
    FontRow{"BPRE", 0, FireRed(0x207300, 0x1EEF00)},
    FontRow{"BPRE", 1, FireRed(0x207370, 0x1EEF70)},
    FontRow{"BPGE", 0, FireRed(0x2072DC, 0x1EEEDC)},
    FontRow{"BPGE", 1, FireRed(0x20734C, 0x1EEF4C)},
    FontRow{"AXVE", 0, {FontFamily::RubySapphire, Font3(0x1E6594, 0xEA2C44), std::nullopt}},
    FontRow{"AXVE", 1, {FontFamily::RubySapphire, Font3(0x1E65AC, 0xEA2C44), std::nullopt}},
    FontRow{"AXVE", 2, {FontFamily::RubySapphire, Font3(0x1E65AC, 0xEA2C44), std::nullopt}},
    FontRow{"AXPE", 0, {FontFamily::RubySapphire, Font3(0x1E6524, 0xEA2DF0), std::nullopt}},
    FontRow{"AXPE", 1, {FontFamily::RubySapphire, Font3(0x1E653C, 0xEA2DF0), std::nullopt}},
    FontRow{"AXPE", 2, {FontFamily::RubySapphire, Font3(0x1E653C, 0xEA2DF0), std::nullopt}},
};

constexpr GameFontPlaces kEmerald{FontFamily::Emerald, EmeraldNormal(0x6542E4, 0x64C2E4),
                                  EmeraldNormal(0x643EE4, 0x63BEE4)};

}  // namespace

int GlyphBytes(GlyphFormat format) {
  // A 16x16 cell at 2 bits and an 8x16 cell at 4 bits both come to 64 bytes; 8x16 at 2 bits is
  // half that.
  return format == GlyphFormat::Cell8TwoBit ? 32 : 64;
}

int CellWidth(GlyphFormat format) {
  return format == GlyphFormat::Cell16TwoBit ? 16 : 8;
}

std::optional<GameFontPlaces> FontPlacesOf(std::string_view code, std::uint8_t version) {
  if (code == "BPEE") return kEmerald;
  for (const FontRow& row : kRows) {
    // The version must match exactly: BPRE with version 2 gives nullopt.
    if (row.code == code && row.version == version) return row.places;
  }
  return std::nullopt;
}

std::string_view EnglishCounterpart(std::string_view code) {
  if (code == "BPEF") return "BPEE";
  if (code == "BPRF") return "BPRE";
  if (code == "BPGF") return "BPGE";
  if (code == "AXVF") return "AXVE";
  if (code == "AXPF") return "AXPE";
  return {};
}

}  // namespace brastel
