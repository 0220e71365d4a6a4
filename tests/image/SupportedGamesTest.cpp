#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "image/SupportedGames.h"

namespace brastel {
namespace {

// Every offset of every English row against a second transcription: where the game's own code
// points, as its literal pools hold it (from the decompilations' builds, byte for byte the
// cartridges). The code points at move 0's entry; the rows begin at move 1: 13 bytes further
// for a name slot, 12 for a battle record, 8 for a contest record. The description pointers
// and the contest effects begin where the code points. The standard test image is built from
// the rows themselves, so no behaviour test could see an offset a few bytes off.
TEST(SupportedGamesTest, EveryEnglishRowIsWhereTheGamesCodePoints) {
  const struct {
    const char* code;
    std::uint8_t version;
    std::uint32_t names, battle, pointers, contest, effects;
  } pointed[] = {
      {"AXVE", 0, 0x1F8320, 0x1FB12C, 0x3C09D8, 0x3CF594, 0x3D00AC},
      {"AXVE", 1, 0x1F8338, 0x1FB144, 0x3C09F4, 0x3CF5B0, 0x3D00C8},
      {"AXVE", 2, 0x1F8338, 0x1FB144, 0x3C09F4, 0x3CF5B0, 0x3D00C8},
      {"AXPE", 0, 0x1F82B0, 0x1FB0BC, 0x3C0A30, 0x3CF5EC, 0x3D0104},
      {"AXPE", 1, 0x1F82C8, 0x1FB0D4, 0x3C0A50, 0x3CF60C, 0x3D0124},
      {"AXPE", 2, 0x1F82C8, 0x1FB0D4, 0x3C0A50, 0x3CF60C, 0x3D0124},
      {"BPEE", 0, 0x31977C, 0x31C898, 0x61C524, 0x58C2B4, 0x58CDCC},
      {"BPRE", 0, 0x247094, 0x250C04, 0x4886E8, 0, 0},
      {"BPRE", 1, 0x247104, 0x250C74, 0x488748, 0, 0},
      {"BPGE", 0, 0x247070, 0x250BE0, 0x487FC4, 0, 0},
      {"BPGE", 1, 0x2470E0, 0x250C50, 0x488034, 0, 0},
  };
  for (const auto& row : pointed) {
    SCOPED_TRACE(std::string(row.code) + " " + std::to_string(row.version));
    const SupportedGame* game = FindSupportedGame(row.code, row.version);
    ASSERT_NE(game, nullptr);
    const TableOffsets& at = game->offsets;
    EXPECT_EQ(at.NamesOffset, row.names + 13);
    EXPECT_EQ(at.DataOffset, row.battle + 12);
    EXPECT_EQ(at.DescPointersOffset, row.pointers);
    EXPECT_EQ(at.ContestDataOffset, row.contest == 0 ? 0 : row.contest + 8);
    EXPECT_EQ(at.ContestEffectsOffset, row.effects);
  }
  // No English row is left out of the comparison.
  for (const SupportedGame& game : SupportedGames) {
    if (std::string_view(game.code).back() != 'E') continue;
    const bool pinned = std::any_of(std::begin(pointed), std::end(pointed), [&](const auto& row) {
      return game.code == std::string_view(row.code) &&
             (game.version == row.version || game.version == kAnyVersion);
    });
    EXPECT_TRUE(pinned) << game.code << " " << int{game.version};
  }
}

TEST(SupportedGamesTest, Identification) {
  struct Case {
    std::string_view code;
    int version;
    std::uint32_t namesOffset;  // 0: not supported
  };
  // BPEE gives the same row offset for versions 0 and 4, while AXVE ends after version 2. The code
  // must match in case and length, so bpre, BPR and BPREX find nothing.
  const Case cases[] = {
      {"AXVE", 0, 0x1F832D}, {"AXVE", 1, 0x1F8345},
      {"AXVE", 2, 0x1F8345}, {"AXVE", 3, 0},
      {"AXPE", 0, 0x1F82BD}, {"AXPE", 1, 0x1F82D5},
      {"AXPE", 2, 0x1F82D5}, {"AXPE", 255, 0},
      {"BPEE", 0, 0x319789}, {"BPEE", 4, 0x319789},
      {"BPRE", 0, 0x2470A1}, {"BPRE", 1, 0x247111},
      {"BPRE", 2, 0},        {"BPGE", 0, 0x24707D},
      {"BPGE", 1, 0x2470ED}, {"AXVF", 1, 0x200735},
      {"AXPF", 0, 0x2006C5}, {"BPEF", 7, 0x3212B9},
      {"BPRF", 0, 0x2414AD}, {"BPRF", 1, 0},
      {"BPGF", 0, 0x241489}, {"BPGF", 1, 0},
      {"bpre", 0, 0},        {"BPR", 0, 0},
      {"BPREX", 0, 0},       {"\xFF\xFF\xFF\xFF", 255, 0},
  };
  for (const Case& c : cases) {
    const SupportedGame* game = FindSupportedGame(c.code, static_cast<std::uint8_t>(c.version));
    SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.version));
    if (c.namesOffset == 0) {
      EXPECT_EQ(game, nullptr);
    } else {
      // This has to be the fatal form, because the lines below read through the pointer.
      ASSERT_NE(game, nullptr);
      EXPECT_EQ(game->code, c.code);
      // A row for any version keeps kAnyVersion as its version instead of the number that was
      // asked for.
      EXPECT_TRUE(game->version == kAnyVersion || game->version == c.version);
      EXPECT_EQ(game->offsets.NamesOffset, c.namesOffset);
    }
  }
}

// The contest move tables start with the record of the empty move 0, which the editor skips.
TEST(SupportedGamesTest, ContestRecordsBeginAtTheFirstMove) {
  struct Case {
    std::string_view code;
    std::uint8_t version;
    std::uint32_t moveZeroRecord;
  };
  const Case cases[] = {
      {"AXVE", 0, 0x3CF594}, {"AXVE", 1, 0x3CF5B0}, {"AXVE", 2, 0x3CF5B0}, {"AXPE", 0, 0x3CF5EC},
      {"AXPE", 1, 0x3CF60C}, {"AXPE", 2, 0x3CF60C}, {"BPEE", 0, 0x58C2B4}, {"AXVF", 0, 0x3D7090},
      {"AXPF", 0, 0x3D6BC0}, {"BPEF", 0, 0x590694},
  };
  for (const Case& c : cases) {
    const SupportedGame* game = FindSupportedGame(c.code, c.version);
    ASSERT_NE(game, nullptr) << c.code;
    // A contest record takes 8 bytes, so for BPEE the first move's record is at 0x58C2B4 + 8 =
    // 0x58C2BC.
    EXPECT_EQ(game->offsets.ContestDataOffset, c.moveZeroRecord + 8) << c.code;
    EXPECT_TRUE(game->offsets.HasContestTables()) << c.code;
  }
}

// Ruby and Sapphire 1.1 moved every table a few bytes further than 1.0, and 1.2 kept 1.1's
// places: an offset typed wrong shows as a shift out of that range.
TEST(SupportedGamesTest, LaterRevisionsOfRubyAndSapphireMovedEveryTableAFewBytes) {
  // Lists the six offsets in a fixed order, so that two rows can be compared table by table by
  // index.
  const auto all = [](const TableOffsets& o) {
    return std::array<std::uint32_t, 6>{o.NamesOffset,        o.DataOffset,
                                        o.DescPointersOffset, o.ContestDataOffset,
                                        o.ContestDescsOffset, o.ContestEffectsOffset};
  };
  for (const std::string_view code : {"AXVE", "AXPE"}) {
    const SupportedGame* first = FindSupportedGame(code, 0);
    const SupportedGame* second = FindSupportedGame(code, 1);
    const SupportedGame* third = FindSupportedGame(code, 2);
    ASSERT_TRUE(first != nullptr && second != nullptr && third != nullptr) << code;
    // These compare addresses: each revision has a row of its own, even where the offsets are
    // equal.
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    EXPECT_EQ(second->offsets, third->offsets) << code;
    const auto before = all(first->offsets);
    const auto after = all(second->offsets);
    for (std::size_t t = 0; t < before.size(); ++t) {
      // The names of AXVE move from 0x1F832D to 0x1F8345, which is 0x18, the smallest shift
      // accepted. The upper bound of 0x20 is reached by the contest records of AXPE.
      EXPECT_GE(after[t], before[t] + 0x18) << code << " table " << t;
      EXPECT_LE(after[t], before[t] + 0x20) << code << " table " << t;
    }
  }
}

// The end of every table of a row, as far as the row tells it (the contest descriptions are
// counted from their first byte only).
std::uint32_t EndOfTables(const TableOffsets& o) {
  // Start plus 354 records of 13, 12 or 4 bytes gives the first byte after each table.
  std::uint32_t end =
      std::max({o.NamesOffset + 354 * 13, o.DataOffset + 354 * 12, o.DescPointersOffset + 354 * 4});
  if (o.HasContestTables()) {
    end = std::max({end, o.ContestDataOffset + 354 * 8, o.ContestDescsOffset + 1,
                    o.ContestEffectsOffset + 48 * 4});
  }
  return end;
}

TEST(SupportedGamesTest, FreeRegionsAreOrderedAndLieAboveTheTablesBelowTheLastPointerOffset) {
  for (const SupportedGame& game : SupportedGames) {
    SCOPED_TRACE(std::string(game.code) + " " + std::to_string(game.version));
    // The English releases are mapped, the French ones are not.
    EXPECT_EQ(game.freeRegions.empty(), game.code[3] == 'F');
    // Starting from the end of the tables and then following each region's end lets one comparison
    // check both the tables and the order of the regions.
    std::uint32_t previousEnd = EndOfTables(game.offsets);
    for (const ByteRange& region : game.freeRegions) {
      EXPECT_LT(region.begin, region.end);
      // The comparison is strict, so a region that touches the tables or the region before it
      // fails.
      EXPECT_GT(region.begin, previousEnd);
      // The end is exclusive, so 0x1000000 still admits 0xFFFFFF, the highest offset three bytes
      // can hold.
      EXPECT_LE(region.end, 0x1000000u);
      previousEnd = region.end;
    }
  }
}

TEST(SupportedGamesTest, RevisionsThatShareTheirTablesShareTheirFreeSpace) {
  for (const std::string_view code : {"AXVE", "AXPE"}) {
    const SupportedGame* second = FindSupportedGame(code, 1);
    const SupportedGame* third = FindSupportedGame(code, 2);
    ASSERT_TRUE(second != nullptr && third != nullptr) << code;
    // The regions are compared by value, so it does not matter whether both rows refer to one
    // list.
    EXPECT_TRUE(std::ranges::equal(second->freeRegions, third->freeRegions)) << code;
    EXPECT_FALSE(std::ranges::equal(second->freeRegions, FindSupportedGame(code, 0)->freeRegions))
        << code;
  }
}

TEST(SupportedGamesTest, FireRedAndLeafGreenHaveNoContestTables) {
  int withoutContests = 0;
  for (const SupportedGame& game : SupportedGames) {
    // The first three letters leave out the language, so the English and French rows are both
    // caught.
    const bool kanto = game.code.substr(0, 3) == "BPR" || game.code.substr(0, 3) == "BPG";
    EXPECT_EQ(game.offsets.HasContestTables(), !kanto) << game.code;
    if (kanto) {
      EXPECT_EQ(game.offsets.ContestDataOffset, 0u);
      EXPECT_EQ(game.offsets.ContestDescsOffset, 0u);
      EXPECT_EQ(game.offsets.ContestEffectsOffset, 0u);
      ++withoutContests;
    }
  }
  // BPRE and BPGE have two revisions each, BPRF and BPGF one each: 2 + 2 + 1 + 1 = 6.
  EXPECT_EQ(withoutContests, 6);
}

}  // namespace
}  // namespace brastel
