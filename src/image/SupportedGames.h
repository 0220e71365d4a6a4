#pragma once
// The games Brastel edits, told apart by the cartridge header, and where their tables lie.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "image/ByteRange.h"

namespace brastel {

// File offsets of the six tables of one game and revision. A zero contest offset means the
// game has no such table.
struct TableOffsets {
  std::uint32_t NamesOffset = 0;
  std::uint32_t DataOffset = 0;
  std::uint32_t DescPointersOffset = 0;
  std::uint32_t ContestDataOffset = 0;
  std::uint32_t ContestDescsOffset = 0;
  std::uint32_t ContestEffectsOffset = 0;

  bool HasContestTables() const {
    return ContestDataOffset != 0 && ContestDescsOffset != 0 && ContestEffectsOffset != 0;
  }
  friend bool operator==(const TableOffsets&, const TableOffsets&) = default;
};

inline constexpr int kAnyVersion = -1;

struct SupportedGame {
  std::string_view code;  // four characters of the header at 0xAC
  int version;            // the header byte at 0xBC, or kAnyVersion
  std::string_view title;
  TableOffsets offsets;
  // The parts of the image the game leaves unused, in ascending order: its erased space past
  // the end of its data, not the runs of 0xFF inside its sounds and graphics. Empty when no
  // map of this release is known.
  std::span<const ByteRange> freeRegions = {};
};

extern const std::array<SupportedGame, 16> SupportedGames;

// The first row whose code matches exactly and whose version condition holds; nullptr when
// no row does.
const SupportedGame* FindSupportedGame(std::string_view code, std::uint8_t version);

}  // namespace brastel
