#pragma once
// Finding free space for a description: a place inside a run of 0xFF bytes (the erased,
// unused space of a cartridge) with a margin of 0xFF on each side, so that a short run of
// 0xFF that belongs to other data (a graphic, a table's padding) is not taken for free.

#include <cstdint>
#include <optional>

#include "image/RomStreams.h"

namespace brastel {

// Bytes of 0xFF wanted before and after the bytes placed.
inline constexpr std::uint32_t kFreeSpaceMargin = 16;
// Every offset found is a multiple of this.
inline constexpr std::uint32_t kFreeSpaceAlignment = 4;

struct FreeSpaceQuery {
  // No offset below this one is found.
  std::uint32_t lowest = 0;
  // How many bytes are to be placed: a text and its terminator.
  std::uint32_t length = 1;
  // When set, the search goes on after the end of the run of 0xFF bytes that holds this
  // offset (the one found last), so that each search finds a place in another run.
  std::optional<std::uint32_t> after;
};

// The lowest offset p >= query.lowest, a multiple of kFreeSpaceAlignment, such that the
// bytes [p - kFreeSpaceMargin, p + length + kFreeSpaceMargin) are all 0xFF and lie in the
// file below 0x1000000 (so that a pointer's three bytes can hold p and the room measured at
// p holds the bytes placed); nullopt when there is none. The file is read in blocks, and
// only about one byte in length + 2 * kFreeSpaceMargin is looked at outside runs of 0xFF.
std::optional<std::uint32_t> FindFreeSpace(RomInStream& in, const FreeSpaceQuery& query);

}  // namespace brastel
