#pragma once
// Where the games' own code keeps the address of each move table: aligned words of its literal
// pools, each holding an image pointer (0x08000000 + the file offset) to the table's first
// record. The code is the one authority on where the game reads a table, so opening asks it
// before trusting a row.

#include <array>
#include <cstdint>
#include <span>

#include "image/SupportedGames.h"

namespace brastel {

// The tables the code points at, in the order the maps and the notices list them.
enum class GameTable {
  Names,
  BattleData,
  DescPointers,
  ContestData,
  ContestEffects,
  // The 48 contest-effect descriptions, reached through a table of 48 pointers to them.
  ContestDescriptions,
};
inline constexpr int kGameTableCount = 6;

// The table of pointers to the contest-effect descriptions: one pointer for each of the 48
// effects, the first to the first text.
inline constexpr int kContestDescPointerCount = 48;

// Three of the words (fewer when the code holds fewer) that hold one table's address. The code
// holds more (32 to 142 of them); these three come from places far apart, so that a hack that
// changed its pointers has changed them.
struct PointerWords {
  std::array<std::uint32_t, 3> at{};
  int count = 0;
  std::span<const std::uint32_t> Words() const {
    return {at.data(), static_cast<std::size_t>(count)};
  }
};

// For one row: the words per table, by GameTable, and where its table of pointers to the
// contest-effect descriptions lies (0 for a game without contests).
struct CodePointerMap {
  std::array<PointerWords, kGameTableCount> words;
  std::uint32_t ContestDescPointersOffset = 0;
};

// The map of the row's code; nullptr for a row whose code is not mapped (the French ones).
const CodePointerMap* CodePointersOf(const SupportedGame& game);

// Where the code points at a table at offsets: the first record of the table, which for the
// names, the battle data and the contest data is that of move 0, before the one the offsets
// name. For ContestDescriptions, the first text (where the first of its pointers points).
std::uint32_t PointedOffset(GameTable table, const TableOffsets& offsets);
// The offset TableOffsets keeps for a table whose first record the code points at.
std::uint32_t TableOffsetAt(GameTable table, std::uint32_t pointed);

// The bytes Brastel reads of a table, from the offset TableOffsets keeps for it; for the
// contest-effect descriptions, the table of pointers to them.
std::uint32_t RecordsSize(GameTable table);

// Whether the game has this table at all.
bool HasTable(GameTable table, const TableOffsets& offsets);

}  // namespace brastel
