#pragma once
// Finding free space for a description: a place inside a run of 0xFF bytes (the erased,
// unused space of a cartridge) with a margin of 0xFF on each side, so that a short run of
// 0xFF that belongs to other data (a graphic, a table's padding) is not taken for free.
//
// On the real games sounds and graphics hold long runs of 0xFF too, so for a game whose
// erased space is mapped (SupportedGame::freeRegions) places are taken inside that map only.
// For a game without a map, only a run as long as no graphic holds is taken for free.

#include <cstdint>
#include <optional>
#include <vector>

#include "image/ByteRange.h"
#include "image/RomStreams.h"
#include "image/SupportedGames.h"

namespace brastel {

// Bytes of 0xFF wanted before and after the bytes placed.
inline constexpr std::uint32_t kFreeSpaceMargin = 16;
// Every offset found is a multiple of this.
inline constexpr std::uint32_t kFreeSpaceAlignment = 4;
// For a game without a map of its free space: the shortest run of 0xFF taken for free.
inline constexpr std::uint32_t kLongFfRun = 16 * 1024;

struct FreeSpaceQuery {
  // No offset below this one is found.
  std::uint32_t lowest = 0;
  // How many bytes are to be placed: a text and its terminator.
  std::uint32_t length = 1;
  // When set, the search goes on after the end of the run of 0xFF bytes that holds this
  // offset (the one found last), so that each search finds a place in another run; within a
  // map, a run ends no later than the free region that holds this offset.
  std::optional<std::uint32_t> after;
  // Bytes that are data whatever they hold (the header, the game's tables, descriptions): no
  // place, nor the margins around it, touches them.
  std::vector<ByteRange> taken;
};

// Whether places for game come from its map of free space; otherwise from long runs of 0xFF.
bool HasFreeSpaceMap(const SupportedGame& game);

// The lowest offset p >= query.lowest, a multiple of kFreeSpaceAlignment, such that the
// bytes [p - kFreeSpaceMargin, p + length + kFreeSpaceMargin) are all 0xFF, lie outside
// query.taken, lie in the file below 0x1000000 (so that a pointer's three bytes can hold p and
// the room measured at p holds the bytes placed) and lie in game's free space: inside one of
// its free regions, or, for a game without a map, inside a run of at least kLongFfRun bytes of
// 0xFF (measured below 0x1000000). nullopt when there is none. The file is read in blocks, and
// outside runs of 0xFF only about one byte in length + 2 * kFreeSpaceMargin (in kLongFfRun,
// without a map) is looked at.
std::optional<std::uint32_t> FindFreeSpace(RomInStream& in, const SupportedGame& game,
                                           const FreeSpaceQuery& query);

// Whether every byte of range is 0xFF, in the file below 0x1000000, and in game's free space
// as FindFreeSpace takes it (no margin is asked for). An empty range is no place.
bool LiesInFreeSpace(RomInStream& in, const SupportedGame& game, const ByteRange& range);

}  // namespace brastel
