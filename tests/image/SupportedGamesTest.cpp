#include <gtest/gtest.h>

#include <string>

#include "image/SupportedGames.h"

namespace brastel {
namespace {

TEST(SupportedGamesTest, Identification) {
  struct Case {
    std::string_view code;
    int version;
    std::uint32_t namesOffset;  // 0: not supported
  };
  const Case cases[] = {
      {"AXVE", 0, 0x1F832D},   {"AXVE", 2, 0x1F832D},
      {"AXPE", 255, 0x1F82BD}, {"BPEE", 0, 0x319789},
      {"BPRE", 0, 0x2470A1},   {"BPRE", 1, 0x247111},
      {"BPRE", 2, 0},          {"BPGE", 0, 0x24707D},
      {"BPGE", 1, 0x2470ED},   {"AXVF", 1, 0x200735},
      {"AXPF", 0, 0x2006C5},   {"BPEF", 7, 0x3212B9},
      {"BPRF", 0, 0x2414AD},   {"BPRF", 1, 0},
      {"BPGF", 0, 0x241489},   {"BPGF", 1, 0},
      {"bpre", 0, 0},          {"BPR", 0, 0},
      {"BPREX", 0, 0},         {"\xFF\xFF\xFF\xFF", 255, 0},
  };
  for (const Case& c : cases) {
    const SupportedGame* game = FindSupportedGame(c.code, static_cast<std::uint8_t>(c.version));
    SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.version));
    if (c.namesOffset == 0) {
      EXPECT_EQ(game, nullptr);
    } else {
      ASSERT_NE(game, nullptr);
      EXPECT_EQ(game->code, c.code);
      EXPECT_EQ(game->offsets.NamesOffset, c.namesOffset);
    }
  }
}

// The contest move tables start with the record of the empty move 0, which the editor skips.
TEST(SupportedGamesTest, ContestRecordsBeginAtTheFirstMove) {
  const std::pair<std::string_view, std::uint32_t> cases[] = {
      {"AXVE", 0x3CF59C}, {"AXPE", 0x3CF5F4}, {"BPEE", 0x58C2BC},
      {"AXVF", 0x3D7098}, {"AXPF", 0x3D6BC8}, {"BPEF", 0x59069C},
  };
  for (const auto& [code, contestData] : cases) {
    const SupportedGame* game = FindSupportedGame(code, 0);
    ASSERT_NE(game, nullptr) << code;
    EXPECT_EQ(game->offsets.ContestDataOffset, contestData) << code;
    EXPECT_TRUE(game->offsets.HasContestTables()) << code;
  }
}

TEST(SupportedGamesTest, FireRedAndLeafGreenHaveNoContestTables) {
  int withoutContests = 0;
  for (const SupportedGame& game : SupportedGames) {
    const bool kanto = game.code.substr(0, 3) == "BPR" || game.code.substr(0, 3) == "BPG";
    EXPECT_EQ(game.offsets.HasContestTables(), !kanto) << game.code;
    if (kanto) {
      EXPECT_EQ(game.offsets.ContestDataOffset, 0u);
      EXPECT_EQ(game.offsets.ContestDescsOffset, 0u);
      EXPECT_EQ(game.offsets.ContestEffectsOffset, 0u);
      ++withoutContests;
    }
  }
  EXPECT_EQ(withoutContests, 6);
}

}  // namespace
}  // namespace brastel
