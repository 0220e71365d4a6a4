#pragma once
// Whether the bytes at a row's offsets are the game's move tables, told from their shape:
// the bytes looked at are those opening reads anyway, so the check costs no read of its own.
// Tables of another revision, or of a game whose tables were moved, fail it: their offsets
// then fall on other data, where the shape does not hold for all 354 moves.

#include <cstdint>
#include <span>

namespace brastel {

// Each table is given as the bytes of it that the file holds, from its first: a table cut
// short by the end of the file fails.

// Every one of the 354 name slots holds its 0xFF terminator within its 13 bytes.
bool NameSlotsEnded(std::span<const std::uint8_t> table);

// Every one of the 354 description pointers is an image pointer, 0x08 in its high byte, to an
// offset below fileSize.
bool PointersIntoFile(std::span<const std::uint8_t> table, std::int64_t fileSize);

}  // namespace brastel
