#include "document/DescriptionPlace.h"

#include "image/FreeSpace.h"
#include "image/ImageLayout.h"
#include "image/ImageLoading.h"
#include "image/OwnedBytes.h"
#include "text/TokenString.h"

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

bool HoldsText(const DescriptionGround& ground, std::uint32_t offset, std::string_view text) {
  const int length = static_cast<int>(text.size()) - BracketOverhead(text);
  const std::vector<std::uint8_t> bytes = EncodeGameString(text, length);
  if (offset + bytes.size() > static_cast<std::uint64_t>(ground.fileSize)) return false;
  std::vector<std::uint8_t> there(bytes.size());
  if (ground.image.RomIn.ReadAt(offset, there.data(), there.size()) != there.size() ||
      there != bytes) {
    return false;
  }
  // The room measured there must be the text's alone: 0xFF bytes after the terminator would
  // be given to the move as room, and a longer text saved later would change them.
  return DescriptionRoom(ground.image.RomIn, offset) == length;
}

bool WritesOverOtherBytes(const DescriptionGround& ground, int i, std::uint32_t offset,
                          const std::string* text) {
  if (DescriptionPlaceAt(ground, i, offset) != DescriptionPlace::OtherBytes) return false;
  return text == nullptr || !HoldsText(ground, offset, *text);
}

}  // namespace brastel
