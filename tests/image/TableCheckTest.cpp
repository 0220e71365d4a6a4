// The check opening makes before trusting a row's offsets: the bytes there must have the shape
// of the game's move tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "image/ImageLayout.h"
#include "image/ImageLoading.h"
#include "testing/MemoryFiles.h"
#include "testing/StandardTestImage.h"

namespace brastel {
namespace {

using Bytes = std::vector<std::uint8_t>;

void Place(Bytes& bytes, std::uint32_t at, const Bytes& what) {
  std::copy(what.begin(), what.end(), bytes.begin() + at);
}

Bytes Pointer(std::uint32_t offset, std::uint8_t high = 0x08) {
  return {static_cast<std::uint8_t>(offset), static_cast<std::uint8_t>(offset >> 8),
          static_cast<std::uint8_t>(offset >> 16), high};
}

std::uint8_t VersionOf(const SupportedGame& game) {
  return static_cast<std::uint8_t>(game.version == kAnyVersion ? 0 : game.version);
}

std::string NameOf(const SupportedGame& game) {
  return std::string(game.code) + " " + std::to_string(game.version);
}

class TableCheckTest : public ::testing::Test {
 protected:
  OpenOutcome Open(Bytes bytes) {
    files.Put("image.gba", std::move(bytes));
    return OpenImage(*image, "image.gba", files);
  }
  // The tables of bytes read at offsets, whatever row the header names.
  bool CheckedAt(Bytes bytes, const TableOffsets& offsets) {
    files.Put("image.gba", std::move(bytes));
    image->RomIn.Open("image.gba", files);
    image->Offsets = offsets;
    LoadTables(*image);
    return image->TablesChecked;
  }

  MemoryFiles files;
  std::unique_ptr<GameImage> image = std::make_unique<GameImage>();
};

struct CheckCase {
  const char* what;
  std::string_view code;
  // Changes the standard image of code.
  std::function<void(Bytes&, const TableOffsets&)> change;
  bool checked;
};

TEST_F(TableCheckTest, EachRuleOnTheStandardImage) {
  // Every pointer of Ruby leads to one text below its tables, so that the file can end right
  // after the contest-effect descriptions with nothing else lost.
  const auto rubyCutAfterContestTexts = [](Bytes& bytes, const TableOffsets& at,
                                           const Bytes& last) {
    Place(bytes, 0x1000, {0xBB, 0xFF});
    for (std::uint32_t i = 0; i < kMoveCount; ++i) {
      Place(bytes, at.DescPointersOffset + kPointerSize * i, Pointer(0x1000));
    }
    Place(bytes, at.ContestDescsOffset, Bytes(kContestEffectCount - 1, 0xFF));
    Place(bytes, at.ContestDescsOffset + kContestEffectCount - 1, last);
    bytes.resize(at.ContestDescsOffset + kContestEffectCount - 1 + last.size());
  };
  const CheckCase cases[] = {
      {"the image as made", "BPEE", [](Bytes&, const TableOffsets&) {}, true},
      {"a name slot without a terminator", "BPEE",
       [](Bytes& b, const TableOffsets& at) {
         Place(b, at.NamesOffset + kNameSlotSize * 200, Bytes(kNameSlotSize, 0xBB));
       },
       false},
      // The first and the last slot, where a loop's bounds slip.
      {"the first name slot without a terminator", "BPEE",
       [](Bytes& b, const TableOffsets& at) {
         Place(b, at.NamesOffset, Bytes(kNameSlotSize, 0xBB));
       },
       false},
      {"the last name slot without a terminator", "BPEE",
       [](Bytes& b, const TableOffsets& at) {
         Place(b, at.NamesOffset + kNameSlotSize * (kMoveCount - 1), Bytes(kNameSlotSize, 0xBB));
       },
       false},
      {"the first pointer past the end of the file", "BPEE",
       [](Bytes& b, const TableOffsets& at) {
         Place(b, at.DescPointersOffset, Pointer(0xFFFFFF, 0x09));
       },
       false},
      {"a name slot ended by its thirteenth byte", "BPEE",
       [](Bytes& b, const TableOffsets& at) {
         Bytes slot(kNameSlotSize, 0xBB);
         slot.back() = 0xFF;
         Place(b, at.NamesOffset + kNameSlotSize * 353, slot);
       },
       true},
      {"an empty name", "BPEE",
       [](Bytes& b, const TableOffsets& at) {
         Place(b, at.NamesOffset, Bytes(kNameSlotSize, 0xFF));
       },
       true},
      {"a pointer that is not an image pointer", "BPEE",
       [](Bytes& b, const TableOffsets& at) {
         Place(b, at.DescPointersOffset + kPointerSize * 353, Pointer(0x700000, 0x09));
       },
       false},
      {"a pointer to the last byte of the file", "BPEE",
       [](Bytes& b, const TableOffsets& at) {
         Place(b, at.DescPointersOffset + kPointerSize * 5, Pointer(0xFFFFFF));
       },
       true},
      {"a pointer to the last byte of a shorter file", "BPEE",
       [](Bytes& b, const TableOffsets& at) {
         b.resize(0x800000);
         Place(b, at.DescPointersOffset, Pointer(0x7FFFFF));
       },
       true},
      {"a pointer past the end of the file", "BPEE",
       [](Bytes& b, const TableOffsets& at) {
         b.resize(0x800000);
         Place(b, at.DescPointersOffset, Pointer(0x800000));
       },
       false},
      {"a contest-effect description as long as one is read", "BPEE",
       [](Bytes& b, const TableOffsets& at) {
         Place(b, at.ContestDescsOffset, Bytes(kMaxDescriptionRoom, 0xBB));
         Place(b, at.ContestDescsOffset + kMaxDescriptionRoom, Bytes(kContestEffectCount, 0xFF));
       },
       true},
      {"a contest-effect description one character longer", "BPEE",
       [](Bytes& b, const TableOffsets& at) {
         Place(b, at.ContestDescsOffset, Bytes(kMaxDescriptionRoom + 1, 0xBB));
         Place(b, at.ContestDescsOffset + kMaxDescriptionRoom + 1,
               Bytes(kContestEffectCount, 0xFF));
       },
       false},
      {"the last contest-effect description ends with the file", "AXVE",
       [&](Bytes& b, const TableOffsets& at) {
         rubyCutAfterContestTexts(b, at, {0xBB, 0xFF});
       },
       true},
      {"the file ends inside the last contest-effect description", "AXVE",
       [&](Bytes& b, const TableOffsets& at) {
         rubyCutAfterContestTexts(b, at, {0xBB, 0xBB});
       },
       false},
      // Contest offsets of 0 are no table: the zeros from offset 0 on would fail as one.
      {"a game without contest tables", "BPRE", [](Bytes&, const TableOffsets&) {}, true},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.what);
    const SupportedGame* game = FindSupportedGame(c.code, 0);
    ASSERT_NE(game, nullptr);
    Bytes bytes = MakeStandardTestImage(c.code, 0);
    c.change(bytes, game->offsets);
    const OpenOutcome outcome = Open(std::move(bytes));
    ASSERT_EQ(outcome.game, game);
    EXPECT_EQ(outcome.tablesChecked, c.checked);
    EXPECT_EQ(image->TablesChecked, c.checked);
  }
}

// The revisions of one game keep their tables a few bytes apart: the standard image of each,
// read at the offsets of another revision, is not taken for its tables.
TEST_F(TableCheckTest, EveryRowReadAtTheOffsetsOfAnotherRevisionFails) {
  int pairs = 0;
  for (const SupportedGame& row : SupportedGames) {
    const Bytes bytes = MakeStandardTestImage(row.code, VersionOf(row));
    EXPECT_TRUE(CheckedAt(bytes, row.offsets)) << NameOf(row);
    for (const SupportedGame& other : SupportedGames) {
      if (other.code != row.code || other.offsets == row.offsets) continue;
      EXPECT_FALSE(CheckedAt(bytes, other.offsets)) << NameOf(row) << " at " << NameOf(other);
      ++pairs;
    }
  }
  // Ruby 1.0 against 1.1 and 1.2 and back, the same for Sapphire, and FireRed and LeafGreen
  // 1.0 against 1.1 and back.
  EXPECT_EQ(pairs, 4 * 2 + 2 * 2);
}

// The case the rows were written for: a Ruby 1.0 image whose version byte was changed.
TEST_F(TableCheckTest, RubyOneZeroTablesUnderTheVersionByteOfOneOne) {
  Bytes bytes = MakeStandardTestImage("AXVE", 0);
  bytes[kVersionOffset] = 1;
  const OpenOutcome outcome = Open(std::move(bytes));
  ASSERT_EQ(outcome.game, FindSupportedGame("AXVE", 1));
  EXPECT_FALSE(outcome.tablesChecked);
  EXPECT_EQ(GameAndRevisionText(outcome.header), "AXVE 1.1");
}

}  // namespace
}  // namespace brastel
