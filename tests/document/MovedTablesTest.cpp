// An image whose tables a hack moved, and the game's pointers to them changed: every edit goes
// where the game now reads, and only there; undo puts it back; the write rules keep the tables
// where they now lie. With one pointer left behind, nothing is written at all.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "document/ImageDocument.h"
#include "image/ByteRange.h"
#include "image/CodePointers.h"
#include "image/ImageLayout.h"
#include "testing/MemoryFiles.h"
#include "testing/MovedTables.h"
#include "testing/StandardTestImage.h"

namespace brastel {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr const char* kPath = "hack.gba";

// Where the hack put each table: in Emerald's free space, filled with 0xFF as on a cartridge.
struct Place {
  GameTable table;
  std::uint32_t to;
};
constexpr Place kMoved[] = {{GameTable::Names, 0xE40000},
                            {GameTable::BattleData, 0xE50000},
                            {GameTable::DescPointers, 0xE60000},
                            {GameTable::ContestData, 0xE70000},
                            {GameTable::ContestEffects, 0xE80000}};

const SupportedGame& Emerald() {
  return *FindSupportedGame("BPEE", 0);
}

ByteRange MovedRange(GameTable table) {
  for (const Place& place : kMoved) {
    if (place.table == table)
      return {place.to, place.to + TableOffsetAt(table, 0) + RecordsSize(table)};
  }
  return {};
}

Bytes HackedImage(int wordsOfTheLast = 3) {
  Bytes bytes = MakeStandardTestImage("BPEE", 0);
  std::fill(bytes.begin() + 0xE3CF64, bytes.end(), 0xFF);
  for (const Place& place : kMoved) {
    const bool last = &place == &kMoved[std::size(kMoved) - 1];
    MoveTableTo(bytes, Emerald(), place.table, place.to, last ? wordsOfTheLast : 3);
  }
  return bytes;
}

class MovedTablesTest : public ::testing::Test {
 protected:
  void Open(const Bytes& bytes) {
    files.Put(kPath, bytes);
    ASSERT_NE(document.Open(kPath).game, nullptr);
  }
  const Bytes& File() { return *files.Find(kPath); }

  // The offsets of the bytes that differ between before and the file now.
  std::vector<std::uint32_t> Changed(const Bytes& before) {
    std::vector<std::uint32_t> changed;
    for (std::uint32_t k = 0; k < before.size(); ++k) {
      if (before[k] != File()[k]) changed.push_back(k);
    }
    return changed;
  }

  MemoryFiles files;
  ImageDocument document{files};
};

TEST_F(MovedTablesTest, EveryEditLandsWhereTheGameNowReadsAndUndoPutsItBack) {
  Open(HackedImage());
  ASSERT_FALSE(document.IsReadOnly());
  struct Edit {
    const char* what;
    GameTable table;
    std::function<void(MoveClass&, ContestClass&)> change;
  };
  const Edit edits[] = {
      {"power", GameTable::BattleData, [](MoveClass& m, ContestClass&) { m.power = 90; }},
      {"name", GameTable::Names, [](MoveClass& m, ContestClass&) { m.name = "HACKED"; }},
      {"contest type", GameTable::ContestData,
       [](MoveClass& m, ContestClass&) { m.contestType = 2; }},
      {"appeal", GameTable::ContestEffects, [](MoveClass&, ContestClass& e) { e.appeal = 4; }},
  };
  for (const Edit& edit : edits) {
    const Bytes before = File();
    MoveClass move = document.Moves()[4];
    ContestClass effect = document.ContestEffects()[move.contestEffect];
    edit.change(move, effect);
    ASSERT_EQ(document.SaveMove(4, move, &effect), WriteOutcome::Written) << edit.what;
    const std::vector<std::uint32_t> changed = Changed(before);
    ASSERT_FALSE(changed.empty()) << edit.what;
    const ByteRange range = MovedRange(edit.table);
    EXPECT_TRUE(std::all_of(changed.begin(), changed.end(),
                            [&](std::uint32_t k) { return range.Holds(k); }))
        << edit.what << " wrote at 0x" << std::hex << changed.front();
    ASSERT_EQ(document.Undo(), WriteOutcome::Written) << edit.what;
    EXPECT_EQ(File(), before) << edit.what;
  }

  // A repoint writes the moved description pointer.
  const Bytes before = File();
  const std::uint32_t other = static_cast<std::uint32_t>(document.Moves()[7].descOffset);
  ASSERT_EQ(document.Repoint(4, other), WriteOutcome::Written);
  const std::vector<std::uint32_t> changed = Changed(before);
  ASSERT_FALSE(changed.empty());
  EXPECT_TRUE(MovedRange(GameTable::DescPointers).Holds(changed.front()));
  EXPECT_EQ(document.Moves()[4].description, "DESC8");
  ASSERT_EQ(document.Undo(), WriteOutcome::Written);
  EXPECT_EQ(File(), before);
}

TEST_F(MovedTablesTest, TheWriteRulesKeepTheTablesWhereTheyNowLie) {
  Open(HackedImage());
  const Bytes before = File();
  // The names' slots hold 0xFF that looks like free space; no description goes there.
  const ByteRange names = MovedRange(GameTable::Names);
  EXPECT_EQ(document.Repoint(4, names.begin + kNameSlotSize * 3 + 8, true), WriteOutcome::Refused);
  EXPECT_EQ(document.LastWrite().rule, WriteRule::GameTables);
  EXPECT_EQ(File(), before);
  // Find Free Space offers none of them, however often it is asked for the next place, but
  // it offers the free space below and between them.
  std::vector<std::uint32_t> offered;
  std::optional<std::uint32_t> found;
  for (int k = 0; k < 50; ++k) {
    found = document.FindFreeSpace(4, found);
    if (!found) break;
    offered.push_back(*found);
    for (const Place& place : kMoved) {
      const ByteRange range = MovedRange(place.table);
      EXPECT_FALSE(range.begin < *found + 16 && *found < range.end) << "0x" << std::hex << *found;
    }
  }
  ASSERT_GE(offered.size(), 2u);
  EXPECT_EQ(offered[0], 0xE3CF64u + 16) << "below the moved names";
  EXPECT_EQ(offered[1], (names.end + 16 + 3) / 4 * 4) << "between the names and the battle data";
}

TEST_F(MovedTablesTest, OnePointerLeftBehindWritesNothing) {
  Open(HackedImage(2));
  EXPECT_TRUE(document.IsReadOnly());
  const Bytes before = File();
  MoveClass move = document.Moves()[4];
  move.power = 90;
  EXPECT_EQ(document.SaveMove(4, move, nullptr), WriteOutcome::ReadOnly);
  EXPECT_EQ(document.RenameAll(NameCase::Lower), WriteOutcome::ReadOnly);
  EXPECT_EQ(File(), before);
}

}  // namespace
}  // namespace brastel
