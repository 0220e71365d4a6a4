/*
 * Works out which bytes of an image are already in use, as half-open ranges. Table ranges come
 * from an offset and a record count, except the contest-effect descriptions, whose end has to be
 * read from the file. Description spans come from the offset and room stored in each move, so they
 * are only as current as image.Moves. FreeSpaceQueryFor joins both kinds into the start and the
 * obstacles of a search.
 */
#include "image/OwnedBytes.h"

#include <algorithm>
#include <cstring>

#include "image/CodePointers.h"
#include "image/ImageLayout.h"
#include "image/RomAccess.h"
#include "text/TokenString.h"

namespace brastel {

namespace {

// One past the terminator of the last of the 48 contest-effect descriptions packed from
// offset; the end of the file when it ends first.
std::uint32_t EndOfContestDescriptions(RomInStream& in, std::uint32_t offset) {
  RoomScanCache blocks;
  std::uint32_t p = offset;
  // The count falls only when a terminator is found, so a text that runs across several blocks is
  // still counted once.
  for (int left = kContestEffectCount; left > 0;) {
    const std::uint8_t* data = nullptr;
    const std::size_t available = blocks.Bytes(in, p, data);
    if (available == 0) break;
    const void* hit = std::memchr(data, Terminator, available);
    if (hit == nullptr) {
      p += static_cast<std::uint32_t>(available);
      continue;
    }
    // The extra one steps over the terminator: with p at 0x100 and the hit at index 5, the next
    // text starts at 0x106.
    p += static_cast<std::uint32_t>(static_cast<const std::uint8_t*>(hit) - data) + 1;
    --left;
  }
  return p;
}

std::uint32_t TableEnd(std::uint32_t offset, int records, int recordSize) {
  return offset + static_cast<std::uint32_t>(records * recordSize);
}

// The tables at offsets, as far as they go whatever the file's size.
std::vector<ByteRange> TableRanges(RomInStream& in, const TableOffsets& offsets,
                                   std::uint32_t contestDescPointersOffset) {
  std::vector<ByteRange> ranges = {
      {offsets.NamesOffset, TableEnd(offsets.NamesOffset, kMoveCount, kNameSlotSize)},
      {offsets.DataOffset, TableEnd(offsets.DataOffset, kMoveCount, kBattleRecordSize)},
      {offsets.DescPointersOffset, TableEnd(offsets.DescPointersOffset, kMoveCount, kPointerSize)},
  };
  // Without contest tables these offsets name nothing, and the scan for terminators must not start
  // from them.
  if (offsets.HasContestTables()) {
    // The table begins with the record of move 0, which the offset skips.
    const std::uint32_t contestStart =
        offsets.ContestDataOffset -
        std::min<std::uint32_t>(offsets.ContestDataOffset, kContestRecordSize);
    // The end is counted from the unreduced offset, so the range covers move 0's record and
    // kMoveCount records after it. The min above keeps the unsigned subtraction from wrapping
    // below zero.
    ranges.push_back(
        {contestStart, TableEnd(offsets.ContestDataOffset, kMoveCount, kContestRecordSize)});
    ranges.push_back(
        {offsets.ContestEffectsOffset,
         TableEnd(offsets.ContestEffectsOffset, kContestEffectCount, kContestEffectRecordSize)});
    ranges.push_back(
        {offsets.ContestDescsOffset, EndOfContestDescriptions(in, offsets.ContestDescsOffset)});
    // Zero stands for no known pointer table; without this test a range at the start of the image
    // would be marked as taken.
    if (contestDescPointersOffset != 0) {
      ranges.push_back(
          {contestDescPointersOffset,
           TableEnd(contestDescPointersOffset, kContestDescPointerCount, kPointerSize)});
    }
  }
  return ranges;
}

}  // namespace

ByteRange DescriptionSpan(const MoveClass& move) {
  const auto begin = static_cast<std::uint32_t>(move.descOffset);
  // A room of 20 gives 21 bytes, a room of -1 gives none. The max keeps a lower room from becoming
  // a huge unsigned length.
  const auto bytes = static_cast<std::uint32_t>(std::max(0, move.room + 1));
  return {begin, begin + bytes};
}

int MoveWhoseDescriptionHolds(const MoveTable& moves, std::uint32_t offset, int except) {
  // Going upwards makes the first hit the lowest index. An except of -1 matches no index, so every
  // move is looked at.
  for (int i = 0; i < kMoveCount; ++i) {
    if (i != except && DescriptionSpan(moves[static_cast<std::size_t>(i)]).Holds(offset)) {
      return i;
    }
  }
  return -1;
}

std::vector<ByteRange> GameTableRanges(GameImage& image) {
  return TableRanges(image.RomIn, image.Offsets, image.ContestDescPointersOffset);
}

FreeSpaceQuery FreeSpaceQueryFor(GameImage& image, const SupportedGame& game) {
  FreeSpaceQuery query;
  const CodePointerMap* map = CodePointersOf(game);
  for (const ByteRange& table : TableRanges(image.RomIn, game.offsets,
                                            map != nullptr ? map->ContestDescPointersOffset : 0)) {
    // Keeps the furthest end: tables ending at 0x1000, 0x3000 and 0x2000 raise lowest to 0x3000.
    // These are the row's offsets, not image.Offsets, so a moved table doesn't push the start up.
    query.lowest = std::max(query.lowest, table.end);
  }
  query.taken = GameTableRanges(image);
  query.taken.push_back(kHeaderRange);
  // A description without a byte of room (one pointing past the end of the file) holds
  // nothing.
  for (const MoveClass& move : image.Moves) {
    const ByteRange span = DescriptionSpan(move);
    if (span.end > span.begin) query.taken.push_back(span);
  }
  return query;
}

}  // namespace brastel
