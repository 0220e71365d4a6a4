#include <gtest/gtest.h>

#include <algorithm>

#include "image/ImageLayout.h"
#include "image/OwnedBytes.h"
#include "testing/StandardTestImage.h"
#include "testing/MemoryFiles.h"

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
  EXPECT_EQ(DescriptionSpan(Described(0x700000, 5)), (ByteRange{0x700000, 0x700006}));
  EXPECT_EQ(DescriptionSpan(Described(0x700000, 0)), (ByteRange{0x700000, 0x700001}));
  // A room of -1 (the last byte of the file, or past it) leaves the description no byte.
  EXPECT_EQ(DescriptionSpan(Described(0xFFFFFF, -1)), (ByteRange{0xFFFFFF, 0xFFFFFF}));
}

TEST(MoveWhoseDescriptionHoldsTest, TheLowestNumberedOtherMove) {
  MoveTable moves;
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
  const Case cases[] = {
      {0x0FF, -1, -1}, {0x100, -1, 4}, {0x106, -1, 4}, {0x109, -1, 4}, {0x10A, -1, 9},
      {0x10B, -1, -1}, {0x106, 4, 7},  {0x109, 4, 12}, {0x10A, 9, -1}, {0x900000, -1, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MoveWhoseDescriptionHolds(moves, c.offset, c.except), c.user)
        << std::hex << c.offset << " except " << std::dec << c.except;
  }
}

class EndOfGameTablesTest : public ::testing::Test {
 protected:
  void Load(Bytes bytes) {
    files.Put("image.gba", std::move(bytes));
    ASSERT_TRUE(image.RomIn.Open("image.gba", files));
  }
  MemoryFiles files;
  GameImage image;
};

TEST_F(EndOfGameTablesTest, TheStandardImageEndsWithItsLastDescription) {
  Bytes bytes = MakeStandardTestImage("BPEE", 0);
  Load(bytes);
  image.Offsets = FindSupportedGame("BPEE", 0)->offsets;
  // Descriptions DESC1..DESC354 with their terminators, packed from 0x700000.
  std::uint32_t end = kStandardDescriptionsStart;
  for (int i = 0; i < kMoveCount; ++i) {
    const auto length = static_cast<std::int32_t>(4 + std::to_string(i + 1).size());
    image.Moves[static_cast<std::size_t>(i)] = Described(static_cast<std::int32_t>(end), length);
    end += static_cast<std::uint32_t>(length) + 1;
  }
  EXPECT_EQ(EndOfGameTables(image), 0x700AA4u);
  EXPECT_EQ(end, 0x700AA4u);
}

TEST_F(EndOfGameTablesTest, TheHighestOfTheSixTablesAndTheDescriptions) {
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
    EXPECT_EQ(EndOfGameTables(image), c.end) << c.what;
  }

  image.Offsets = cases[0].offsets;
  image.Moves[200] = Described(0xC000, 40);
  EXPECT_EQ(EndOfGameTables(image), 0xC029u) << "a description above the tables";
  // Pointing past the end of the file, it holds no byte and raises nothing.
  image.Moves[200] = Described(0xFFFFFF, -1);
  EXPECT_EQ(EndOfGameTables(image), cases[0].end);
}

TEST_F(EndOfGameTablesTest, ContestDescriptionsCutByTheEndOfTheFile) {
  Bytes bytes(0x3000, 0x00);
  bytes[0x2FF0] = 0xFF;
  Load(bytes);
  for (MoveClass& move : image.Moves) move = Described(0x100, 3);
  image.Offsets = {0x100, 0x200, 0x300, 0x400, 0x2F00, 0x500};
  EXPECT_EQ(EndOfGameTables(image), 0x3000u);
}

}  // namespace
}  // namespace brastel
