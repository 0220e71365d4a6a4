#pragma once
// The games Brastel edits, told apart by the cartridge header, and where their tables lie.

#include <array>
#include <cstdint>
#include <string_view>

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
};

extern const std::array<SupportedGame, 12> SupportedGames;

// The first row whose code matches exactly and whose version condition holds; nullptr when
// no row does.
const SupportedGame* FindSupportedGame(std::string_view code, std::uint8_t version);

}  // namespace brastel
