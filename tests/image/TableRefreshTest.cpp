// Reading again only what writes touched must leave the tables exactly as reading the whole
// image again would: each case writes bytes behind a loaded image, refreshes it, and compares
// it with a second image loaded from scratch.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "image/ImageLayout.h"
#include "image/ImageLoading.h"
#include "testing/StandardTestImage.h"
#include "testing/MemoryFiles.h"

namespace brastel {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr const char* kPath = "image.gba";

// A write relative to a table of the game: at = table + offset.
enum class Table { Names, Battle, Pointers, ContestData, ContestEffects, ContestDescs, Texts };

struct Write {
  Table table;
  std::uint32_t offset;
  Bytes bytes;
};

struct RefreshCase {
  const char* what;
  std::vector<Write> writes;
  bool checked = true;  // what the tables' check says after the writes
};

std::uint32_t TableStart(const TableOffsets& at, Table table) {
  switch (table) {
    case Table::Names:
      return at.NamesOffset;
    case Table::Battle:
      return at.DataOffset;
    case Table::Pointers:
      return at.DescPointersOffset;
    case Table::ContestData:
      return at.ContestDataOffset;
    case Table::ContestEffects:
      return at.ContestEffectsOffset;
    case Table::ContestDescs:
      return at.ContestDescsOffset;
    case Table::Texts:
      break;
  }
  return kStandardDescriptionsStart;
}

// Where move i's text starts in the standard image: "DESC1", "DESC2", ... each ended by 0xFF.
std::uint32_t TextOf(int i) {
  std::uint32_t at = 0;
  for (int k = 0; k < i; ++k)
    at += static_cast<std::uint32_t>(4 + std::to_string(k + 1).size() + 1);
  return at;
}

Bytes PointerTo(std::uint32_t offset) {
  return {static_cast<std::uint8_t>(offset), static_cast<std::uint8_t>(offset >> 8),
          static_cast<std::uint8_t>(offset >> 16), 0x08};
}

std::vector<RefreshCase> Cases() {
  const std::uint32_t texts = kStandardDescriptionsStart;
  return {
      {"a name", {{Table::Names, 13 * 32, {0xC8, 0xC9, 0xFF}}}},
      {"battle bytes of two moves at once", {{Table::Battle, 12 * 5 + 1, Bytes(12, 0x23)}}},
      {"a repoint to another move's text",
       {{Table::Pointers, 4 * 9, PointerTo(texts + TextOf(19))}}},
      {"a repoint and the text it now shares",
       {{Table::Pointers, 4 * 9, PointerTo(texts + TextOf(19))},
        {Table::Texts, TextOf(19), {0xBB, 0xBC, 0xFF}}}},
      // The byte that ended move 1's span turns 0xFF: move 1's room grows, move 2's text empties.
      {"0xFF over the byte that ended a span", {{Table::Texts, TextOf(2), {0xFF}}}},
      // Move 5's terminator turns into a character: its text runs on into move 6's.
      {"a character over a terminator", {{Table::Texts, TextOf(6) - 1, {0xBB}}}},
      {"a shorter text, leaving 0xFF after it", {{Table::Texts, TextOf(40), {0xBB, 0xFF, 0xFF}}}},
      {"contest records and effect records",
       {{Table::ContestData, 8 * 100, {7, 3}}, {Table::ContestEffects, 4 * 47 + 1, {90, 40}}}},
      {"into the contest-effect descriptions", {{Table::ContestDescs, 2, {0xFF, 0xBB, 0xBC}}}},
      {"a name slot without its terminator", {{Table::Names, 13 * 200, Bytes(13, 0xBB)}}, false},
      {"a pointer the game cannot follow", {{Table::Pointers, 4 * 3, {0, 0, 0x70, 0x09}}}, false},
  };
}

class TableRefreshTest : public ::testing::TestWithParam<std::string> {};

TEST_P(TableRefreshTest, LeavesTheTablesAsReadingThemWholeWould) {
  const SupportedGame& game = *FindSupportedGame(GetParam(), 0);
  for (const RefreshCase& c : Cases()) {
    SCOPED_TRACE(c.what);
    MemoryFiles files;
    files.Put(kPath, MakeStandardTestImage(game.code, 0));
    auto refreshed = std::make_unique<GameImage>();
    ASSERT_TRUE(OpenImage(*refreshed, kPath, files).tablesChecked);

    std::vector<ByteRange> written;
    for (const Write& write : c.writes) {
      if (!game.offsets.HasContestTables() &&
          (write.table == Table::ContestData || write.table == Table::ContestEffects ||
           write.table == Table::ContestDescs)) {
        continue;
      }
      const std::uint32_t at = TableStart(game.offsets, write.table) + write.offset;
      files.Write(kPath, at, write.bytes);
      written.push_back({at, at + static_cast<std::uint32_t>(write.bytes.size())});
    }
    const MoveTable before = refreshed->Moves;
    const std::optional<MoveSet> reread = RefreshTables(*refreshed, written);

    auto whole = std::make_unique<GameImage>();
    OpenImage(*whole, kPath, files);
    EXPECT_EQ(refreshed->TablesChecked, c.checked);
    EXPECT_EQ(refreshed->TablesChecked, whole->TablesChecked);
    EXPECT_EQ(refreshed->ContestDescriptionsEnd, whole->ContestDescriptionsEnd);
    for (int i = 0; i < kMoveCount; ++i) {
      EXPECT_EQ(refreshed->Moves[i], whole->Moves[i]) << "move " << i;
      // The document takes the bytes of the spans it is told were read again.
      const MoveClass& was = before[i];
      const MoveClass& now = whole->Moves[i];
      if (reread && (was.descOffset != now.descOffset || was.room != now.room ||
                     was.description != now.description)) {
        EXPECT_TRUE(reread->test(i)) << "move " << i << " read again but not said";
      }
    }
    // Only a write into the contest-effect descriptions makes it read everything.
    EXPECT_EQ(!reread.has_value(),
              c.writes.back().table == Table::ContestDescs && game.offsets.HasContestTables());
    for (int e = 0; e < kContestEffectCount; ++e) {
      EXPECT_EQ(refreshed->ContestEffects[e], whole->ContestEffects[e]) << "effect " << e;
    }
  }
}

// With contest tables and without.
INSTANTIATE_TEST_SUITE_P(Games, TableRefreshTest, ::testing::Values("BPEE", "BPRE"));

}  // namespace
}  // namespace brastel
