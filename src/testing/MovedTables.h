#pragma once
// What a hack does to make room: a table of the game copied elsewhere, and the words of the
// game's code that hold its address changed to point at the copy.

#include <cstdint>
#include <vector>

#include "image/CodePointers.h"
#include "image/SupportedGames.h"

namespace brastel {

// Copies table, from its first record (the one of move 0 for the tables that have one; for
// the contest-effect descriptions, the table of pointers to them), from where the row keeps it
// in image to `to`, and points the first `words` of the row's words for it at the copy (all of
// them by default). The row must have a map of its code.
void MoveTableTo(std::vector<std::uint8_t>& image, const SupportedGame& game, GameTable table,
                 std::uint32_t to, int words = 3);

// Sets the word of the code at `at` to an image pointer to offset.
void PointWordAt(std::vector<std::uint8_t>& image, std::uint32_t at, std::uint32_t offset);

}  // namespace brastel
