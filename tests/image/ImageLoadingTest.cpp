/*
 * Checks what OpenImage reports about a ROM file and what it puts into a GameImage. Each test
 * writes a synthetic image to a temporary path, changes selected bytes on disk or in a buffer,
 * opens the file and compares the outcome and loaded tables with values worked out by hand.
 * FindSupportedGame supplies the table offsets, so bytes must be placed after the image is written
 * and before it is opened. Further cases cover the image builder itself and the revision text.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TempFile.h"
#include "image/ImageLoading.h"
#include "image/ImageWriting.h"
#include "image/RomAccess.h"
#include "testing/StandardTestImage.h"

namespace brastel {
namespace {

using testing::Poke;
using testing::TempDir;
using testing::WriteBytes;
using Bytes = std::vector<std::uint8_t>;

// A row that matches any version holds a marker rather than a header byte, so 3 is used as the
// concrete version to write and expect.
std::uint8_t VersionOf(const SupportedGame& game) {
  return game.version == kAnyVersion ? 3 : static_cast<std::uint8_t>(game.version);
}

// Overwrites in place and never grows the buffer: at plus the length of what must not exceed
// bytes.size(), or the copy runs past the end.
void Place(Bytes& bytes, std::uint32_t at, const Bytes& what) {
  std::copy(what.begin(), what.end(), bytes.begin() + at);
}

// The fuzz harness builds every game's image into one buffer: nothing of the one before may
// stay, whatever that buffer held or however long it was.
TEST(StandardTestImageTest, BuiltIntoAUsedBufferIsTheFreshImage) {
  // The changed last byte catches a builder that does not clear, and the 16 extra bytes catch one
  // that does not shrink. From the second code on, the leftovers are those of the previous game.
  Bytes buffer = MakeStandardTestImage("BPEE", 0);
  buffer.back() = 0x55;
  buffer.resize(kStandardImageSize + 16, 0x66);
  for (const std::string_view code : {"AXVE", "ZZZZ", "BPRF"}) {
    SCOPED_TRACE(code);
    MakeStandardTestImage(buffer, code, 0);
    EXPECT_EQ(buffer, MakeStandardTestImage(code, 0));
  }
}

class StandardImageTest : public ::testing::TestWithParam<int> {};

TEST_P(StandardImageTest, LoadsEveryTable) {
  const SupportedGame& row = SupportedGames[static_cast<std::size_t>(GetParam())];
  TempDir dir;
  const std::string path = dir.File("standard.gba");
  ASSERT_TRUE(WriteStandardTestImage(path, row.code, VersionOf(row)));

  auto image = std::make_unique<GameImage>();
  // Recognisable values that no standard image contains: a game with contest tables must replace
  // them all, and one without must leave them untouched.
  for (ContestClass& effect : image->ContestEffects) effect = {"kept", 0, 7, 8};
  const OpenOutcome outcome = OpenImage(*image, path);
  EXPECT_TRUE(outcome.readable);
  EXPECT_EQ(outcome.header.code, row.code);
  EXPECT_EQ(outcome.header.version, VersionOf(row));
  // Compares addresses, so the outcome must point at the entry of SupportedGames itself; this is
  // why row is a reference and not a copy.
  ASSERT_EQ(outcome.game, &row);
  EXPECT_EQ(image->Offsets, row.offsets);
  EXPECT_TRUE(outcome.tablesChecked);

  // The descriptions are packed, so each offset follows from the lengths before it: DESC1 takes 5
  // bytes and a terminator, which puts DESC2 at start + 6, while DESC10 takes 7 bytes in all.
  std::uint32_t descOffset = kStandardDescriptionsStart;
  for (int i = 0; i < kMoveCount; ++i) {
    const MoveClass& move = image->Moves[i];
    const std::string number = std::to_string(i + 1);
    SCOPED_TRACE(i);
    EXPECT_EQ(move.name, "MOVE" + number);
    EXPECT_EQ(move.description, "DESC" + number);
    EXPECT_EQ(move.descOffset, static_cast<std::int32_t>(descOffset));
    // The next text begins right after the terminator, so there are no free bytes and the room
    // equals the text length, 5 for DESC1 and 7 for DESC354.
    EXPECT_EQ(move.room, static_cast<int>(4 + number.size()));
    descOffset += static_cast<std::uint32_t>(4 + number.size() + 1);
    EXPECT_EQ(move.power, 0);
    EXPECT_EQ(move.flags.Value(), 0);
    EXPECT_EQ(move.contestEffect, 0);
  }
  for (int e = 0; e < kContestEffectCount; ++e) {
    const ContestClass& effect = image->ContestEffects[e];
    if (row.offsets.HasContestTables()) {
      EXPECT_EQ(effect, (ContestClass{"EFFECT" + std::to_string(e), 0, 0, 0})) << e;
    } else {
      EXPECT_EQ(effect, (ContestClass{"kept", 0, 7, 8})) << e;
    }
  }
}

// The generated names must be unique and hold only letters, digits and underscores, as GoogleTest
// requires; code and version together tell the revisions of one game apart.
INSTANTIATE_TEST_SUITE_P(EverySupportedRow, StandardImageTest,
                         ::testing::Range(0, static_cast<int>(SupportedGames.size())),
                         [](const ::testing::TestParamInfo<int>& info) {
                           const SupportedGame& row =
                               SupportedGames[static_cast<std::size_t>(info.param)];
                           return std::string(row.code) + "_" + std::to_string(VersionOf(row));
                         });

class ImageLoadingTest : public ::testing::Test {
 protected:
  // A failed assertion here leaves this helper only; the calling test carries on.
  void WriteImage(std::string_view code, std::uint8_t version) {
    ASSERT_TRUE(WriteStandardTestImage(path, code, version));
  }
  const MoveClass& Move(int i) const { return image->Moves[i]; }

  TempDir dir;
  // Initialised from dir, so dir has to stay declared before it.
  std::string path = dir.File("image.gba");
  std::unique_ptr<GameImage> image = std::make_unique<GameImage>();
};

TEST_F(ImageLoadingTest, FieldsOfTheBattleAndContestRecords) {
  WriteImage("BPEE", 0);
  const TableOffsets& at = FindSupportedGame("BPEE", 0)->offsets;
  // Battle records are 12 bytes long and the first nine fill the fields checked below. The byte
  // 0xFF is read as signed, giving priority -1.
  Poke(path, at.DataOffset + 12 * 5,
       {0x10, 0x50, 0x0A, 0x64, 0x23, 0x1E, 0x08, 0xFF, 0xC1, 0x77, 0x77, 0x77});
  Poke(path, at.ContestDataOffset + 8 * 5, {0x05, 0x03, 0x99});
  // Appeal is byte 1 and jam byte 2 of a 4-byte record, stored tenfold. Loading divides and drops
  // the remainder: 25 gives 2, 19 gives 1, 255 gives 25 and 9 gives 0.
  Poke(path, at.ContestEffectsOffset + 4 * 5, {0x44, 25, 19, 0x44});
  Poke(path, at.ContestEffectsOffset + 4 * 47, {0x00, 255, 9, 0x00});
  // A byte without display form in a contest description shows as "_".
  Poke(path, at.ContestDescsOffset, {0x40});

  ASSERT_NE(OpenImage(*image, path).game, nullptr);
  const MoveClass& move = Move(5);
  EXPECT_EQ(move.effect, 0x10);
  EXPECT_EQ(move.power, 0x50);
  EXPECT_EQ(move.type, 0x0A);
  EXPECT_EQ(move.accuracy, 0x64);
  EXPECT_EQ(move.pp, 0x23);
  EXPECT_EQ(move.effectAccuracy, 0x1E);
  EXPECT_EQ(move.target, 0x08);
  EXPECT_EQ(move.priority, -1);
  EXPECT_EQ(move.flags.Value(), 0xC1);
  EXPECT_EQ(move.contestEffect, 5);
  EXPECT_EQ(move.contestType, 3);
  // The neighbouring records still hold zeros, so a wrong record size or index would show here.
  EXPECT_EQ(Move(4).power, 0);
  EXPECT_EQ(Move(6).contestEffect, 0);
  EXPECT_EQ(image->ContestEffects[5].appeal, 2);
  EXPECT_EQ(image->ContestEffects[5].jam, 1);
  EXPECT_EQ(image->ContestEffects[47].appeal, 25);
  EXPECT_EQ(image->ContestEffects[47].jam, 0);
  EXPECT_EQ(image->ContestEffects[0].description, "_FFECT0");
}

TEST_F(ImageLoadingTest, PointersAtTheEndOfTheOffsetRange) {
  WriteImage("BPRE", 0);
  const TableOffsets& at = FindSupportedGame("BPRE", 0)->offsets;
  // Pointers are stored low byte first and the top byte 0x08 is not part of the offset, so these
  // lead to 0xFFFFFF and 0xFFFFFE.
  Poke(path, at.DescPointersOffset + 4 * 3, {0xFF, 0xFF, 0xFF, 0x08});
  Poke(path, at.DescPointersOffset + 4 * 4, {0xFE, 0xFF, 0xFF, 0x08});
  Poke(path, 0xFFFFFE, {0xFF});
  ASSERT_NE(OpenImage(*image, path).game, nullptr);
  EXPECT_EQ(Move(3).descOffset, 0xFFFFFF);
  // The room is the span to the last offset less one: from 0xFFFFFF that is 0 - 1 = -1, and from
  // 0xFFFFFE it is 1 - 1 = 0.
  EXPECT_EQ(Move(3).room, -1);
  EXPECT_EQ(Move(3).description, "");
  EXPECT_EQ(Move(4).room, 0);
  EXPECT_EQ(Move(4).description, "");
}

TEST_F(ImageLoadingTest, TextsRunningThroughMegabytesOfZerosAreHeldAtTheLimit) {
  // Only a header: every pointer leads to offset 0, whose zeros (spaces) never end, and the
  // first contest description runs to the end of the file.
  Bytes bytes(kStandardImageSize, 0x00);
  // The version byte at 0xBC stays 0, which together with the code is enough for the game to be
  // recognised.
  Place(bytes, 0xAC, {'B', 'P', 'E', 'E'});
  WriteBytes(path, bytes);

  ASSERT_NE(OpenImage(*image, path).game, nullptr);
  for (int i : {0, 353}) {
    EXPECT_EQ(Move(i).room, kMaxDescriptionRoom) << i;
    EXPECT_EQ(Move(i).description.size(), static_cast<std::size_t>(kMaxDescriptionRoom)) << i;
  }
  EXPECT_EQ(image->ContestEffects[0].description.size(),
            static_cast<std::size_t>(kMaxDescriptionRoom));
  // Holding the first text at the limit must not end the walk there: the second one starts after
  // the whole run, at the end of the file, and not among the remaining zeros.
  EXPECT_EQ(image->ContestEffects[1].description, "");
}

TEST_F(ImageLoadingTest, DescriptionsSharingOneRunOfFreeBytes) {
  // Every pointer leads into one run of 0xFF that lasts to the end of the file, in an order
  // that jumps back and forth.
  constexpr std::uint32_t kRunStart = 0x620000;
  const TableOffsets& at = FindSupportedGame("BPEE", 0)->offsets;
  Bytes bytes = MakeStandardTestImage("BPEE", 0);
  std::fill(bytes.begin() + kRunStart, bytes.end(), 0xFF);
  std::vector<std::uint32_t> targets;
  for (std::uint32_t i = 0; i < kMoveCount; ++i) {
    // 211 shares no factor with the 354 moves, so every move gets its own slot, 0x6000 bytes
    // apart: moves 0, 1, 2 take slots 0, 211, 68. The i % 3 shifts the starts off the slot
    // boundaries. The highest target, 0xE66000 plus at most 2, stays below 0xFFFFFF.
    targets.push_back(kRunStart + ((i * 211) % kMoveCount) * 0x6000 + i % 3);
    Place(
        bytes, at.DescPointersOffset + 4 * i,
        {static_cast<std::uint8_t>(targets.back()), static_cast<std::uint8_t>(targets.back() >> 8),
         static_cast<std::uint8_t>(targets.back() >> 16), 0x08});
  }
  // One text inside the run, whose terminator starts a span of its own.
  Place(bytes, targets[7] - 2, {0xBB, 0xBC});
  targets[7] -= 2;
  Place(bytes, at.DescPointersOffset + 4 * 7,
        {static_cast<std::uint8_t>(targets[7]), static_cast<std::uint8_t>(targets[7] >> 8),
         static_cast<std::uint8_t>(targets[7] >> 16)});
  WriteBytes(path, bytes);

  ASSERT_NE(OpenImage(*image, path).game, nullptr);
  for (int i = 0; i < kMoveCount; ++i) {
    EXPECT_EQ(Move(i).descOffset, static_cast<std::int32_t>(targets[i])) << i;
    // A span before the text ends where the text begins.
    const std::uint32_t spanEnd = targets[i] < targets[7] ? targets[7] : 0xFFFFFF;
    EXPECT_EQ(Move(i).room,
              std::min(static_cast<int>(spanEnd - targets[i] - 1), kMaxDescriptionRoom))
        << i;
    EXPECT_EQ(Move(i).description, i == 7 ? "AB" : "") << i;
  }
}

TEST_F(ImageLoadingTest, TablesPastTheEndOfAShortFileReadAsEmpty) {
  // Cut an Emerald image inside its contest-effect records: the description pointers lie
  // beyond the cut, and so do most effect records.
  const TableOffsets& at = FindSupportedGame("BPEE", 0)->offsets;
  Bytes bytes = MakeStandardTestImage("BPEE", 0);
  // Byte 1 of effect record 5 is its appeal, and 30 loads as 3. The cut below keeps records 0 to
  // 9, so this one survives and record 20 does not.
  bytes[at.ContestEffectsOffset + 4 * 5 + 1] = 30;
  bytes.resize(at.ContestEffectsOffset + 4 * 10);
  WriteBytes(path, bytes);
  ASSERT_NE(OpenImage(*image, path).game, nullptr);
  EXPECT_EQ(Move(0).name, "MOVE1");
  // A pointer that cannot be read comes out as three 0xFF bytes, which is the last offset and
  // leaves no room.
  EXPECT_EQ(Move(0).descOffset, 0xFFFFFF);
  EXPECT_EQ(Move(0).room, -1);
  EXPECT_EQ(Move(353).description, "");
  EXPECT_EQ(image->ContestEffects[5].appeal, 3);
  // Missing effect records give 0, not the 25 that a byte of 0xFF would load as.
  EXPECT_EQ(image->ContestEffects[20].appeal, 0);
  EXPECT_EQ(image->ContestEffects[20].jam, 0);
}

TEST_F(ImageLoadingTest, HeaderOfShortAndMissingFiles) {
  struct Case {
    const char* what;
    std::size_t size;  // of a file holding the BPEE header
    std::string code;
    int version;
  };
  // The code occupies 0xAC to 0xAF and the version 0xBC. A size of 0xAE keeps two letters, 0xBC
  // stops just short of the version and 0xBD includes it; bytes not there read as 0xFF.
  const Case cases[] = {
      {"ends inside the code", 0xAE, "BP\xFF\xFF", 0xFF},
      {"ends before the version", 0xBC, "BPEE", 0xFF},
      {"holds the whole header", 0xBD, "BPEE", 0x00},
  };
  for (const Case& c : cases) {
    Bytes bytes = MakeStandardTestImage("BPEE", 0);
    bytes.resize(c.size);
    WriteBytes(path, bytes);
    const OpenOutcome outcome = OpenImage(*image, path);
    EXPECT_TRUE(outcome.readable) << c.what;
    EXPECT_EQ(outcome.header.code, c.code) << c.what;
    EXPECT_EQ(outcome.header.version, c.version) << c.what;
  }
  const OpenOutcome missing = OpenImage(*image, dir.File("missing.gba"));
  EXPECT_FALSE(missing.readable);
  EXPECT_EQ(missing.refusal, PathRefusal::NotAFile);
  EXPECT_EQ(missing.game, nullptr);
  // Nothing is read of a path that names no file.
  EXPECT_EQ(missing.header.code, "");
  EXPECT_EQ(missing.header.version, 0xFF);
  // The same image served the cases above, so a stream left open by one of them would be noticed
  // here.
  EXPECT_FALSE(image->RomIn.IsOpen());
}

TEST_F(ImageLoadingTest, AnUnsupportedImageLoadsNothing) {
  WriteImage("AXVE", 0);
  ASSERT_NE(OpenImage(*image, path).game, nullptr);
  // Copies, taken before the refused files are opened into the same image, so that any partial
  // load shows as a difference.
  const TableOffsets ruby = image->Offsets;
  const MoveTable moves = image->Moves;
  // An unlisted revision of a known code, a known code in lower case, and an unknown code:
  // matching is exact in both code and case.
  for (const auto& [code, version] :
       {std::pair<std::string, int>{"BPRE", 2}, {"bpre", 0}, {"XXXX", 0}}) {
    WriteImage(code, static_cast<std::uint8_t>(version));
    const OpenOutcome outcome = OpenImage(*image, path);
    EXPECT_TRUE(outcome.readable) << code;
    EXPECT_EQ(outcome.game, nullptr) << code;
    EXPECT_EQ(outcome.header.code, code);
    EXPECT_EQ(image->Offsets, ruby) << code;
    EXPECT_EQ(image->Moves, moves) << code;
  }
  // A file that was read but not recognised leaves the stream open, unlike a missing one.
  EXPECT_TRUE(image->RomIn.IsOpen());
}

TEST_F(ImageLoadingTest, RevisionText) {
  EXPECT_EQ(RevisionText(0), "1.0");
  EXPECT_EQ(RevisionText(1), "1.1");
  EXPECT_EQ(RevisionText(2), "1.2");
  // No game has more revisions, but a header may say so.
  EXPECT_EQ(RevisionText(3), "1.3");
  // The revision is written out as a whole decimal number, not cut to one digit.
  EXPECT_EQ(RevisionText(255), "1.255");
  EXPECT_EQ(GameAndRevisionText({"BPEE", 0}), "BPEE 1.0");
}

}  // namespace
}  // namespace brastel
