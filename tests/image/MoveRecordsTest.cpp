/*
 * Pins down the flag byte, the target byte and the starting state of new move and contest records.
 * The flag tests begin with a known byte and compare the whole byte after a change, so damage to a
 * neighbouring bit shows too. The target test sends all 256 byte values through GetTargetInt and
 * returns the accepted ones through GetTargetChar, which must undo it.
 */
#include <gtest/gtest.h>

#include "image/MoveRecords.h"

namespace brastel {
namespace {

TEST(MoveFlagsTest, PositionZeroIsTheHighBit) {
  // 0x21 is 0010 0001 in binary. Counted from the high bit, positions 2 and 7 are set.
  const MoveFlags flags(0x21);
  const bool expected[8] = {false, false, true, false, false, false, false, true};
  for (int position = 0; position < 8; ++position) {
    EXPECT_EQ(flags.GetFlag(position), expected[position]) << position;
  }
  EXPECT_TRUE(flags.GetFlag(kContactFlag));
  EXPECT_TRUE(flags.GetFlag(kKingsRockFlag));
  EXPECT_FALSE(flags.GetFlag(kProtectFlag));
  // Each bit of 0xFF is set, so a false here can only mean that the position was refused, not
  // wrapped into the byte.
  for (const int outside : {-1, 8, 100}) EXPECT_FALSE(MoveFlags(0xFF).GetFlag(outside));
}

TEST(MoveFlagsTest, SetFlagsReplacesEveryBit) {
  MoveFlags flags(0xC1);
  // The two bits without a box become 0 when given as false.
  flags.SetFlags(false, false, flags.GetFlag(kKingsRockFlag), flags.GetFlag(kMirrorMoveFlag),
                 flags.GetFlag(kSnatchFlag), flags.GetFlag(kMagicCoatFlag),
                 flags.GetFlag(kProtectFlag), flags.GetFlag(kContactFlag));
  // 0xC1 has positions 0, 1 and 7 set. The two leading false arguments clear 0 and 1, and the
  // contact bit, passed back as it was read, leaves 0x01.
  EXPECT_EQ(flags.Value(), 0x01);
  flags.SetFlags(true, false, false, false, false, false, false, false);
  EXPECT_EQ(flags.Value(), 0x80);
  flags.SetFlags(true, true, true, true, true, true, true, true);
  EXPECT_EQ(flags.Value(), 0xFF);
  flags.SetFlags(false, false, false, false, false, false, false, false);
  EXPECT_EQ(flags, MoveFlags());
}

TEST(MoveFlagsTest, SetFlagChangesOnlyItsOwnBit) {
  MoveFlags flags(0xC1);
  flags.SetFlag(kContactFlag, false);
  EXPECT_EQ(flags.Value(), 0xC0);
  flags.SetFlag(kKingsRockFlag, true);
  EXPECT_EQ(flags.Value(), 0xE0);
  // Setting a bit that is already set must keep it, which a toggle would not do.
  flags.SetFlag(kKingsRockFlag, true);
  EXPECT_EQ(flags.Value(), 0xE0);
  for (const int outside : {-1, 8}) {
    flags.SetFlag(outside, false);
    EXPECT_EQ(flags.Value(), 0xE0);
  }
}

TEST(TargetTest, OnlyZeroAndTheSevenLowBitsAreTargets) {
  // Bit k stands for index k + 1, so 16, which is 1 << 4, gives 5.
  const std::pair<int, int> valid[] = {{0, 0}, {1, 1},  {2, 2},  {4, 3},
                                       {8, 4}, {16, 5}, {32, 6}, {64, 7}};
  int validCount = 0;
  for (int byte = 0; byte < 256; ++byte) {
    const int index = GetTargetInt(static_cast<std::uint8_t>(byte));
    if (index == kTargetError) continue;
    ++validCount;
    EXPECT_EQ(GetTargetChar(index), byte);
  }
  EXPECT_EQ(validCount, 8);
  for (const auto& [byte, index] : valid) {
    EXPECT_EQ(GetTargetInt(static_cast<std::uint8_t>(byte)), index);
  }
  for (const int bad : {3, 128, 255}) {
    EXPECT_EQ(GetTargetInt(static_cast<std::uint8_t>(bad)), kTargetError);
  }
  for (const int bad : {-1, 8, 1000}) EXPECT_EQ(GetTargetChar(bad), kTargetCharError);
}

TEST(MoveRecordsTest, NewRecordsAreEmpty) {
  const MoveClass move;
  EXPECT_TRUE(move.name.empty());
  EXPECT_EQ(move.flags.Value(), 0);
  EXPECT_EQ(move.priority, 0);
  const ContestClass effect;
  EXPECT_EQ(effect.room, 0);
  EXPECT_TRUE(effect.description.empty());
}

}  // namespace
}  // namespace brastel
