/*
 * Checks which bytes the Encode functions produce for an edited move and where they land in the
 * file. Open writes a standard image, loads it and keeps its offsets and original bytes; a test
 * edits the loaded move, Save gathers the encoded records and Apply puts them into the file. The
 * result is compared with the original bytes plus hand-placed changes, so a stray write anywhere
 * in the file fails too. Tests that alter the file before saving must read the original bytes
 * again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "TempFile.h"
#include "image/ImageLoading.h"
#include "image/ImageWriting.h"
#include "testing/StandardTestImage.h"

namespace brastel {
namespace {

using testing::Poke;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;
using Bytes = std::vector<std::uint8_t>;

// The target range must already exist in bytes, since nothing is grown or checked here; Apply
// tests End() first.
void Place(Bytes& bytes, std::uint32_t at, const Bytes& what) {
  std::copy(what.begin(), what.end(), bytes.begin() + at);
}

class ImageWritingTest : public ::testing::Test {
 protected:
  // Opens the standard image of a game and remembers the file as it was.
  void Open(std::string_view code, std::uint8_t version) {
    ASSERT_TRUE(WriteStandardTestImage(path, code, version));
    ASSERT_NE(OpenImage(*image, path).game, nullptr);
    at = image->Offsets;
    before = ReadBytes(path);
  }
  // Puts every record of move i that a save can write (its name, battle bytes, description,
  // contest bytes and the record of its contest effect) into the file; false, writing
  // nothing, when any of them lies at or past the end of the file.
  bool Save(int i) {
    const MoveClass& move = Move(i);
    Bytes bytes = ReadBytes(path);
    std::vector<std::optional<PlacedBytes>> records = {
        EncodeName(at, i, move.name), EncodeBattleBytes(at, i, move),
        EncodeDescription(move, static_cast<std::int64_t>(bytes.size())),
        EncodeContestBytes(at, i, move)};
    // The effect number indexes ContestEffects, so 48 and above must not reach the lookup.
    if (move.contestEffect < kContestEffectCount) {
      records.push_back(
          EncodeContestEffect(at, move.contestEffect, image->ContestEffects[move.contestEffect]));
    }
    return Apply(records);
  }
  // All records go into a copy that is written back after the last one fits, so a false result
  // leaves the file as it was. End() is one past the last byte, so a record may finish exactly at
  // the end of the file.
  bool Apply(const std::vector<std::optional<PlacedBytes>>& records) {
    Bytes bytes = ReadBytes(path);
    for (const std::optional<PlacedBytes>& placed : records) {
      // An encoder that has nothing to write for this move gives no value, which does not count as
      // a failure.
      if (!placed) continue;
      if (placed->End() > bytes.size()) return false;
      Place(bytes, placed->offset, placed->bytes);
    }
    WriteBytes(path, bytes);
    return true;
  }
  MoveClass& Move(int i) { return image->Moves[i]; }

  TempDir dir;
  // Needs dir, which therefore has to be declared first.
  std::string path = dir.File("image.gba");
  std::unique_ptr<GameImage> image = std::make_unique<GameImage>();
  TableOffsets at;
  Bytes before;
};

TEST_F(ImageWritingTest, SavingAMoveOfAGameWithoutContestsWritesItsThreeFieldsOnly) {
  Open("BPRE", 0);
  MoveClass& move = Move(7);
  move.name = "FIRE[PK]";
  move.effect = 0x11;
  move.power = 90;
  move.type = 10;
  move.accuracy = 100;
  move.pp = 15;
  move.effectAccuracy = 10;
  move.target = 0x20;
  move.priority = -3;
  move.flags = MoveFlags(0x33);
  move.description = "HOT";  // room 5: "DESC8"
  move.contestEffect = 4;    // not written: FireRed has no contest tables
  ASSERT_TRUE(Save(7));

  Bytes expected = before;
  // [PK] is the single byte 0x53, so the name takes five bytes and 0xFF fills the rest of the
  // 13-byte field.
  Place(expected, at.NamesOffset + 13 * 7,
        {0xC0, 0xC3, 0xCC, 0xBF, 0x53, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
  // Nine of the record's 12 bytes are written and the last three keep their contents; priority -3
  // is stored as 0xFD.
  Place(expected, at.DataOffset + 12 * 7, {0x11, 90, 10, 100, 15, 10, 0x20, 0xFD, 0x33});
  // The text is padded to its room of 5 plus the terminator, 6 bytes in all, so nothing of DESC8
  // remains after HOT.
  Place(expected, static_cast<std::uint32_t>(move.descOffset),
        {0xC2, 0xC9, 0xCE, 0xFF, 0xFF, 0xFF});
  EXPECT_TRUE(ReadBytes(path) == expected);
}

TEST_F(ImageWritingTest, SavingWritesTheContestRecordAndItsEffect) {
  Open("BPEE", 0);
  // The markers in bytes 0 and 3 must survive, as a save replaces just appeal and jam between
  // them. Open took its copy before this change, so before is read again.
  Poke(path, at.ContestEffectsOffset + 4 * 5, {0xAA, 0, 0, 0xBB});
  before = ReadBytes(path);
  Move(20).contestEffect = 5;
  Move(20).contestType = 2;
  image->ContestEffects[5].appeal = 3;
  image->ContestEffects[5].jam = 1;
  ASSERT_TRUE(Save(20));

  Bytes expected = before;
  Place(expected, at.NamesOffset + 13 * 20,
        {0xC7, 0xC9, 0xD0, 0xBF, 0xA3, 0xA2, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
  Place(expected, at.DataOffset + 12 * 20, Bytes(9, 0x00));
  Place(expected, static_cast<std::uint32_t>(Move(20).descOffset),
        {0xBE, 0xBF, 0xCD, 0xBD, 0xA3, 0xA2, 0xFF});
  Place(expected, at.ContestDataOffset + 8 * 20, {5, 2});
  Place(expected, at.ContestEffectsOffset + 4 * 5, {0xAA, 30, 10, 0xBB});
  EXPECT_TRUE(ReadBytes(path) == expected);

  // A fresh image, so the values compared come from the file and not from the edited move in
  // memory.
  auto reopened = std::make_unique<GameImage>();
  ASSERT_NE(OpenImage(*reopened, path).game, nullptr);
  EXPECT_EQ(reopened->Moves[20], Move(20));
  EXPECT_EQ(reopened->ContestEffects[5].appeal, 3);
  EXPECT_EQ(reopened->ContestEffects[5].jam, 1);
}

TEST_F(ImageWritingTest, StoredAppealIsTenfoldInEightBits) {
  Open("AXVE", 0);
  Move(0).contestEffect = 47;
  // The byte becomes 4, which would load again as appeal 0; 25, stored as 250, is the largest
  // value that survives a round trip.
  image->ContestEffects[47].appeal = 26;  // 260 keeps its low eight bits
  image->ContestEffects[47].jam = 25;
  ASSERT_TRUE(Save(0));
  const Bytes after = ReadBytes(path);
  EXPECT_EQ(after[at.ContestEffectsOffset + 4 * 47 + 1], 260 & 0xFF);
  EXPECT_EQ(after[at.ContestEffectsOffset + 4 * 47 + 2], 250);
}

TEST_F(ImageWritingTest, AnEffectOutsideTheTableWritesNoEffectRecord) {
  Open("AXPE", 0);
  // The table ends at effect 47, so 48 is the first number outside it. It is still stored in the
  // move's own contest record.
  Move(1).contestEffect = 48;
  ASSERT_TRUE(Save(1));
  const Bytes after = ReadBytes(path);
  EXPECT_EQ(after[at.ContestDataOffset + 8 * 1], 48);
  // One record more than the table holds, to cover the four bytes where a record for effect 48
  // would land.
  const auto effectsEnd = at.ContestEffectsOffset + 4 * 49;
  EXPECT_TRUE(std::equal(after.begin() + at.ContestEffectsOffset, after.begin() + effectsEnd,
                         before.begin() + at.ContestEffectsOffset));
}

TEST_F(ImageWritingTest, ADescriptionWithoutRoomGetsOnlyItsTerminator) {
  Open("BPGE", 1);
  for (const int room : {0, -1}) {
    // The first pass changes the file, so each pass starts from its current bytes.
    before = ReadBytes(path);
    Move(2).room = room;
    Move(2).description = "LONG TEXT";
    ASSERT_TRUE(Save(2));
    Bytes expected = before;
    expected[static_cast<std::uint32_t>(Move(2).descOffset)] = 0xFF;
    EXPECT_TRUE(ReadBytes(path) == expected) << room;
  }
}

TEST_F(ImageWritingTest, NothingIsWrittenAtOrPastTheEndOfTheFile) {
  Open("BPRF", 0);
  Move(3).descOffset = 0xFFFFFF;
  Move(3).room = -1;
  Move(4).descOffset = static_cast<std::int32_t>(kStandardImageSize - 2);
  Move(4).room = 0;
  ASSERT_TRUE(Save(3));
  ASSERT_TRUE(Save(4));
  Bytes expected = before;
  expected[0xFFFFFF] = 0xFF;
  expected[kStandardImageSize - 2] = 0xFF;
  EXPECT_TRUE(ReadBytes(path) == expected);

  // A shorter file: the same offsets now lie past its end. Move 4 had room when it was read,
  // so the file was cut short since: its description cannot land, and the save says so.
  Bytes shorter(before.begin(), before.begin() + 0x800000);
  WriteBytes(path, shorter);
  // With a room of -1 and an offset past the end, move 3 has no description to place, so its save
  // still succeeds. Move 4 has room 0 and owes a terminator, which no longer fits.
  ASSERT_TRUE(Save(3));
  EXPECT_FALSE(Save(4));
  EXPECT_EQ(ReadBytes(path).size(), shorter.size());
}

TEST_F(ImageWritingTest, RepointingWritesThreeBytes) {
  Open("BPEF", 0);
  // The offset goes in low byte first, and the fourth byte of the stored pointer is left alone.
  ASSERT_TRUE(Apply({EncodePointer(at, 100, 0x123456)}));
  Bytes expected = before;
  Place(expected, at.DescPointersOffset + 4 * 100, {0x56, 0x34, 0x12});
  EXPECT_TRUE(ReadBytes(path) == expected);
}

}  // namespace
}  // namespace brastel
