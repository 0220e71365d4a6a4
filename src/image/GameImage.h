#pragma once
// Everything the editor holds of the open image for the whole run: the streams, the table
// offsets of the game identified last, and the records loaded from it.

#include <cstdint>
#include <string>

#include "image/MoveRecords.h"
#include "image/RomStreams.h"
#include "image/SupportedGames.h"

namespace brastel {

struct GameImage {
  RomInStream RomIn;
  RomOutStream RomOut;
  TableOffsets Offsets;
  // Where the table of pointers to the contest-effect descriptions lies, as the game's code
  // says; 0 when the game has none or its code is not mapped.
  std::uint32_t ContestDescPointersOffset = 0;
  MoveTable Moves;
  ContestEffectTable ContestEffects;
  // One past the last byte of the contest-effect descriptions read last: after the 48th
  // terminator, or where the reading stopped.
  std::uint64_t ContestDescriptionsEnd = 0;
  // The tables read last passed the check of LoadTables.
  bool TablesChecked = false;
};

}  // namespace brastel
