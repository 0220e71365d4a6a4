#include "document/DescriptionPlace.h"

#include "image/FreeSpace.h"
#include "image/ImageLayout.h"
#include "image/OwnedBytes.h"

namespace brastel {

DescriptionPlace DescriptionPlaceAt(const DescriptionGround& ground, int i, std::uint32_t offset) {
  if (offset >= ground.fileSize) return DescriptionPlace::PastEnd;
  if (kHeaderRange.Holds(offset)) return DescriptionPlace::Header;
  for (const ByteRange& table : ground.tables) {
    if (table.Holds(offset)) return DescriptionPlace::GameTables;
  }
  for (int j = 0; j < kMoveCount; ++j) {
    const MoveClass& move = ground.image.Moves[static_cast<std::size_t>(j)];
    if (move.room >= 0 && move.descOffset == static_cast<std::int64_t>(offset)) {
      return j == i ? DescriptionPlace::OwnDescription : DescriptionPlace::DescriptionStart;
    }
  }
  // Free space as Find Free Space offers it: a run of 0xFF inside the game's known free
  // regions (or a long one, for a game without a map), not a short run that belongs to a
  // sound sample or a graphic.
  return LiesInFreeSpace(ground.image.RomIn, ground.game, ByteRange{offset, offset + 1})
             ? DescriptionPlace::FreeSpace
             : DescriptionPlace::OtherBytes;
}

}  // namespace brastel
