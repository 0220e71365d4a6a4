#include <gtest/gtest.h>

#include <algorithm>

#include "image/ImageLayout.h"
#include "image/OwnedBytes.h"
#include "image/SupportedGames.h"
#include "testing/MemoryFiles.h"
#include "testing/StandardTestImage.h"

namespace brastel {
namespace {

using Bytes = std::vector<std::uint8_t>;

MoveClass Described(std::int32_t offset, std::int32_t room) {
  MoveClass move;
  move.descOffset = offset;
  move.room = room;
  return move;
}

TEST(DescriptionSpanTest, RunsThroughTheRoomAndTheTerminator) {
  // The room does not count the terminator and the end is exclusive, so the range ends at 0x700000
  // + 5 + 1.
  EXPECT_EQ(DescriptionSpan(Described(0x700000, 5)), (ByteRange{0x700000, 0x700006}));
  EXPECT_EQ(DescriptionSpan(Described(0x700000, 0)), (ByteRange{0x700000, 0x700001}));
  // A room of -1 (the last byte of the file, or past it) leaves the description no byte.
  EXPECT_EQ(DescriptionSpan(Described(0xFFFFFF, -1)), (ByteRange{0xFFFFFF, 0xFFFFFF}));
}

TEST(MoveWhoseDescriptionHoldsTest, TheLowestNumberedOtherMove) {
  MoveTable moves;
  // A room of -1 gives an empty range, so the moves not set below hold no offset, not even their
  // own 0x900000.
  for (MoveClass& move : moves) move = Described(0x900000, -1);
  moves[4] = Described(0x100, 9);   // [0x100, 0x10A)
  moves[7] = Described(0x105, 2);   // [0x105, 0x108)
  moves[9] = Described(0x10A, 0);   // [0x10A, 0x10B)
  moves[12] = Described(0x100, 9);  // shares move 4's text
  struct Case {
    std::uint32_t offset;
    int except;
    int user;
  };
  // 0x106 lies in moves 4, 7 and 12, so 4 is the answer, or 7 when 4 is excepted. At 0x109 move 7
  // has already ended, which leaves 12. An except of -1 leaves no move out.
  const Case cases[] = {
      {0x0FF, -1, -1}, {0x100, -1, 4}, {0x106, -1, 4}, {0x109, -1, 4}, {0x10A, -1, 9},
      {0x10B, -1, -1}, {0x106, 4, 7},  {0x109, 4, 12}, {0x10A, 9, -1}, {0x900000, -1, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MoveWhoseDescriptionHolds(moves, c.offset, c.except), c.user)
        << std::hex << c.offset << " except " << std::dec << c.except;
  }
}

class FreeSpaceQueryForTest : public ::testing::Test {
 protected:
  void Load(Bytes bytes) {
    files.Put("image.gba", std::move(bytes));
    ASSERT_TRUE(image.RomIn.Open("image.gba", files));
  }
  // A game without a map of its code, whose row keeps its tables at offsets.
  static SupportedGame Row(const TableOffsets& offsets) {
    return SupportedGame{"TEST", 0, "Test", offsets};
  }
  static bool Takes(const FreeSpaceQuery& query, const ByteRange& range) {
    return std::find(query.taken.begin(), query.taken.end(), range) != query.taken.end();
  }
  MemoryFiles files;
  GameImage image;
};

TEST_F(FreeSpaceQueryForTest, TheStandardImageIsSearchedPastItsTablesAroundItsDescriptions) {
  Load(MakeStandardTestImage("BPEE", 0));
  const SupportedGame& game = *FindSupportedGame("BPEE", 0);
  image.Offsets = game.offsets;
  // Descriptions DESC1..DESC354 with their terminators, packed from 0x700000.
  std::uint32_t end = kStandardDescriptionsStart;
  for (int i = 0; i < kMoveCount; ++i) {
    const auto length = static_cast<std::int32_t>(4 + std::to_string(i + 1).size());
    image.Moves[static_cast<std::size_t>(i)] = Described(static_cast<std::int32_t>(end), length);
    end += static_cast<std::uint32_t>(length) + 1;
  }
  const FreeSpaceQuery query = FreeSpaceQueryFor(image, game);
  // The description pointers, the highest of Emerald's tables, end there.
  EXPECT_EQ(query.lowest, 0x61C524u + 4 * kMoveCount);
  EXPECT_TRUE(Takes(query, kHeaderRange));
  EXPECT_TRUE(Takes(query, {0x700000, 0x700006})) << "DESC1";
  EXPECT_TRUE(Takes(query, {end - 8, end})) << "DESC354";
}

TEST_F(FreeSpaceQueryForTest, StartsPastTheHighestOfTheRowsTables) {
  Bytes bytes(0x10000, 0x00);
  // 48 contest-effect descriptions of 1, 2, ... 48 bytes from 0x8000, the last ending at
  // 0x8000 + (1 + ... + 48) + 48 = 0x84C8.
  std::uint32_t p = 0x8000;
  for (int e = 1; e <= kContestEffectCount; ++e) {
    p += static_cast<std::uint32_t>(e);
    bytes[p++] = 0xFF;
  }
  ASSERT_EQ(p, 0x84C8u);
  Load(bytes);
  for (MoveClass& move : image.Moves) move = Described(0x100, 3);
  struct Case {
    const char* what;
    TableOffsets offsets;
    std::uint32_t end;
  };
  const Case cases[] = {
      {"names", {0x5000, 0x1000, 0x2000, 0, 0, 0}, 0x5000 + 13 * 354},
      {"battle data", {0x1000, 0x5000, 0x2000, 0, 0, 0}, 0x5000 + 12 * 354},
      {"pointers", {0x1000, 0x2000, 0x5000, 0, 0, 0}, 0x5000 + 4 * 354},
      {"contest records", {0x1000, 0x2000, 0x3000, 0x9000, 0x8000, 0x100}, 0x9000 + 8 * 354},
      {"contest-effect records", {0x1000, 0x2000, 0x3000, 0x400, 0x8000, 0x9000}, 0x9000 + 4 * 48},
      {"contest-effect descriptions", {0x1000, 0x2000, 0x3000, 0x400, 0x8000, 0x100}, 0x84C8},
      {"a game without contests", {0x1000, 0x2000, 0x3000, 0, 0x8000, 0}, 0x3000 + 4 * 354},
  };
  for (const Case& c : cases) {
    image.Offsets = c.offsets;
    EXPECT_EQ(FreeSpaceQueryFor(image, Row(c.offsets)).lowest, c.end) << c.what;
  }

  // Neither a description nor a table a hack moved above the tables raises the start: they
  // are passed over, and the space below them stays offered.
  image.Offsets = cases[0].offsets;
  image.Moves[200] = Described(0xC000, 40);
  image.Offsets.DataOffset = 0xD000;
  const FreeSpaceQuery query = FreeSpaceQueryFor(image, Row(cases[0].offsets));
  EXPECT_EQ(query.lowest, cases[0].end);
  EXPECT_TRUE(Takes(query, {0xC000, 0xC029})) << "a description above the tables";
  EXPECT_TRUE(Takes(query, {0xD000, 0xD000 + 12 * 354})) << "the battle data moved";
  // Pointing past the end of the file, a description holds no byte and is no range.
  image.Moves[200] = Described(0xFFFFFF, -1);
  const FreeSpaceQuery past = FreeSpaceQueryFor(image, Row(cases[0].offsets));
  EXPECT_TRUE(std::none_of(past.taken.begin(), past.taken.end(),
                           [](const ByteRange& r) { return r.begin == 0xFFFFFF; }));
}

TEST_F(FreeSpaceQueryForTest, ContestDescriptionsCutByTheEndOfTheFile) {
  Bytes bytes(0x3000, 0x00);
  bytes[0x2FF0] = 0xFF;
  Load(bytes);
  for (MoveClass& move : image.Moves) move = Described(0x100, 3);
  image.Offsets = {0x100, 0x200, 0x300, 0x400, 0x2F00, 0x500};
  EXPECT_EQ(FreeSpaceQueryFor(image, Row(image.Offsets)).lowest, 0x3000u);
}

}  // namespace
}  // namespace brastel
