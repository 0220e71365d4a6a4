// Where opening reads each table: where the row keeps it, where the game's code points when a
// hack moved it, or nowhere it trusts.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "image/ImageLayout.h"
#include "image/ImageLoading.h"
#include "image/TableLocating.h"
#include "testing/MemoryFiles.h"
#include "testing/MovedTables.h"
#include "testing/StandardTestImage.h"
#include "text/TokenString.h"

namespace brastel {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Every OpenBytes call makes its own MemoryFiles, so one name serves all the images without one
// test seeing another's bytes.
constexpr const char* kPath = "image.gba";
// Past every table of Emerald, in zeros of the standard image.
constexpr std::uint32_t kHackSpace = 0xF00000;

// The code must name a row that covers revision 0, since the reference is made from the row found;
// a row for any version, such as Emerald's, matches too.
const SupportedGame& Row(const char* code) {
  const SupportedGame* game = FindSupportedGame(code, 0);
  EXPECT_NE(game, nullptr);
  return *game;
}

// The image is held by pointer, so an Opened can be returned and assigned over without copying the
// tables; assigning a new one frees the image before it.
struct Opened {
  std::unique_ptr<GameImage> image = std::make_unique<GameImage>();
  OpenOutcome outcome;
};

// The files last only for this call, so callers look at nothing but what opening has already put
// into the image and the outcome.
Opened OpenBytes(const Bytes& bytes) {
  MemoryFiles files;
  files.Put(kPath, bytes);
  Opened opened;
  opened.outcome = OpenImage(*opened.image, kPath, files);
  return opened;
}

TEST(TableLocatingTest, EveryRowsStandardImageIsTrustedWhereItsRowSays) {
  for (const SupportedGame& game : SupportedGames) {
    // A row for any version has no version byte of its own, so its image is made with 0.
    const std::uint8_t version =
        game.version == kAnyVersion ? 0 : static_cast<std::uint8_t>(game.version);
    const Opened opened = OpenBytes(MakeStandardTestImage(game.code, version));
    const std::string row = std::string(game.code) + " " + std::to_string(game.version);
    // Compares the row itself and not its offsets: Ruby 1.1 and 1.2 share their offsets, and only
    // the address tells which of them was found.
    ASSERT_EQ(opened.outcome.game, &game) << row;
    EXPECT_TRUE(opened.outcome.Trusted()) << row;
    EXPECT_TRUE(opened.outcome.location.findings.empty()) << row;
    EXPECT_EQ(opened.image->Offsets, game.offsets) << row;
  }
}

// Each table a hack may move: copied to kHackSpace with every word pointing there, it is read
// there, the row's place aside; the image stays writable.
TEST(TableLocatingTest, AMovedTableIsReadWhereTheCodePoints) {
  const SupportedGame& emerald = Row("BPEE");
  struct Case {
    GameTable table;
    // Makes the copy tell itself apart from the row's table, and checks that it was read.
    std::function<void(Bytes&)> mark;
    // Looks at a value only the marked copy holds and at the offset stored, so that reading the
    // row's own table fails both.
    std::function<void(const GameImage&)> expect;
  };
  const auto name = [](const std::string& text) { return EncodeGameString(text, kNameLength); };
  const Case cases[] = {
      {GameTable::Names,
       [&](Bytes& b) {
         const Bytes hack = name("HACKED");
         // The code points at move 0's entry while NamesOffset begins at move 1, so the first name
         // shown lies one slot into the copy, at 0xF00000 + 13.
         std::copy(hack.begin(), hack.end(), b.begin() + kHackSpace + kNameSlotSize);
       },
       [](const GameImage& image) {
         EXPECT_EQ(image.Moves[0].name, "HACKED");
         EXPECT_EQ(image.Offsets.NamesOffset, kHackSpace + kNameSlotSize);
       }},
      {GameTable::BattleData, [](Bytes& b) { b[kHackSpace + kBattleRecordSize + 1] = 77; },
       [](const GameImage& image) {
         EXPECT_EQ(image.Moves[0].power, 77);
         EXPECT_EQ(image.Offsets.DataOffset, kHackSpace + kBattleRecordSize);
       }},
      {GameTable::DescPointers,
       [](Bytes& b) {
         // Move 1's description pointed at move 2's.
         std::copy_n(b.begin() + kHackSpace + 4, 4, b.begin() + kHackSpace);
       },
       [](const GameImage& image) {
         EXPECT_EQ(image.Moves[0].description, "DESC2");
         // These pointers have no entry for move 0, so unlike the names and records the stored
         // offset is exactly where the code points.
         EXPECT_EQ(image.Offsets.DescPointersOffset, kHackSpace);
       }},
      {GameTable::ContestData, [](Bytes& b) { b[kHackSpace + kContestRecordSize + 1] = 3; },
       [](const GameImage& image) {
         EXPECT_EQ(image.Moves[0].contestType, 3);
         EXPECT_EQ(image.Offsets.ContestDataOffset, kHackSpace + kContestRecordSize);
       }},
      {GameTable::ContestEffects, [](Bytes& b) { b[kHackSpace + kAppealByte] = 40; },
       [](const GameImage& image) {
         // The appeal is a tenth of the byte in the record: 40 is read as 4.
         EXPECT_EQ(image.ContestEffects[0].appeal, 4);
         EXPECT_EQ(image.Offsets.ContestEffectsOffset, kHackSpace);
       }},
  };
  for (const Case& c : cases) {
    const auto t = static_cast<int>(c.table);
    Bytes bytes = MakeStandardTestImage("BPEE", 0);
    MoveTableTo(bytes, emerald, c.table, kHackSpace);
    // The mark must come after the move, which would otherwise copy the row's unmarked bytes over
    // it.
    c.mark(bytes);
    const Opened opened = OpenBytes(bytes);
    EXPECT_TRUE(opened.outcome.Trusted()) << t;
    // A moved table is reported even though it is trusted; the tables left alone must add no
    // finding of their own.
    ASSERT_EQ(opened.outcome.location.findings.size(), 1u) << t;
    const TableFinding& finding = opened.outcome.location.findings[0];
    EXPECT_EQ(finding.table, c.table) << t;
    EXPECT_EQ(finding.trust, TableTrust::Moved) << t;
    // The finding gives the address the code uses, at move 0 where the table has such an entry, so
    // it can be one entry lower than the offset kept in the image.
    EXPECT_EQ(finding.offset, kHackSpace) << t;
    c.expect(*opened.image);
  }
}

// The contest-effect descriptions are reached through a table of 48 pointers: the code may
// point at another such table, whose first pointer may lead to other texts.
TEST(TableLocatingTest, TheContestEffectDescriptionsAreFollowedThroughTheirPointers) {
  const SupportedGame& emerald = Row("BPEE");
  const CodePointerMap& map = *CodePointersOf(emerald);
  Bytes bytes = MakeStandardTestImage("BPEE", 0);
  MoveTableTo(bytes, emerald, GameTable::ContestDescriptions, kHackSpace);
  Opened opened = OpenBytes(bytes);
  ASSERT_EQ(opened.outcome.location.findings.size(), 1u);
  EXPECT_EQ(opened.outcome.location.findings[0].offset, kHackSpace);
  EXPECT_EQ(opened.image->ContestDescPointersOffset, kHackSpace);
  // Only the table of pointers moved. The copied pointers still lead to the row's texts, so
  // ContestDescsOffset, and with it the whole set of offsets, stays the same.
  EXPECT_EQ(opened.image->Offsets, emerald.offsets);
  EXPECT_EQ(opened.image->ContestEffects[0].description, "EFFECT0");

  // The table where the row keeps it, its texts elsewhere.
  bytes = MakeStandardTestImage("BPEE", 0);
  // The 48 texts are laid end to end, each starting where the encoding of the one before it stops,
  // because the reader goes from one text to the next.
  std::uint32_t at = kHackSpace;
  for (int e = 0; e < kContestEffectCount; ++e) {
    const std::string text = "MOVED" + std::to_string(e);
    const Bytes encoded = EncodeGameString(text, static_cast<int>(text.size()));
    std::copy(encoded.begin(), encoded.end(), bytes.begin() + at);
    at += static_cast<std::uint32_t>(encoded.size());
  }
  // Only the first pointer changes and the other 47 still lead to the old texts. That effect 47
  // reads MOVED47 below shows the texts are walked in order from the first one.
  PointWordAt(bytes, map.ContestDescPointersOffset, kHackSpace);
  opened = OpenBytes(bytes);
  EXPECT_TRUE(opened.outcome.Trusted());
  ASSERT_EQ(opened.outcome.location.findings.size(), 1u);
  EXPECT_EQ(opened.outcome.location.findings[0].trust, TableTrust::Moved);
  // Here the finding gives the place of the texts; when the pointer table itself moved, it gave
  // the place of that table.
  EXPECT_EQ(opened.outcome.location.findings[0].offset, kHackSpace);
  EXPECT_EQ(opened.image->Offsets.ContestDescsOffset, kHackSpace);
  EXPECT_EQ(opened.image->ContestEffects[0].description, "MOVED0");
  EXPECT_EQ(opened.image->ContestEffects[47].description, "MOVED47");
}

// Anything but every word at one place where the table passes its check leaves the image
// read-only, with what was found.
TEST(TableLocatingTest, WhatTheCodeSaysOtherwiseIsNotTrusted) {
  const SupportedGame& emerald = Row("BPEE");
  const CodePointerMap& map = *CodePointersOf(emerald);
  struct Case {
    const char* what;
    std::function<void(Bytes&)> edit;
    GameTable table;
    TableTrust trust;
    // For WordsDisagree and OutsideFile this is the word as the game holds it, with 0x08000000
    // added; for FailsCheck it is an offset into the file.
    std::uint64_t offset;
  };
  const Case cases[] = {
      {"one word left behind",
       [&](Bytes& b) { MoveTableTo(b, emerald, GameTable::BattleData, kHackSpace, 2); },
       GameTable::BattleData, TableTrust::WordsDisagree, 0x08000000 + kHackSpace},
      {"every word past the end of the file",
       [&](Bytes& b) {
         // The words are indexed by table: 0 names, 1 battle data, 2 description pointers.
         // PointWordAt takes a file offset, so 0x1FFFFF0 is stored as 0x09FFFFF0, beyond the
         // 0x1000000 bytes of the image.
         for (const std::uint32_t at : map.words[1].Words()) PointWordAt(b, at, 0x1FFFFF0);
       },
       GameTable::BattleData, TableTrust::OutsideFile, 0x09FFFFF0},
      {"a table running past the end of the file",
       [&](Bytes& b) {
         for (const std::uint32_t at : map.words[1].Words()) {
           // The start, 0xFFFFF3, is inside the file, but move 0's 12 bytes reach up to 0xFFFFFF,
           // which leaves a single byte for move 1. The whole table has to fit, not just its
           // start.
           PointWordAt(b, at, 0xFFFFFF - kBattleRecordSize);
         }
       },
       GameTable::BattleData, TableTrust::OutsideFile, 0x08FFFFF3},
      {"no pointer at all",
       [&](Bytes& b) {
         for (const std::uint32_t at : map.words[1].Words()) std::fill_n(b.begin() + at, 4, 0);
       },
       GameTable::BattleData, TableTrust::OutsideFile, 0},
      {"battle data pointed at the cartridge header",
       [&](Bytes& b) {
         // The table would fit in the file from offset 0, so only the check of its shape can turn
         // it down. The 0 expected is a file offset, unlike the empty word of the case above.
         for (const std::uint32_t at : map.words[1].Words()) PointWordAt(b, at, 0);
       },
       GameTable::BattleData, TableTrust::FailsCheck, 0},
      {"names pointed at zeros",
       [&](Bytes& b) {
         // Zeros hold no 0xFF, so no name slot there is terminated.
         for (const std::uint32_t at : map.words[0].Words()) PointWordAt(b, at, kHackSpace);
       },
       GameTable::Names, TableTrust::FailsCheck, kHackSpace},
      {"description pointers pointed at zeros",
       [&](Bytes& b) {
         // A zero word lacks the high byte 0x08 of an image pointer, so the entries found there
         // lead nowhere.
         for (const std::uint32_t at : map.words[2].Words()) PointWordAt(b, at, kHackSpace);
       },
       GameTable::DescPointers, TableTrust::FailsCheck, kHackSpace},
      {"contest-effect descriptions through a pointer to no text",
       [&](Bytes& b) { std::fill_n(b.begin() + map.ContestDescPointersOffset, 4, 0); },
       GameTable::ContestDescriptions, TableTrust::FailsCheck, map.ContestDescPointersOffset},
  };
  for (const Case& c : cases) {
    Bytes bytes = MakeStandardTestImage("BPEE", 0);
    c.edit(bytes);
    const Opened opened = OpenBytes(bytes);
    EXPECT_FALSE(opened.outcome.Trusted()) << c.what;
    // One broken table must not bring findings for the others.
    ASSERT_EQ(opened.outcome.location.findings.size(), 1u) << c.what;
    const TableFinding& finding = opened.outcome.location.findings[0];
    EXPECT_EQ(finding.table, c.table) << c.what;
    EXPECT_EQ(finding.trust, c.trust) << c.what;
    EXPECT_EQ(finding.offset, c.offset) << c.what;
    // What is shown is read where the row keeps it.
    EXPECT_EQ(opened.image->Offsets, emerald.offsets) << c.what;
  }
}

TEST(TableLocatingTest, AFileEndingBeforeTheTablesIsCutShort) {
  // The first size ends before any table of Emerald. The second stops after 47 of the 48 contest
  // effect records, and the description pointers at 0x61C524 lie past it as well.
  for (const std::size_t size : {std::size_t{0x100000}, std::size_t{0x58CDCC + 4 * 47}}) {
    Bytes bytes = MakeStandardTestImage("BPEE", 0);
    bytes.resize(size);
    const Opened opened = OpenBytes(bytes);
    ASSERT_NE(opened.outcome.game, nullptr);
    // The header is still there, so the game is recognised, and the place of the cut is the size
    // of the file.
    EXPECT_EQ(opened.outcome.location.cutShortAt, std::optional<std::int64_t>(size));
    EXPECT_FALSE(opened.outcome.Trusted());
  }
  // The last table of the row ends with the file: whole.
  Bytes bytes = MakeStandardTestImage("BPEE", 0);
  // The end is exclusive: a file of exactly this size still holds the last byte of the last table.
  bytes.resize(EndOfRowTables(Row("BPEE")));
  EXPECT_FALSE(OpenBytes(bytes).outcome.location.cutShortAt.has_value());
}

// No map of the French code: a table no aligned word points at is named, and the image stays
// writable.
TEST(TableLocatingTest, AFrenchTableNoWordPointsAtIsOnlyNamed) {
  const SupportedGame& french = Row("BPEF");
  Bytes bytes = MakeStandardTestImage("BPEF", 0);
  EXPECT_TRUE(OpenBytes(bytes).outcome.location.findings.empty());
  const auto battle = static_cast<std::uint32_t>(GameTable::BattleData);
  // The standard image keeps one word for each table here, in the order of GameTable; clearing
  // this one leaves nothing that points at the battle data.
  std::fill_n(bytes.begin() + kStandardUnmappedWordsStart + 4 * battle, 4, 0);
  Opened opened = OpenBytes(bytes);
  EXPECT_TRUE(opened.outcome.Trusted());
  ASSERT_EQ(opened.outcome.location.findings.size(), 1u);
  EXPECT_EQ(opened.outcome.location.findings[0].table, GameTable::BattleData);
  EXPECT_EQ(opened.outcome.location.findings[0].trust, TableTrust::NotPointedAt);
  // The word looked for is the one the code would use, at move 0's record, 12 bytes before
  // DataOffset.
  EXPECT_EQ(opened.outcome.location.findings[0].offset, french.offsets.DataOffset - 12);
  // A word anywhere, as long as it is aligned, will do.
  PointWordAt(bytes, 0xABCDE0, french.offsets.DataOffset - 12);
  EXPECT_TRUE(OpenBytes(bytes).outcome.location.findings.empty());
  // The aligned word has to go first, or it would satisfy the search and hide what the next one
  // does. 0xABCDE2 is not a multiple of 4, so the same pointer there does not count.
  std::fill_n(bytes.begin() + 0xABCDE0, 4, 0);
  PointWordAt(bytes, 0xABCDE2, french.offsets.DataOffset - 12);
  EXPECT_EQ(OpenBytes(bytes).outcome.location.findings.size(), 1u);
}

TEST(TableLocatingTest, APathIsRefusedBeforeItIsRead) {
  MemoryFiles files;
  auto image = std::make_unique<GameImage>();
  EXPECT_EQ(OpenImage(*image, "missing.gba", files).refusal, PathRefusal::NotAFile);
  Bytes large = MakeStandardTestImage("BPEE", 0);
  // The header still names Emerald, so one byte too many is the only reason to refuse the file.
  large.resize(kMaxImageSize + 1);
  files.Put(kPath, large);
  const OpenOutcome outcome = OpenImage(*image, kPath, files);
  EXPECT_EQ(outcome.refusal, PathRefusal::TooLarge);
  EXPECT_EQ(outcome.game, nullptr);
  // Refusal comes before the file is opened, so the image is left without one.
  EXPECT_FALSE(image->RomIn.IsOpen());
  // The limit itself is allowed: a file of exactly kMaxImageSize bytes opens, in the same image
  // that was refused before.
  large.resize(kMaxImageSize);
  files.Put(kPath, large);
  EXPECT_EQ(OpenImage(*image, kPath, files).refusal, PathRefusal::None);
}

}  // namespace
}  // namespace brastel
