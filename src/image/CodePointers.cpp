/*
 * Holds, for each mapped game and version, the places in its code that name the move tables, and
 * converts between the address the code uses and the offset TableOffsets keeps. CodePointersOf
 * picks the map by code and version. PointedOffset and TableOffsetAt undo each other, because both
 * take the skipped record from SkippedRecord. The position of an entry within a map is its
 * GameTable value, so the enum and the maps must keep the same order.
 */
#include "image/CodePointers.h"

#include "image/ImageLayout.h"
#include "image/MoveRecords.h"

namespace brastel {

namespace {

// Columns, by GameTable: names, battle data, description pointers, contest data, contest
// effects, and the table of pointers to the contest-effect descriptions. From the
// decompilations' builds, which are byte for byte the cartridges.
constexpr CodePointerMap kRuby10{{{{{0x2E18C, 0x4A3EC, 0x67500}, 3},
                                   {{0xCA54, 0x10CF4, 0x10F24}, 3},
                                   {{0xA0494, 0x133C00}, 2},
                                   {{0xA0290, 0xA0320, 0xA04C8}, 3},
                                   {{0xA0650, 0xAEB90, 0xAEC80}, 3},
                                   {{0xA04C4, 0xAEC84, 0x133B98}, 3}}},
                                 0x3CADD4};
// From 0x4A3EC on, each word lies 0x20 higher than in kRuby10 (0x4A40C, 0xA04B4); the lower ones,
// 0x2E18C and the battle data's, stay put. The table of pointers moves by 0x1C only, so its offset
// cannot be worked out from the words.
constexpr CodePointerMap kRuby11{{{{{0x2E18C, 0x4A40C, 0x67520}, 3},
                                   {{0xCA54, 0x10CF4, 0x10F24}, 3},
                                   {{0xA04B4, 0x133C20}, 2},
                                   {{0xA02B0, 0xA0340, 0xA04E8}, 3},
                                   {{0xA0670, 0xAEBB0, 0xAECA0}, 3},
                                   {{0xA04E4, 0xAECA4, 0x133BB8}, 3}}},
                                 0x3CADF0};
// Sapphire's code is Ruby's but for the names' third word; its tables lie elsewhere.
constexpr CodePointerMap kSapphire10{{{{{0x2E18C, 0x4A3EC, 0x67504}, 3},
                                       {{0xCA54, 0x10CF4, 0x10F24}, 3},
                                       {{0xA0494, 0x133C00}, 2},
                                       {{0xA0290, 0xA0320, 0xA04C8}, 3},
                                       {{0xA0650, 0xAEB90, 0xAEC80}, 3},
                                       {{0xA04C4, 0xAEC84, 0x133B98}, 3}}},
                                     0x3CAE2C};
// The words move from kSapphire10 as Ruby's do between its versions, but here the table of
// pointers moves by 0x20 as well.
constexpr CodePointerMap kSapphire11{{{{{0x2E18C, 0x4A40C, 0x67524}, 3},
                                       {{0xCA54, 0x10CF4, 0x10F24}, 3},
                                       {{0xA04B4, 0x133C20}, 2},
                                       {{0xA02B0, 0xA0340, 0xA04E8}, 3},
                                       {{0xA0670, 0xAEBB0, 0xAECA0}, 3},
                                       {{0xA04E4, 0xAECA4, 0x133BB8}, 3}}},
                                     0x3CAE4C};
// The count after each list must match it: the description pointers have two words, and a count of
// 2 keeps the zero in the unused third slot out of Words().
constexpr CodePointerMap kEmerald{{{{{0x148, 0x59B14, 0x79B54}, 3},
                                    {{0x1CC, 0x33CE8, 0x3A3F0}, 3},
                                    {{0x1C3EFC, 0x1D2AC8}, 2},
                                    {{0xD85F0, 0xD9B1C, 0xDB318}, 3},
                                    {{0xDB314, 0xDB3F8, 0xDB458}, 3},
                                    {{0xDB4D4, 0x1C3E94, 0x1C3F28}, 3}}},
                                  0x587C50};
// Only the first three tables are listed. The contest entries are zero-filled, so their Words() is
// empty, and the 0 at the end stands for no table of pointers.
constexpr CodePointerMap kFireRed10{
    {{{{0x148, 0x308A4, 0x4EF84}, 3}, {{0x1CC, 0xE3D8, 0x128CC}, 3}, {{0xE5440, 0x137BC8}, 2}}}, 0};
// Against kFireRed10 the words move by 0x14, except 0x148 and 0x1CC, which stay, and the last,
// which moves by 0x78.
constexpr CodePointerMap kFireRed11{
    {{{{0x148, 0x308B8, 0x4EF98}, 3}, {{0x1CC, 0xE3EC, 0x128E0}, 3}, {{0xE5454, 0x137C40}, 2}}}, 0};
// Names and battle data match kFireRed10; both words of the description pointers lie 0x28 lower.
constexpr CodePointerMap kLeafGreen10{
    {{{{0x148, 0x308A4, 0x4EF84}, 3}, {{0x1CC, 0xE3D8, 0x128CC}, 3}, {{0xE5418, 0x137BA0}, 2}}}, 0};
constexpr CodePointerMap kLeafGreen11{
    {{{{0x148, 0x308B8, 0x4EF98}, 3}, {{0x1CC, 0xE3EC, 0x128E0}, 3}, {{0xE542C, 0x137C18}, 2}}}, 0};

// Points at a map with static storage, so what CodePointersOf returns stays valid for the whole
// run and is not the caller's to free.
struct MappedRow {
  std::string_view code;
  int version;
  const CodePointerMap* map;
};

// Ruby and Sapphire 1.1 and 1.2 share their code as they share their tables.
constexpr MappedRow kMappedRows[] = {
    {"AXVE", 0, &kRuby10},
    {"AXVE", 1, &kRuby11},
    {"AXVE", 2, &kRuby11},
    {"AXPE", 0, &kSapphire10},
    {"AXPE", 1, &kSapphire11},
    {"AXPE", 2, &kSapphire11},
    {"BPEE", kAnyVersion, &kEmerald},
    {"BPRE", 0, &kFireRed10},
    {"BPRE", 1, &kFireRed11},
    {"BPGE", 0, &kLeafGreen10},
    {"BPGE", 1, &kLeafGreen11},
};

// The record of move 0 that the offsets of these tables skip.
std::uint32_t SkippedRecord(GameTable table) {
  // A table whose offset in TableOffsets starts at move 1 needs a case here; the others start at
  // their first record and skip nothing.
  switch (table) {
    case GameTable::Names:
      return kNameSlotSize;
    case GameTable::BattleData:
      return kBattleRecordSize;
    case GameTable::ContestData:
      return kContestRecordSize;
    default:
      return 0;
  }
}

}  // namespace

const CodePointerMap* CodePointersOf(const SupportedGame& game) {
  for (const MappedRow& row : kMappedRows) {
    // Versions are compared for equality, so kAnyVersion is no wildcard: the BPEE row matches only
    // a game whose own version is kAnyVersion.
    if (row.code == game.code && row.version == game.version) return row.map;
  }
  return nullptr;
}

std::uint32_t PointedOffset(GameTable table, const TableOffsets& offsets) {
  switch (table) {
    case GameTable::Names:
      // The result is unsigned: an offset smaller than the skipped record would wrap round to a
      // huge one.
      return offsets.NamesOffset - SkippedRecord(table);
    case GameTable::BattleData:
      return offsets.DataOffset - SkippedRecord(table);
    case GameTable::DescPointers:
      return offsets.DescPointersOffset;
    case GameTable::ContestData:
      return offsets.ContestDataOffset - SkippedRecord(table);
    case GameTable::ContestEffects:
      return offsets.ContestEffectsOffset;
    case GameTable::ContestDescriptions:
      // This is the place of the first text, while RecordsSize measures the table of pointers for
      // the same GameTable; the two do not describe one range.
      return offsets.ContestDescsOffset;
  }
  return 0;
}

std::uint32_t TableOffsetAt(GameTable table, std::uint32_t pointed) {
  return pointed + SkippedRecord(table);
}

std::uint32_t RecordsSize(GameTable table) {
  switch (table) {
    case GameTable::Names:
      // Counted from the offset TableOffsets keeps, so the record of move 0 is outside. A range
      // that starts at PointedOffset has to be one record longer to reach the same end.
      return kMoveCount * kNameSlotSize;
    case GameTable::BattleData:
      return kMoveCount * kBattleRecordSize;
    case GameTable::DescPointers:
      return kMoveCount * kPointerSize;
    case GameTable::ContestData:
      return kMoveCount * kContestRecordSize;
    case GameTable::ContestEffects:
      return kContestEffectCount * kContestEffectRecordSize;
    case GameTable::ContestDescriptions:
      return kContestDescPointerCount * kPointerSize;
  }
  return 0;
}

bool HasTable(GameTable table, const TableOffsets& offsets) {
  switch (table) {
    case GameTable::Names:
    case GameTable::BattleData:
    case GameTable::DescPointers:
      return true;
    default:
      // The three contest tables are present or absent together, so one test answers for them all.
      return offsets.HasContestTables();
  }
}

}  // namespace brastel
