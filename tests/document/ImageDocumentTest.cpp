// The rules every write of the document keeps, on images held in memory.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "document/ImageDocument.h"
#include "image/ImageLayout.h"
#include "testing/FaultInjectingFiles.h"
#include "testing/MemoryFiles.h"
#include "testing/StandardTestImage.h"
#include "text/TokenString.h"

namespace brastel {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr const char* kPath = "image.gba";

void Place(Bytes& bytes, std::uint32_t at, const Bytes& what) {
  std::copy(what.begin(), what.end(), bytes.begin() + at);
}

Bytes Pointer(std::uint32_t offset) {
  return {static_cast<std::uint8_t>(offset), static_cast<std::uint8_t>(offset >> 8),
          static_cast<std::uint8_t>(offset >> 16), 0x08};
}

// A byte that a name or description cannot hold through decoding and encoding again.
std::uint8_t ByteWithoutAToken() {
  for (int b = 0; b < 0xFF; ++b) {
    const auto byte = static_cast<std::uint8_t>(b);
    if (EncodeGameString(DecodeChar(byte), 1) != Bytes{byte, Terminator}) return byte;
  }
  ADD_FAILURE() << "every byte survives";
  return 0;
}

class ImageDocumentTest : public ::testing::Test {
 protected:
  // Puts the standard image of a game, changed by edit, at kPath and opens it.
  void Open(const char* code, const std::function<void(Bytes&, const TableOffsets&)>& edit = {}) {
    const SupportedGame* game = FindSupportedGame(code, 0);
    ASSERT_NE(game, nullptr);
    at = game->offsets;
    Bytes bytes = MakeStandardTestImage(code, 0);
    if (edit) edit(bytes, at);
    files.Put(kPath, bytes);
    ASSERT_NE(document.Open(kPath).game, nullptr);
  }

  const Bytes& File() { return *files.Find(kPath); }

  // Every record the document holds equals what a fresh opening of the file loads.
  void ExpectMemoryEqualsFile() {
    ImageDocument fresh(files);
    ASSERT_NE(fresh.Open(kPath).game, nullptr);
    for (int i = 0; i < kMoveCount; ++i) {
      ASSERT_EQ(document.Moves()[i], fresh.Moves()[i]) << "move " << i;
    }
    EXPECT_EQ(document.ContestEffects(), fresh.ContestEffects());
  }

  MemoryFiles files;
  ImageDocument document{files};
  TableOffsets at;
};

TEST_F(ImageDocumentTest, SavingWritesAnUneditedNameOrDescriptionNowhere) {
  const std::uint8_t odd = ByteWithoutAToken();
  Open("BPEE", [&](Bytes& bytes, const TableOffsets& at) {
    Place(bytes, at.NamesOffset + kNameSlotSize * 4, {0xC7, odd, 0xFF, 0x00, 0x00});
    Place(bytes, kStandardDescriptionsStart, {odd, odd, 0xFF});
    Place(bytes, at.DescPointersOffset + kPointerSize * 4, Pointer(kStandardDescriptionsStart));
  });
  const Bytes before = File();
  MoveClass edited = document.Moves()[4];
  edited.power = 90;
  ASSERT_EQ(document.SaveMove(4, edited, nullptr), WriteOutcome::Written);
  Bytes expected = before;
  expected[at.DataOffset + kBattleRecordSize * 4 + 1] = 90;
  EXPECT_TRUE(File() == expected);
  EXPECT_EQ(document.Moves()[4].power, 90);

  // Edited, each text is written in full.
  edited = document.Moves()[4];
  edited.name = "AB";
  edited.description = "C";
  ASSERT_EQ(document.SaveMove(4, edited, nullptr), WriteOutcome::Written);
  EXPECT_EQ(File()[at.NamesOffset + kNameSlotSize * 4 + 2], 0xFF);
  EXPECT_EQ(File()[kStandardDescriptionsStart + 1], 0xFF);
  EXPECT_EQ(document.Moves()[4].name, "AB");
  EXPECT_EQ(document.Moves()[4].description, "C");
}

// Appeal and jam are stored as ten times the figures read; a byte that is no multiple of ten
// reads as less than it is, so only the figure that was edited is written.
TEST_F(ImageDocumentTest, OnlyTheEditedFigureOfAContestEffectIsWritten) {
  std::uint32_t record = 0;
  Open("BPEE", [&](Bytes& bytes, const TableOffsets& at) {
    record = at.ContestEffectsOffset + kContestEffectRecordSize * 3;
    Place(bytes, record, {0x11, 0x19, 0x07, 0x22});
    bytes[at.ContestDataOffset + kContestRecordSize * 5] = 3;
  });
  struct Case {
    const char* what;
    int appeal;
    int jam;
    Bytes expected;
  };
  const Case cases[] = {
      {"neither", 2, 0, {0x11, 0x19, 0x07, 0x22}},
      {"appeal", 4, 0, {0x11, 0x28, 0x07, 0x22}},
      {"jam", 4, 1, {0x11, 0x28, 0x0A, 0x22}},
      {"both", 1, 2, {0x11, 0x0A, 0x14, 0x22}},
  };
  for (const Case& c : cases) {
    const MoveClass edited = document.Moves()[5];
    ASSERT_EQ(edited.contestEffect, 3);
    ContestClass effect = document.ContestEffects()[3];
    effect.appeal = static_cast<std::uint8_t>(c.appeal);
    effect.jam = static_cast<std::uint8_t>(c.jam);
    ASSERT_EQ(document.SaveMove(5, edited, &effect), WriteOutcome::Written) << c.what;
    EXPECT_EQ(Bytes(File().begin() + record, File().begin() + record + 4), c.expected) << c.what;
  }
  ExpectMemoryEqualsFile();
}

// Hacked tables point descriptions anywhere; saving another field of such a move must not
// write the description back over what it lies on.
TEST_F(ImageDocumentTest, ADescriptionOverTheHeaderOrPastTheLimitIsNotRewritten) {
  Open("BPEE", [](Bytes& bytes, const TableOffsets& at) {
    Place(bytes, at.DescPointersOffset + kPointerSize * 8, Pointer(0xA0));
    // 5000 text bytes: the description is shown with its room held at the limit.
    std::fill_n(bytes.begin() + 0x800000, 5000, 0xBB);
    Place(bytes, at.DescPointersOffset + kPointerSize * 9, Pointer(0x800000));
  });
  ASSERT_EQ(document.Moves()[9].room, kMaxDescriptionRoom);
  const Bytes before = File();
  for (const int i : {8, 9}) {
    MoveClass edited = document.Moves()[i];
    edited.power = 1;
    ASSERT_EQ(document.SaveMove(i, edited, nullptr), WriteOutcome::Written);
  }
  Bytes expected = before;
  expected[at.DataOffset + kBattleRecordSize * 8 + 1] = 1;
  expected[at.DataOffset + kBattleRecordSize * 9 + 1] = 1;
  EXPECT_TRUE(File() == expected);
  ImageDocument reopened(files);
  EXPECT_NE(reopened.Open(kPath).game, nullptr);
}

// A description that a hostile pointer leads into the pointer table is shown, never
// rewritten: its bytes are other moves' pointers. The rest of the move still saves.
TEST_F(ImageDocumentTest, ADescriptionOverThePointerTableIsNeverRewritten) {
  Open("BPRE", [](Bytes& bytes, const TableOffsets& at) {
    // Move 0's description begins at pointer 1 and runs over the pointers after it.
    Place(bytes, at.DescPointersOffset, Pointer(at.DescPointersOffset + 4));
  });
  ASSERT_FALSE(document.IsReadOnly());
  ASSERT_GE(document.Moves()[0].room, 8);
  const Bytes before = File();
  MoveClass edited = document.Moves()[0];
  edited.description = "ABCDEFGH";
  EXPECT_EQ(document.SaveMove(0, edited, nullptr), WriteOutcome::Refused);
  EXPECT_EQ(document.LastWrite().rule, WriteRule::GameTables);
  EXPECT_TRUE(File() == before);

  edited = document.Moves()[0];
  edited.power = 7;
  ASSERT_EQ(document.SaveMove(0, edited, nullptr), WriteOutcome::Written);
  ExpectMemoryEqualsFile();
}

TEST_F(ImageDocumentTest, NothingIsWrittenIntoAFileThatIsNoLongerTheOneOpened) {
  struct Case {
    const char* what;
    std::function<void(MemoryFiles&)> change;
    WriteOutcome outcome;
  };
  const Case cases[] = {
      {"unchanged", [](MemoryFiles&) {}, WriteOutcome::Written},
      {"replaced by the same bytes", [](MemoryFiles& f) { f.Put(kPath, *f.Find(kPath)); },
       WriteOutcome::FileChanged},
      {"another file renamed onto it",
       [](MemoryFiles& f) {
         f.Put("other.gba", MakeStandardTestImage("BPRE", 0));
         f.Rename("other.gba", kPath);
       },
       WriteOutcome::FileChanged},
      {"changed in place", [](MemoryFiles& f) { f.Write(kPath, 0x100, {1}); },
       WriteOutcome::FileChanged},
      {"removed", [](MemoryFiles& f) { f.Remove(kPath); }, WriteOutcome::NotWritable},
      {"read-only", [](MemoryFiles& f) { f.DenyWrite(kPath, true); }, WriteOutcome::NotWritable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open("BPEE");
    c.change(files);
    const Bytes* left = files.Find(kPath);
    const Bytes before = left ? *left : Bytes{};
    const MoveTable moves = document.Moves();
    MoveClass edited = moves[3];
    edited.power = 200;
    edited.name = "NEW";
    EXPECT_EQ(document.SaveMove(3, edited, nullptr), c.outcome);
    // Onto move 5's description: a place any repoint may go.
    EXPECT_EQ(document.Repoint(3, static_cast<std::uint32_t>(moves[5].descOffset)), c.outcome);
    EXPECT_EQ(document.RenameAll(NameCase::Lower), c.outcome);
    if (c.outcome == WriteOutcome::Written) continue;
    EXPECT_TRUE(moves == document.Moves()) << "memory took an edit that was not written";
    if (left != nullptr) {
      EXPECT_TRUE(*files.Find(kPath) == before) << "a write landed";
    }
  }
}

// The window's fields are read once per save, before the file is opened: a field that cannot
// be read writes nothing, and a file that cannot be written is reported after them.
TEST_F(ImageDocumentTest, AMoveIsBuiltOnceBeforeAnythingIsWritten) {
  Open("BPEE");
  const Bytes before = File();
  int edits = 0;
  files.DenyWrite(kPath, true);
  MoveClass stronger = document.Moves()[3];
  stronger.power = 250;
  const auto edit = [&](std::optional<ContestClass>&) {
    ++edits;
    return stronger;
  };
  EXPECT_EQ(document.SaveMove(3, edit), WriteOutcome::NotWritable);
  EXPECT_EQ(edits, 1);

  // A field that cannot be read: nothing is written, and the next save works.
  files.DenyWrite(kPath, false);
  EXPECT_THROW(document.SaveMove(3,
                                 [](std::optional<ContestClass>&) -> MoveClass {
                                   throw std::invalid_argument("not a number");
                                 }),
               std::invalid_argument);
  EXPECT_TRUE(File() == before);
  EXPECT_TRUE(files.Writes(kPath)->empty());
  EXPECT_EQ(document.Moves()[3].power, before[at.DataOffset + kBattleRecordSize * 3 + 1]);

  EXPECT_EQ(document.SaveMove(3, edit), WriteOutcome::Written);
  EXPECT_EQ(edits, 2);
  EXPECT_EQ(document.Moves()[3].power, 250);
  ExpectMemoryEqualsFile();
}

TEST_F(ImageDocumentTest, AHeaderThatNoLongerNamesTheGameRefusesTheWrite) {
  Open("BPEE");
  // Another program makes the header another game's and puts the file's time back.
  files.WriteKeepingTime(kPath, kCodeOffset, {'A', 'X', 'V', 'E'});
  MoveClass edited = document.Moves()[0];
  edited.power = 3;
  EXPECT_EQ(document.SaveMove(0, edited, nullptr), WriteOutcome::FileChanged);
  EXPECT_EQ(File()[at.DataOffset + 1], 0);
}

TEST_F(ImageDocumentTest, AWriteThatFailsHalfWayLeavesMemoryAsTheFile) {
  FaultInjectingFiles faulty(files);
  ImageDocument failing(faulty);
  files.Put(kPath, MakeStandardTestImage("AXVE", 0));
  ASSERT_NE(failing.Open(kPath).game, nullptr);
  MoveClass edited = failing.Moves()[30];
  edited.name = "X";
  edited.power = 77;
  edited.contestType = 4;
  // The name slot lands, the battle bytes do not.
  faulty.plan.failAtByte = 14;
  EXPECT_EQ(failing.SaveMove(30, edited, nullptr), WriteOutcome::Incomplete);
  EXPECT_EQ(failing.Moves()[30].name, "X");
  EXPECT_EQ(failing.Moves()[30].power, 0);
  EXPECT_EQ(failing.Moves()[30].contestType, 0);
  faulty.plan = {};
  // The document's own partial write is not another program's change.
  EXPECT_EQ(failing.SaveMove(30, edited, nullptr), WriteOutcome::Written);
  EXPECT_EQ(failing.Moves()[30].power, 77);
}

}  // namespace
}  // namespace brastel
