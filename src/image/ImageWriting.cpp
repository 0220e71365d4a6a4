/*
 * Turns edited records into pairs of offset and bytes, and leaves the writing to the caller.
 * Names, battle data, pointers and contest records are placed by index: the table's offset plus
 * the index times the record size. A description goes instead to the offset its move carries.
 * Encoders that return an optional give nothing when there is no place to write, so test the
 * result before using it.
 */
#include "image/ImageWriting.h"

#include "image/ImageLayout.h"
#include "image/RomAccess.h"
#include "text/TokenString.h"

namespace brastel {

namespace {

// Appeal and jam are stored as ten times what the player sees; the low eight bits are kept.
std::uint8_t Tenfold(std::uint8_t value) {
  // The product is an int and the cast keeps it modulo 256: 25 is stored as 250, but 26 makes 260
  // and is stored as 4.
  return static_cast<std::uint8_t>(value * 10);
}

}  // namespace

PlacedBytes EncodeName(const TableOffsets& at, int i, std::string_view name) {
  return {at.NamesOffset + static_cast<std::uint32_t>(kNameSlotSize * i),
          EncodeGameString(name, kNameLength)};
}

PlacedBytes EncodeBattleBytes(const TableOffsets& at, int i, const MoveClass& move) {
  // The list order is the stored byte order, so moving an entry would put values into the wrong
  // fields. The cast keeps the bits of a negative priority: -1 is stored as 0xFF.
  return {at.DataOffset + static_cast<std::uint32_t>(kBattleRecordSize * i),
          {move.effect, move.power, move.type, move.accuracy, move.pp, move.effectAccuracy,
           move.target, static_cast<std::uint8_t>(move.priority), move.flags.Value()}};
}

std::optional<PlacedBytes> EncodeDescription(const MoveClass& move, std::int64_t fileSize) {
  if (move.descOffset < 0) return std::nullopt;
  if (move.room < 0 && move.descOffset >= fileSize) return std::nullopt;
  return PlacedBytes{static_cast<std::uint32_t>(move.descOffset),
                     EncodeGameString(move.description, move.room)};
}

PlacedBytes EncodePointer(const TableOffsets& at, int i, std::uint32_t target) {
  PlacedBytes placed{at.DescPointersOffset + static_cast<std::uint32_t>(kPointerSize * i), {}};
  for (int k = 0; k < kPointerOffsetBytes; ++k) placed.bytes.push_back(ByteOf(target, k));
  return placed;
}

std::optional<PlacedBytes> EncodeContestBytes(const TableOffsets& at, int i,
                                              const MoveClass& move) {
  if (!at.HasContestTables()) return std::nullopt;
  return PlacedBytes{at.ContestDataOffset + static_cast<std::uint32_t>(kContestRecordSize * i),
                     {move.contestEffect, move.contestType}};
}

std::optional<PlacedBytes> EncodeContestEffect(const TableOffsets& at, int e,
                                               const ContestClass& effect, bool appeal, bool jam) {
  if (!at.HasContestTables() || e < 0 || e >= kContestEffectCount || (!appeal && !jam)) {
    return std::nullopt;
  }
  const auto record = at.ContestEffectsOffset +
                      static_cast<std::uint32_t>(kContestEffectRecordSize * e) + kAppealByte;
  // Without appeal the jam byte comes first, so the offset moves on by one. With both, the two
  // bytes are neighbours and go out as one run.
  PlacedBytes placed{appeal ? record : record + 1, {}};
  if (appeal) placed.bytes.push_back(Tenfold(effect.appeal));
  if (jam) placed.bytes.push_back(Tenfold(effect.jam));
  return placed;
}

}  // namespace brastel
