#pragma once
// Where opening reads each table: where the row keeps it, or where the game's own code points
// when a hack moved it; and whether the image can be trusted with a write at all.

#include <cstdint>
#include <optional>
#include <vector>

#include "image/CodePointers.h"
#include "image/RomStreams.h"
#include "image/SupportedGames.h"

namespace brastel {

// What the code says of one table that is not simply where the row keeps it.
enum class TableTrust {
  // Every word points at one other place in the file, and the table passes its check there:
  // it is read and written there.
  Moved,
  // The words point at more than one place.
  WordsDisagree,
  // They point past the end of the file, or at no byte of the cartridge.
  OutsideFile,
  // At the place they point at, the table fails its check.
  FailsCheck,
  // No map of the code is known and no aligned word of the image points at the table. Only
  // a warning: the table may still be where the row keeps it.
  NotPointedAt,
};

struct TableFinding {
  GameTable table = GameTable::Names;
  TableTrust trust = TableTrust::Moved;
  // Moved, FailsCheck, NotPointedAt: the file offset pointed at. OutsideFile: the word of the
  // code, as an address. WordsDisagree: the first two words that differ, in `offset` and
  // `other`.
  std::uint64_t offset = 0;
  std::uint64_t other = 0;
};

// Whether a finding leaves the image read-only.
bool Distrusts(TableTrust trust);

struct TableLocation {
  TableOffsets offsets;
  // Where the table of pointers to the contest-effect descriptions lies; 0 when the game has
  // none or its code is not mapped.
  std::uint32_t ContestDescPointersOffset = 0;
  // One per table the code does not place where the row keeps it, in GameTable order.
  std::vector<TableFinding> findings;
  // Set when the file ends before the end of a table of the row: the size of the file.
  std::optional<std::int64_t> cutShortAt;

  // Nothing stops a write: the file holds the row's tables, and every word of the code agrees.
  bool Trusted() const;
};

// The images of the games are 16 MiB, 32 MiB at most as the cartridge's address space allows:
// a larger file is no Game Boy Advance image, and is refused before anything is read.
inline constexpr std::int64_t kMaxImageSize = std::int64_t{32} << 20;

// The end of the last table of the row at offsets (the contest-effect descriptions, whose end
// only reading them tells, aside).
std::uint64_t EndOfRowTables(const SupportedGame& game);

// Reads the words of the row's code map (a few dozen bytes) and, for a moved table, checks its
// shape where it now lies; for a row without a map, looks through the whole image for a word
// that points at each table.
TableLocation LocateTables(RomInStream& in, const SupportedGame& game);

}  // namespace brastel
