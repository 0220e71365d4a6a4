#pragma once
// The bytes of an image that the game's own tables hold: the six tables and, for each move,
// the span its description was measured in. A description moved into one of these spans
// would share its bytes with what is already there; free space is looked for above them all.

#include <cstdint>

#include "image/ByteRange.h"
#include "image/GameImage.h"

namespace brastel {

// A description's text, its terminator and the 0xFF bytes after them: its offset through its
// measured room and terminator. Empty for a room of -1, which leaves it no byte.
ByteRange DescriptionSpan(const MoveClass& move);

// The lowest-numbered move other than `except` whose description span holds offset; -1 when
// there is none.
int MoveWhoseDescriptionHolds(const MoveTable& moves, std::uint32_t offset, int except);

// One past the last byte of the game's own tables: the highest end of the six tables at
// image.Offsets (the contest-effect descriptions measured through their 48 terminators in the
// file) and of every description span of image.Moves.
std::uint32_t EndOfGameTables(GameImage& image);

}  // namespace brastel
