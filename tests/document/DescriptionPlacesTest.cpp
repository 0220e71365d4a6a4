// What the pointer dialog asks the document before anything is written: the room at an
// offset, whose description already lies there, and where free space is.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "document/ImageDocument.h"
#include "image/FreeSpace.h"
#include "image/ImageLayout.h"
#include "testing/MemoryFiles.h"
#include "testing/StandardTestImage.h"
#include "text/TokenString.h"

namespace brastel {
namespace {

using Bytes = std::vector<std::uint8_t>;

// In the standard Emerald image the descriptions DESC1..DESC354 are packed from 0x700000
// and are the last bytes of its tables: free space is looked for from 0x700AA4 on, and only
// inside Emerald's free space, from 0xE3CF64 on.
constexpr std::uint32_t kTablesEnd = 0x700AA4;
constexpr std::uint32_t kFree = 0xE40000;

class DescriptionPlacesTest : public ::testing::Test {
 protected:
  DescriptionPlacesTest() : bytes(MakeStandardTestImage("BPEE", 0)) {}
  explicit DescriptionPlacesTest(std::string_view code) : bytes(MakeStandardTestImage(code, 0)) {}

  void FillFf(std::uint32_t at, std::uint32_t count) {
    std::fill_n(bytes.begin() + at, count, 0xFF);
  }
  void Open() {
    files.Put("rom.gba", bytes);
    ASSERT_NE(document.Open("rom.gba").game, nullptr);
  }

  Bytes bytes;
  MemoryFiles files;
  ImageDocument document{files};
};

TEST_F(DescriptionPlacesTest, RoomAndUserAtAnOffset) {
  Open();
  struct Case {
    std::uint32_t offset;
    int shown;
    int room;
    int user;
  };
  const Case cases[] = {
      {0x700000, 1, 5, 0},        // DESC1, move 0's own text
      {0x700002, 1, 3, 0},        // inside it
      {0x700005, 1, 0, 0},        // its terminator
      {0x700006, 1, 5, -1},       // the shown move's own description
      {0x700006, 0, 5, 1},        // another move asking: move 1 uses it
      {0x700A9C, 0, 7, 353},      // DESC354, the last
      {kTablesEnd, 0, 4096, -1},  // zeros up to the end of the file: held at the limit
      {0xFFFFFF, 0, -1, -1},      // the last byte of the file
  };
  for (const Case& c : cases) {
    EXPECT_EQ(document.DescriptionRoomAt(c.offset), c.room) << std::hex << c.offset;
    EXPECT_EQ(document.MoveUsingOffset(c.offset, c.shown), c.user) << std::hex << c.offset;
  }
}

TEST_F(DescriptionPlacesTest, FreeSpaceFitsTheStoredDescription) {
  // DESC2 is 6 bytes with its terminator: 38 with the margins. DESC101 needs 40.
  FillFf(0x600000, 0x1000);  // below the tables' end
  FillFf(0x800000, 0x1000);  // above them, but not in Emerald's free space
  FillFf(kFree, 37);
  FillFf(kFree + 0x100, 38);
  FillFf(kFree + 0x200, 40);
  Open();
  EXPECT_EQ(document.FindFreeSpace(1, std::nullopt), kFree + 0x110);
  EXPECT_EQ(document.FindFreeSpace(1, kFree + 0x110), kFree + 0x210);
  EXPECT_EQ(document.FindFreeSpace(1, kFree + 0x210), std::nullopt);
  EXPECT_EQ(document.FindFreeSpace(100, std::nullopt), kFree + 0x210);
  EXPECT_EQ(document.FindFreeSpace(-1, std::nullopt), std::nullopt);
}

// The text being typed may be longer than the stored one: the place must hold the longer of
// the two, tokens counted as one byte.
TEST_F(DescriptionPlacesTest, FreeSpaceFitsTheTextShownWhenItIsLonger) {
  FillFf(kFree + 0x100, 38);  // DESC2 and its margins
  FillFf(kFree + 0x200, 45);  // seven game bytes more
  Open();
  struct Case {
    std::string shown;
    std::optional<std::uint32_t> place;
  };
  const Case cases[] = {
      {"", kFree + 0x110},                    // shorter: the stored text still has to fit
      {"DESC2", kFree + 0x110},               // the same
      {"DESC2ABCDEFG", kFree + 0x210},        // 12 bytes and its terminator
      {"[PK][PK]ESC2ABCDEF", kFree + 0x210},  // tokens are one byte each: 12 again
      {"DESC2ABCDEFGH", std::nullopt},        // one byte too many for either run
  };
  for (const Case& c : cases) {
    EXPECT_EQ(document.FindFreeSpace(1, std::nullopt, &c.shown), c.place) << c.shown;
  }
}

// "[PK]" is one game byte: DESC2 with its first letter replaced keeps 6 bytes.
TEST_F(DescriptionPlacesTest, ABracketedTokenIsOneByte) {
  bytes[0x700006] = EncodeToken("[PK]");
  FillFf(kFree + 0x100, 38);
  Open();
  ASSERT_EQ(document.Moves()[1].description, "[PK]ESC2");
  EXPECT_EQ(document.FindFreeSpace(1, std::nullopt), kFree + 0x110);
}

// A description moved into free space is one of the game's own texts from then on.
TEST_F(DescriptionPlacesTest, ARepointedDescriptionIsNoLongerFreeSpace) {
  FillFf(kFree + 0x100, 0x40);
  FillFf(kFree + 0x200, 0x40);
  Open();
  const auto place = document.FindFreeSpace(1, std::nullopt);
  ASSERT_EQ(place, kFree + 0x110);
  ASSERT_EQ(document.Repoint(1, *place), WriteOutcome::Written);
  EXPECT_EQ(document.Moves()[1].room, 0x140 - 0x110 - 1);
  EXPECT_EQ(document.MoveUsingOffset(kFree + 0x120, 2), 1);
  EXPECT_EQ(document.FindFreeSpace(2, std::nullopt), kFree + 0x210);
}

// A repoint into an empty place writes the text shown there with the pointer: one write, one
// undo step, so that no close without Save leaves the game pointing at nothing. Where the
// place holds a text (another move's: sharing) or the text would not fit, only the pointer
// changes.
TEST_F(DescriptionPlacesTest, ARepointCarriesTheTextShownIntoAnEmptyPlace) {
  FillFf(kFree, 0x40);
  bytes[kFree + 0x100] = 0xFF;  // a lone terminator: no room for any character
  bytes[kFree + 0x101] = 0x00;
  const Bytes before = bytes;
  Open();
  const std::string shown = "NEW[PK]";
  const Bytes text = EncodeGameString(shown, 4);
  struct Case {
    std::uint32_t offset;
    bool overwrite;
    bool carried;
    std::string description;  // what the move shows afterwards
  };
  const Case cases[] = {
      {kFree + 0x10, false, true, shown},
      {0x700000, false, false, "DESC1"},  // the start of move 0's: shared, not written over
      {kFree + 0x100, true, false, ""},   // room 0: the text would be cut short
  };
  for (const Case& c : cases) {
    ASSERT_EQ(document.CarriesTo(c.offset, shown), c.carried) << std::hex << c.offset;
    ASSERT_EQ(document.Repoint(1, c.offset, c.overwrite, &shown), WriteOutcome::Written);
    EXPECT_EQ(document.Moves()[1].description, c.description) << std::hex << c.offset;
    const Bytes& file = *files.Find("rom.gba");
    EXPECT_EQ(std::equal(text.begin(), text.end(), file.begin() + c.offset), c.carried);
    ASSERT_EQ(document.NextUndo()->kind, UndoKind::Repoint);
    ASSERT_EQ(document.Undo(), WriteOutcome::Written);
    EXPECT_EQ(*files.Find("rom.gba"), before) << std::hex << c.offset;
    EXPECT_EQ(document.Moves()[1].description, "DESC2");
  }
  // Inside the room of a text carried before, another would take the bytes that one may grow
  // into: it is not carried.
  ASSERT_EQ(document.Repoint(1, kFree + 0x10, false, &shown), WriteOutcome::Written);
  EXPECT_FALSE(document.CarriesTo(kFree + 0x30, shown));
}

// French Emerald has no map of its free space: only a run of 16 KiB of 0xFF is taken for free.
class UnmappedPlacesTest : public DescriptionPlacesTest {
 protected:
  UnmappedPlacesTest() : DescriptionPlacesTest("BPEF") {}
};

TEST_F(UnmappedPlacesTest, OnlyLongRunsAreOffered) {
  FillFf(0x800000, 0x3FFF);
  FillFf(0x900000, 0x4000);
  Open();
  ASSERT_FALSE(HasFreeSpaceMap(*document.Game()));
  EXPECT_EQ(document.FindFreeSpace(1, std::nullopt), 0x900010u);
  EXPECT_EQ(document.FindFreeSpace(1, 0x900010), std::nullopt);
}

TEST(DescriptionPlacesClosedTest, NothingWithoutAnImage) {
  MemoryFiles files;
  ImageDocument document{files};
  EXPECT_EQ(document.DescriptionRoomAt(0), -1);
  EXPECT_EQ(document.MoveUsingOffset(0, -1), -1);
  EXPECT_EQ(document.FindFreeSpace(0, std::nullopt), std::nullopt);
}

}  // namespace
}  // namespace brastel
