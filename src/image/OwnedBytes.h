#pragma once
// The bytes of an image that the game's own tables hold: the six tables and, for each move,
// the span its description was measured in. A description moved into one of these spans
// would share its bytes with what is already there; free space is looked for around them.

#include <cstdint>
#include <vector>

#include "image/ByteRange.h"
#include "image/FreeSpace.h"
#include "image/GameImage.h"

namespace brastel {

// A description's text, its terminator and the 0xFF bytes after them: its offset through its
// measured room and terminator. Empty for a room of -1, which leaves it no byte.
ByteRange DescriptionSpan(const MoveClass& move);

// The lowest-numbered move other than `except` whose description span holds offset; -1 when
// there is none.
int MoveWhoseDescriptionHolds(const MoveTable& moves, std::uint32_t offset, int except);

// The cartridge header: the game's entry, logo, title, code and revision.
inline constexpr ByteRange kHeaderRange{0, 0xC0};

// The game's own tables at image.Offsets, as far as they go whatever the file's size: names,
// battle records, description pointers and, for a game with contest tables, the contest
// records (from move 0's), the contest-effect records and their descriptions (measured through
// their 48 terminators in the file). No description may be written into them.
std::vector<ByteRange> GameTableRanges(GameImage& image);

// True when [begin, end) and range share a byte.
inline bool Overlaps(const ByteRange& range, std::uint32_t begin, std::uint32_t end) {
  return begin < range.end && range.begin < end;
}

// Where a search for free space in image, a game of the row game, starts and what it passes
// over. It starts past the game's own tables where the row keeps them (the contest-effect
// descriptions measured through their 48 terminators in the file), and passes over the header,
// the tables where they now lie and every description span of image.Moves: a table a hack
// moved high, or a description placed high, must not hide the free space below it.
FreeSpaceQuery FreeSpaceQueryFor(GameImage& image, const SupportedGame& game);

}  // namespace brastel
