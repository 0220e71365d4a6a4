// Every write of the document is one transaction: a description only where it may go, the
// bytes under every range compared with what was read, a write that fails part-way put back,
// undo and redo over exactly what was written, and a backup before the first write.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "TableTestSupport.h"
#include "document/MoveNaming.h"
#include "document/TableReading.h"
#include "document/WriteReportText.h"
#include "image/ForwardingFiles.h"
#include "image/ImageLayout.h"
#include "testing/FaultInjectingFiles.h"
#include "testing/StandardTestImage.h"
#include "text/TokenString.h"

namespace brastel::testing {
namespace {

const SupportedGame& Emerald() {
  return *FindSupportedGame("BPEE", 0);
}

// Zeros in the game-like image: bytes of the game that are neither tables nor free space.
constexpr std::uint32_t kOtherBytes = 0x800000;
// A move in the middle of the list.
constexpr int kTackle = 32;

std::string Said(const ImageDocument& document) {
  return WriteReportText(document.LastWrite(), document.Moves(), InterfaceLanguage::English)
      .value_or("");
}

class WriteTransactionTest : public ::testing::Test {
 protected:
  WriteTransactionTest() : image(MakeGameLikeImage(Emerald())) {}

  ImageDocument& document() { return image.document; }
  const TableOffsets& at() const { return Emerald().offsets; }
  MoveClass Stored(int i) { return document().Moves()[static_cast<std::size_t>(i)]; }

  OpenImage image;
};

TEST_F(WriteTransactionTest, EachPlaceIsToldApart) {
  const std::uint32_t own = static_cast<std::uint32_t>(Stored(kTackle).descOffset);
  const std::uint32_t other = static_cast<std::uint32_t>(Stored(kTackle + 1).descOffset);
  const struct {
    std::uint32_t offset;
    DescriptionPlace place;
  } cases[] = {
      {0x0A, DescriptionPlace::Header},
      {0xBF, DescriptionPlace::Header},
      {at().NamesOffset + 5, DescriptionPlace::GameTables},
      {at().DataOffset + kBattleRecordSize * kMoveCount - 1, DescriptionPlace::GameTables},
      {at().DescPointersOffset, DescriptionPlace::GameTables},
      // The contest table begins with move 0's record, before the offset.
      {at().ContestDataOffset - 1, DescriptionPlace::GameTables},
      {at().ContestEffectsOffset + 7, DescriptionPlace::GameTables},
      {at().ContestDescsOffset + 3, DescriptionPlace::GameTables},
      {own, DescriptionPlace::OwnDescription},
      {other, DescriptionPlace::DescriptionStart},
      {other + 1, DescriptionPlace::OtherBytes},
      {kFreeSpace + 4, DescriptionPlace::FreeSpace},
      {kOtherBytes, DescriptionPlace::OtherBytes},
      {0xFFFFFF + 1, DescriptionPlace::PastEnd},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(document().PlaceOf(kTackle, c.offset), c.place) << std::hex << c.offset;
  }
}

TEST_F(WriteTransactionTest,
       RepointNeverLeadsIntoTheHeaderOrTheTablesAndOverOtherBytesOnlyIfAsked) {
  for (const std::uint32_t offset : {0x0Au, at().NamesOffset + 26, kOtherBytes}) {
    EXPECT_EQ(document().Repoint(kTackle, offset), WriteOutcome::Refused) << std::hex << offset;
    EXPECT_FALSE(image.Written());
    EXPECT_FALSE(document().CanUndo());
  }
  EXPECT_EQ(document().LastWrite().rule, WriteRule::OtherBytes);
  // The header and the tables stay refused even when the user would agree.
  EXPECT_EQ(document().Repoint(kTackle, 0x0A, true), WriteOutcome::Refused);
  EXPECT_EQ(document().LastWrite().rule, WriteRule::Header);

  ASSERT_EQ(document().Repoint(kTackle, kOtherBytes, true), WriteOutcome::Written);
  // Once the move's description is there, it is its own to write over.
  MoveClass edited = Stored(kTackle);
  edited.description = "HI";
  ASSERT_EQ(document().SaveMove(kTackle, edited, nullptr), WriteOutcome::Written);
  EXPECT_EQ(Stored(kTackle).description, "HI");
}

TEST_F(WriteTransactionTest, AnEditedDescriptionIsRefusedWhereAHostilePointerLeads) {
  // The pointer of Tackle leads into the header: what is there is shown, never written.
  image.files.Write(OpenImage::kPath, at().DescPointersOffset + kPointerSize * kTackle,
                    {0x10, 0x00, 0x00, 0x08});
  ASSERT_NE(document().Open(OpenImage::kPath).game, nullptr);
  const Bytes before = image.Now();
  MoveClass edited = Stored(kTackle);
  edited.description = "HELLO";
  EXPECT_EQ(document().SaveMove(kTackle, edited, nullptr), WriteOutcome::Refused);
  EXPECT_EQ(document().LastWrite().rule, WriteRule::Header);
  EXPECT_EQ(Said(document()), "Inside the header: a description cannot go here.");
  EXPECT_EQ(image.Now(), before);
  // The rest of the move may still be saved.
  edited = Stored(kTackle);
  edited.power = static_cast<std::uint8_t>(edited.power + 1);
  EXPECT_EQ(document().SaveMove(kTackle, edited, nullptr), WriteOutcome::Written);
  EXPECT_EQ(document().LastWrite().bytesChanged, 1);
}

TEST_F(WriteTransactionTest, ImportRefusesADescriptionOffsetWhereNoDescriptionMayGo) {
  const struct {
    std::uint32_t offset;
    ImportRule rule;
  } cases[] = {
      // 0xA0 is where a hexadecimal offset typed as decimal lands: the header.
      {160, ImportRule::DescriptionInHeader},
      {at().DataOffset + 40, ImportRule::DescriptionInTables},
      {kOtherBytes, ImportRule::DescriptionOverData},
  };
  for (const auto& c : cases) {
    const ImportOutcome outcome =
        image.Import("index,descOffset,description\n5," + std::to_string(c.offset) + ",HELLO\n");
    ASSERT_TRUE(outcome.refusal) << c.offset;
    EXPECT_EQ(outcome.refusal->rule, c.rule);
    EXPECT_EQ(outcome.refusal->column, "descOffset");
    EXPECT_EQ(outcome.refusal->index, 5);
    EXPECT_FALSE(image.Written());
  }
}

TEST_F(WriteTransactionTest, ADescriptionPutIntoFreeSpaceWritesItsTextAndTerminatorOnly) {
  const ImportOutcome outcome =
      image.Import("index,descOffset,description\n5," + std::to_string(kFreeSpace) + ",HELLO\n");
  ASSERT_FALSE(outcome.refusal);
  ASSERT_EQ(outcome.write, WriteOutcome::Written);
  const Ranges expected = {
      {at().DescPointersOffset + kPointerSize * 5, at().DescPointersOffset + kPointerSize * 5 + 3},
      {kFreeSpace, kFreeSpace + 6}};
  const MemoryFiles::WriteLog* writes = image.files.Writes(OpenImage::kPath);
  ASSERT_NE(writes, nullptr);
  ASSERT_EQ(writes->size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) {
    EXPECT_EQ(static_cast<std::int64_t>((*writes)[k].first), expected[k].first);
    EXPECT_EQ(static_cast<std::int64_t>((*writes)[k].second), expected[k].second);
  }
  EXPECT_EQ(Stored(5).description, "HELLO");
}

TEST_F(WriteTransactionTest, OverOtherBytesAnImportWritesOnlyWhenAllowed) {
  const std::string table =
      "index,descOffset,description\n5," + std::to_string(kOtherBytes) + ",HELLO\n";
  ASSERT_TRUE(image.Import(table).refusal);
  const TableReading reading = ReadTableText(table);
  const ImportOutcome outcome = document().ImportTable(reading.rows, ImportMode::Write, true);
  ASSERT_FALSE(outcome.refusal);
  EXPECT_EQ(outcome.write, WriteOutcome::Written);
  EXPECT_EQ(Stored(5).description, "HELLO");
}

TEST_F(WriteTransactionTest, BytesWrittenCountsTheBytesThatChanged) {
  MoveClass edited = Stored(kTackle);
  edited.power = static_cast<std::uint8_t>(edited.power + 5);
  ASSERT_EQ(document().SaveMove(kTackle, edited, nullptr), WriteOutcome::Written);
  EXPECT_EQ(document().LastWrite().bytesChanged, 1);
  EXPECT_EQ(image.Changed().size(), 1u);

  CsvTable table = CsvTable::Parse(image.ExportCsvText());
  table.KeepMoves({kTackle, kTackle + 1});
  table.Cell(0, "power") = "7";
  table.Cell(1, "pp") = "9";
  const ImportOutcome dry = image.Import(table.Text(), ImportMode::DryRun);
  const ImportOutcome real = image.Import(table.Text());
  EXPECT_EQ(dry.bytesWritten, 2);
  EXPECT_EQ(real.bytesWritten, 2);
}

TEST_F(WriteTransactionTest, AnUnchangedSaveOpensNoWrite) {
  ASSERT_EQ(document().SaveMove(kTackle, Stored(kTackle), nullptr), WriteOutcome::Written);
  EXPECT_FALSE(image.Written());
  EXPECT_FALSE(document().CanUndo());
}

TEST_F(WriteTransactionTest, BytesChangedBehindTheDocumentsBackAreNoticedWhateverTheTime) {
  const std::uint32_t power = at().DataOffset + kBattleRecordSize * kTackle + 1;
  const std::uint32_t elsewhere = 0x900800;
  const struct {
    std::uint32_t offset;
    bool refused;
  } cases[] = {
      {power, true},
      {0xA0, true},  // the header's title
      {elsewhere, false},
  };
  for (const auto& c : cases) {
    OpenImage fresh(MakeGameLikeImage(Emerald()));
    fresh.files.WriteKeepingTime(OpenImage::kPath, c.offset, {0x5A});
    const std::uint8_t held = fresh.Now()[power];
    MoveClass edited = fresh.document.Moves()[kTackle];
    edited.power = 99;
    const WriteOutcome outcome = fresh.document.SaveMove(kTackle, edited, nullptr);
    EXPECT_EQ(outcome, c.refused ? WriteOutcome::FileChanged : WriteOutcome::Written)
        << std::hex << c.offset;
    EXPECT_EQ(fresh.Now()[power], c.refused ? held : 99);
  }
}

// Every kind of range is compared before anything is written, not only the battle bytes:
// another program changes one byte the write is about to put (keeping the file's size and
// time), and the operation writes nothing at all.
TEST_F(WriteTransactionTest, EveryPartIsComparedBeforeTheWrite) {
  const std::uint32_t effect = Emerald().offsets.ContestEffectsOffset;
  const struct {
    const char* part;
    std::uint32_t offset;  // where the other program writes
    std::function<WriteOutcome(ImageDocument&)> write;
  } cases[] = {
      {"name", at().NamesOffset + kNameSlotSize * kTackle,
       [](ImageDocument& document) {
         MoveClass edited = document.Moves()[kTackle];
         edited.name = "RENAMED";
         return document.SaveMove(kTackle, edited, nullptr);
       }},
      {"pointer", at().DescPointersOffset + kPointerSize * kTackle,
       [](ImageDocument& document) {
         const auto other = static_cast<std::uint32_t>(document.Moves()[kTackle + 1].descOffset);
         return document.Repoint(kTackle, other);
       }},
      {"contest record", at().ContestDataOffset + kContestRecordSize * kTackle,
       [](ImageDocument& document) {
         MoveClass edited = document.Moves()[kTackle];
         edited.contestEffect = static_cast<std::uint8_t>(edited.contestEffect + 1);
         return document.SaveMove(kTackle, edited, nullptr);
       }},
      {"contest effect", effect + kContestEffectRecordSize * 3 + kAppealByte,
       [](ImageDocument& document) {
         MoveClass edited = document.Moves()[kTackle];
         edited.contestEffect = 3;
         ContestClass changed = document.ContestEffects()[3];
         changed.appeal = static_cast<std::uint8_t>(changed.appeal + 10);
         return document.SaveMove(kTackle, edited, &changed);
       }},
      {"names of every move", at().NamesOffset + kNameSlotSize * (kMoveCount - 1),
       [](ImageDocument& document) { return document.RenameAll(NameCase::Title); }},
  };
  for (const auto& c : cases) {
    OpenImage fresh(MakeGameLikeImage(Emerald()));
    const std::uint8_t other = static_cast<std::uint8_t>(fresh.Now()[c.offset] ^ 0x5A);
    fresh.files.WriteKeepingTime(OpenImage::kPath, c.offset, {other});
    const Bytes changed = fresh.Now();
    EXPECT_EQ(c.write(fresh.document), WriteOutcome::FileChanged) << c.part;
    EXPECT_TRUE(fresh.Now() == changed) << c.part;
  }
}

// A write that moves a description gives it a new span; the bytes of that span are checked
// like any as read, so that another program's change inside it is not written over.
TEST_F(WriteTransactionTest, AChangeInsideTheSpanOfAMovedDescriptionIsNoticed) {
  ASSERT_EQ(
      image.Import("index,descOffset,description\n5," + std::to_string(kFreeSpace) + ",HI\n").write,
      WriteOutcome::Written);
  ASSERT_GT(Stored(5).room, 12);
  image.files.WriteKeepingTime(OpenImage::kPath, kFreeSpace + 6, {0x5A});
  MoveClass edited = Stored(5);
  edited.description = "HELLO WORLD";
  EXPECT_EQ(document().SaveMove(5, edited, nullptr), WriteOutcome::FileChanged);
  EXPECT_EQ(image.Now()[kFreeSpace + 6], 0x5A);
}

// Files whose path is pointed at a copy of the image (same bytes, size and time: another
// file) at the moment it is opened for writing, as a program saving by renaming a new file
// over the old one would between the look at the path and the opening.
class SwappedOnOpeningForWriting final : public ForwardingFiles {
 public:
  explicit SwappedOnOpeningForWriting(MemoryFiles& files) : ForwardingFiles(files), files_(files) {}
  std::unique_ptr<ByteSource> Open(const std::string& path, FileAccess access) override {
    if (access == FileAccess::ReadWrite) files_.Put(path, *files_.Find(path));
    return files_.Open(path, access);
  }

 private:
  MemoryFiles& files_;
};

// A file whose reads fail once it is open for writing (a disk error, a file on a network
// share that went away): the compare cannot be made, and that is what the user is told.
class UnreadableOnOpeningForWriting final : public ForwardingFiles {
 public:
  using ForwardingFiles::ForwardingFiles;
  std::unique_ptr<ByteSource> Open(const std::string& path, FileAccess access) override {
    std::unique_ptr<ByteSource> file = inner_.Open(path, access);
    if (!file || access == FileAccess::Read) return file;
    return std::make_unique<Unreadable>(std::move(file));
  }

 private:
  class Unreadable final : public ByteSource {
   public:
    explicit Unreadable(std::unique_ptr<ByteSource> file) : file_(std::move(file)) {}
    std::int64_t Size() const override { return file_->Size(); }
    std::size_t ReadAt(std::uint64_t, std::uint8_t*, std::size_t) override { return 0; }
    bool WriteAt(std::uint64_t offset, const std::uint8_t* data, std::size_t count) override {
      return file_->WriteAt(offset, data, count);
    }
    bool Sync() override { return file_->Sync(); }
    bool Close() override { return file_->Close(); }
    FileIdentity Identity() const override { return file_->Identity(); }

   private:
    std::unique_ptr<ByteSource> file_;
  };
};

TEST(UnreadableFileTest, AReadErrorBeforeTheWriteSaysTheFileCouldNotBeRead) {
  MemoryFiles files;
  files.Put(OpenImage::kPath, MakeGameLikeImage(Emerald()));
  const Bytes before = *files.Find(OpenImage::kPath);
  UnreadableOnOpeningForWriting unreadable(files);
  ImageDocument document(unreadable);
  ASSERT_NE(document.Open(OpenImage::kPath).game, nullptr);
  MoveClass edited = document.Moves()[kTackle];
  edited.power = 99;
  EXPECT_EQ(document.SaveMove(kTackle, edited, nullptr), WriteOutcome::Unreadable);
  EXPECT_EQ(Said(document),
            "The file could not be read, so it was not saved. Nothing was changed.");
  EXPECT_EQ(*files.Find(OpenImage::kPath), before);
}

TEST(FileSwappedTest, AFilePutInPlaceBetweenTheLookAndTheOpeningIsNotWritten) {
  MemoryFiles files;
  files.Put(OpenImage::kPath, MakeGameLikeImage(Emerald()));
  SwappedOnOpeningForWriting swapping(files);
  ImageDocument document(swapping);
  ASSERT_NE(document.Open(OpenImage::kPath).game, nullptr);
  MoveClass edited = document.Moves()[kTackle];
  edited.power = 99;
  EXPECT_EQ(document.SaveMove(kTackle, edited, nullptr), WriteOutcome::FileChanged);
  EXPECT_TRUE(files.Writes(OpenImage::kPath)->empty());
}

// --- a write that fails part-way --------------------------------------------------------

class FailingSaveTest : public ::testing::Test {
 protected:
  FailingSaveTest() {
    files.Put(kPath, MakeGameLikeImage(Emerald()));
    original = *files.Find(kPath);
  }

  // A save of name, power, description, contest type and appeal: five ranges.
  WriteOutcome Save(const WriteFaultPlan& plan) {
    faults.plan = plan;
    EXPECT_NE(document.Open(kPath).game, nullptr);
    MoveClass edited = document.Moves()[kTackle];
    edited.name = "SMACK";
    edited.power = static_cast<std::uint8_t>(edited.power + 1);
    edited.description = "Hits hard.";
    edited.contestType = static_cast<std::uint8_t>((edited.contestType + 1) % 5);
    ContestClass effect = document.ContestEffects()[edited.contestEffect];
    effect.appeal = static_cast<std::uint8_t>(effect.appeal + 1);
    return document.SaveMove(kTackle, edited, &effect);
  }

  static constexpr const char* kPath = "rom.gba";
  MemoryFiles files;
  FaultInjectingFiles faults{files};
  ImageDocument document{faults};
  Bytes original;
};

TEST_F(FailingSaveTest, AFailureAtAnyByteIsPutBack) {
  ASSERT_EQ(Save({}), WriteOutcome::Written);
  const std::int64_t total = static_cast<std::int64_t>(files.Writes(kPath)->size());
  std::int64_t bytes = 0;
  for (const auto& [begin, end] : *files.Writes(kPath)) {
    bytes += static_cast<std::int64_t>(end - begin);
  }
  ASSERT_EQ(total, 5);
  for (std::int64_t k = 1; k <= bytes; ++k) {
    files.Put(kPath, original);
    WriteFaultPlan plan;
    plan.failAtByte = k;
    plan.failingBytes = 1;
    EXPECT_EQ(Save(plan), WriteOutcome::RolledBack) << "byte " << k;
    EXPECT_EQ(*files.Find(kPath), original) << "byte " << k;
    EXPECT_EQ(Said(document), "The file could not be saved. Nothing was changed.");
    EXPECT_FALSE(document.CanUndo());
  }
}

TEST_F(FailingSaveTest, AFailedPuttingBackSaysWhatTheFileHolds) {
  // The name (13 bytes) lands; the disk is full from the first byte of the battle data on.
  WriteFaultPlan plan;
  plan.failAtByte = kNameSlotSize + 1;
  EXPECT_EQ(Save(plan), WriteOutcome::Incomplete);
  const std::vector<PartLanding>& landing = document.LastWrite().landing;
  ASSERT_EQ(landing.size(), 5u);
  EXPECT_EQ(landing[0].part, WritePart::Name);
  EXPECT_EQ(landing[0].landing, Landing::Written);
  for (std::size_t k = 1; k < landing.size(); ++k) {
    EXPECT_EQ(landing[k].landing, Landing::NotWritten) << k;
  }
  const std::string said = Said(document);
  EXPECT_EQ(
      said.rfind("The file could not be saved completely. Written: the name of move 33 SMACK. "
                 "Not written: the battle data of move 33 SMACK",
                 0),
      0u)
      << said;
  // Memory follows the file.
  EXPECT_EQ(document.Moves()[kTackle].name, "SMACK");
}

// Renaming every move touches 354 name slots: a box that lists them all is taller than any
// screen. The message names the first few and counts the rest; the details list every part,
// one line each.
TEST_F(FailingSaveTest, AFailedWriteOfEveryNameNamesAFewPartsAndCountsTheRest) {
  ASSERT_NE(document.Open(kPath).game, nullptr);
  faults.plan.failOpen = true;
  ASSERT_EQ(document.RenameAll(NameCase::Title), WriteOutcome::NotWritable);
  const std::int64_t planned = document.LastWrite().bytesPlanned;
  ASSERT_GT(planned, 354);
  // Full from half-way on: the later names do not land, and the earlier ones are not put back.
  faults.plan = {};
  faults.plan.failAtByte = planned / 2;
  ASSERT_EQ(document.RenameAll(NameCase::Title), WriteOutcome::Incomplete);
  const std::size_t parts = document.LastWrite().landing.size();
  ASSERT_EQ(parts, std::size_t{kMoveCount});

  const std::string said = Said(document);
  const std::string tail = " more parts: see Show Details.";
  ASSERT_NE(said.find(tail), std::string::npos) << said;
  const std::size_t named = static_cast<std::size_t>(
      std::count(said.begin(), said.end(), ',') + (said.find("Written: ") != std::string::npos) +
      (said.find("Partly written: ") != std::string::npos) +
      (said.find("Not written: ") != std::string::npos));
  EXPECT_EQ(named, kPartsNamed) << said;
  EXPECT_NE(said.find("\x85 and " + std::to_string(parts - kPartsNamed) + tail), std::string::npos)
      << said;
  EXPECT_LT(said.size(), 600u);

  const std::string details =
      WriteReportDetails(document.LastWrite(), document.Moves(), InterfaceLanguage::English);
  std::vector<std::string> lines;
  for (std::size_t at = 0; at <= details.size();) {
    const std::size_t end = std::min(details.find('\n', at), details.size());
    lines.push_back(details.substr(at, end - at));
    at = end + 1;
  }
  ASSERT_EQ(lines.size(), parts);
  for (std::size_t k = 0; k < parts; ++k) {
    const PartLanding& part = document.LastWrite().landing[k];
    const char* heading = part.landing == Landing::Written      ? "Written: the name of "
                          : part.landing == Landing::NotWritten ? "Not written: the name of "
                                                                : "Partly written: the name of ";
    // Grouped by landing, so the order is the groups', not the plan's: each line is found.
    const std::string expected =
        heading + MoveNameText(part.index, &document.Moves(), InterfaceLanguage::English) + ".";
    EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;
  }
  // A short failure says everything in its text, and has no details.
  files.Put(kPath, original);
  WriteFaultPlan plan;
  plan.failAtByte = kNameSlotSize + 1;
  ASSERT_EQ(Save(plan), WriteOutcome::Incomplete);
  EXPECT_EQ(WriteReportDetails(document.LastWrite(), document.Moves(), InterfaceLanguage::English),
            "");
}

// The parts past those named are counted in the singular when one is left, in both languages.
TEST(WriteReportTextTest, ThePartsLeftOverAreCountedSingularOrPlural) {
  const struct {
    std::size_t left;
    InterfaceLanguage language;
    MorePartsIn more;
    const char* tail;
  } cases[] = {
      {1, InterfaceLanguage::English, MorePartsIn::ShowDetails,
       "\x85 and 1 more part: see Show Details."},
      {2, InterfaceLanguage::English, MorePartsIn::ShowDetails,
       "\x85 and 2 more parts: see Show Details."},
      {1, InterfaceLanguage::English, MorePartsIn::LinesBelow,
       "\x85 and 1 more part, on a line below."},
      {2, InterfaceLanguage::English, MorePartsIn::LinesBelow,
       "\x85 and 2 more parts, each on a line below."},
      {1, InterfaceLanguage::French, MorePartsIn::ShowDetails,
       "\x85 et 1 autre partie : voir Afficher les d\xE9tails."},
      {2, InterfaceLanguage::French, MorePartsIn::ShowDetails,
       "\x85 et 2 autres parties : voir Afficher les d\xE9tails."},
  };
  const MoveTable moves{};
  for (const auto& c : cases) {
    WriteReport report;
    report.outcome = WriteOutcome::Incomplete;
    for (std::size_t k = 0; k < kPartsNamed + c.left; ++k) {
      report.landing.push_back({WritePart::ContestEffect, static_cast<int>(k), Landing::Written});
    }
    const std::string said = WriteReportText(report, moves, c.language, c.more).value_or("");
    const std::string tail = c.tail;
    ASSERT_GE(said.size(), tail.size()) << said;
    EXPECT_EQ(said.substr(said.size() - tail.size()), tail) << said;
  }
}

TEST_F(FailingSaveTest, ALostCloseIsPutBackThroughANewOpening) {
  WriteFaultPlan plan;
  plan.failClose = true;
  // The bytes are put back through a new opening, whose closing fails too: what the file
  // holds is read back, and as every byte is as before, nothing is called saved nor changed.
  EXPECT_EQ(Save(plan), WriteOutcome::RolledBack);
  EXPECT_TRUE(document.LastWrite().landing.empty());
  EXPECT_EQ(*files.Find(kPath), original);
}

TEST_F(FailingSaveTest, AWriteThatChangedNoByteSaysNothingWasChanged) {
  // The disk refuses the first byte and every byte after, the putting back included: nothing
  // reached the file, and the user is told so, not which parts "landed".
  WriteFaultPlan plan;
  plan.failAtByte = 1;
  EXPECT_EQ(Save(plan), WriteOutcome::RolledBack);
  EXPECT_EQ(*files.Find(kPath), original);
  EXPECT_EQ(WriteReportText(document.LastWrite(), document.Moves(), InterfaceLanguage::English),
            "The file could not be saved. Nothing was changed.");
  // A name that landed and could not be put back is a change.
  files.Put(kPath, original);
  plan.failAtByte = kNameSlotSize + 1;
  EXPECT_EQ(Save(plan), WriteOutcome::Incomplete);
  EXPECT_NE(*files.Find(kPath), original);
}

TEST_F(FailingSaveTest, AnUndoThatFailedPartWayCanBeTriedAgain) {
  ASSERT_EQ(Save({}), WriteOutcome::Written);
  const Bytes saved = *files.Find(kPath);
  // Half-way through the undo the disk refuses every byte, the putting back included.
  faults.plan = {};
  faults.plan.failAtByte = document.NextUndo()->plan.front().after.size() + 1;
  ASSERT_EQ(document.Undo(), WriteOutcome::Incomplete);
  ASSERT_NE(*files.Find(kPath), saved);
  ASSERT_NE(*files.Find(kPath), original);
  ASSERT_TRUE(document.CanUndo());
  // The bytes the failed undo left are its own, not another program's: once the disk takes
  // bytes again the undo goes through.
  faults.plan = {};
  EXPECT_EQ(document.Undo(), WriteOutcome::Written);
  EXPECT_EQ(*files.Find(kPath), original);
  ASSERT_TRUE(document.CanRedo());
  EXPECT_EQ(document.Redo(), WriteOutcome::Written);
  EXPECT_EQ(*files.Find(kPath), saved);
}

// --- undo and redo ------------------------------------------------------------------------

TEST_F(WriteTransactionTest, UndoAndRedoPutBackExactlyWhatWasWritten) {
  const std::string name = Stored(kTackle).name;
  MoveClass edited = Stored(kTackle);
  edited.power = 90;
  edited.name = "SMACK";
  ASSERT_EQ(document().SaveMove(kTackle, edited, nullptr), WriteOutcome::Written);
  const Bytes saved = image.Now();
  ASSERT_TRUE(document().CanUndo());
  EXPECT_EQ(document().NextUndo()->kind, UndoKind::Save);
  EXPECT_EQ(document().NextUndo()->moveName, "SMACK");

  ASSERT_EQ(document().Undo(), WriteOutcome::Written);
  EXPECT_EQ(image.Now(), image.before);
  EXPECT_EQ(Stored(kTackle).name, name);
  EXPECT_FALSE(document().CanUndo());
  ASSERT_TRUE(document().CanRedo());

  ASSERT_EQ(document().Redo(), WriteOutcome::Written);
  EXPECT_EQ(image.Now(), saved);
  EXPECT_EQ(Stored(kTackle).power, 90);

  // A new write ends what could be redone.
  ASSERT_EQ(document().Undo(), WriteOutcome::Written);
  ASSERT_EQ(document().RenameAll(NameCase::Lower), WriteOutcome::Written);
  EXPECT_FALSE(document().CanRedo());
  EXPECT_EQ(document().NextUndo()->kind, UndoKind::Rename);
  ASSERT_EQ(document().Undo(), WriteOutcome::Written);
  EXPECT_EQ(image.Now(), image.before);
}

TEST_F(WriteTransactionTest, UndoGoesNotOverAnotherProgramsChange) {
  MoveClass edited = Stored(kTackle);
  edited.power = 90;
  ASSERT_EQ(document().SaveMove(kTackle, edited, nullptr), WriteOutcome::Written);
  const std::uint32_t power = at().DataOffset + kBattleRecordSize * kTackle + 1;
  image.files.WriteKeepingTime(OpenImage::kPath, power, {91});
  EXPECT_EQ(document().Undo(), WriteOutcome::FileChanged);
  EXPECT_EQ(image.Now()[power], 91);
  // The entry stays for when the file is opened again... but opening clears the lists.
  EXPECT_TRUE(document().CanUndo());
  ASSERT_NE(document().Open(OpenImage::kPath).game, nullptr);
  EXPECT_FALSE(document().CanUndo());
}

// --- backups ------------------------------------------------------------------------------

TEST_F(WriteTransactionTest, TheFirstWriteAfterOpeningIsPrecededByABackup) {
  const std::string backup = std::string(OpenImage::kPath) + ".bak";
  document().KeepBackups(true);
  MoveClass edited = Stored(kTackle);
  edited.power = 90;
  ASSERT_EQ(document().SaveMove(kTackle, edited, nullptr), WriteOutcome::Written);
  ASSERT_NE(image.files.Find(backup), nullptr);
  EXPECT_EQ(*image.files.Find(backup), image.before);
  // Later writes keep the copy of the image as it was opened.
  edited.power = 91;
  ASSERT_EQ(document().SaveMove(kTackle, edited, nullptr), WriteOutcome::Written);
  EXPECT_EQ(*image.files.Find(backup), image.before);

  // Opened again, the next write replaces the backup with the image as it is now.
  const Bytes reopened = image.Now();
  ASSERT_NE(document().Open(OpenImage::kPath).game, nullptr);
  image.files.DenyReplace(backup, true);
  edited.power = 92;
  EXPECT_EQ(document().SaveMove(kTackle, edited, nullptr), WriteOutcome::BackupFailed);
  EXPECT_EQ(image.Now(), reopened);
  EXPECT_EQ(*image.files.Find(backup), image.before);
  document().WaiveBackupOnce();
  EXPECT_EQ(document().SaveMove(kTackle, edited, nullptr), WriteOutcome::Written);
  EXPECT_EQ(Stored(kTackle).power, 92);
}

TEST(HeaderOnlyImageTest, AnImportIsRefusedBeforeAnythingIsWritten) {
  Bytes header = MakeStandardTestImage("BPEE", 0);
  header.resize(Emerald().offsets.NamesOffset + kNameSlotSize * 10);
  OpenImage image(header);
  ASSERT_TRUE(image.document.IsOpen());
  const ImportOutcome outcome = image.Import("index,power\n300,40\n");
  ASSERT_FALSE(outcome.refusal);
  EXPECT_EQ(outcome.write, WriteOutcome::Refused);
  EXPECT_EQ(image.document.LastWrite().rule, WriteRule::PastEndOfFile);
  EXPECT_FALSE(image.Written());
}

}  // namespace
}  // namespace brastel::testing

namespace brastel::testing {
namespace {

TEST(ReadOnlyImageTest, TablesNotWhereTheRowSaysAreNeverWritten) {
  // Ruby 1.0's tables in an image whose header says 1.1.
  Bytes bytes = MakeStandardTestImage("AXVE", 0);
  bytes[kVersionOffset] = 1;
  MemoryFiles files;
  files.Put("rom.gba", bytes);
  ImageDocument document(files);
  ASSERT_NE(document.Open("rom.gba").game, nullptr);
  ASSERT_TRUE(document.IsReadOnly());
  MoveClass edited = document.Moves()[3];
  edited.power = static_cast<std::uint8_t>(edited.power + 1);
  EXPECT_EQ(document.SaveMove(3, edited, nullptr), WriteOutcome::ReadOnly);
  EXPECT_EQ(document.RenameAll(NameCase::Lower), WriteOutcome::ReadOnly);
  EXPECT_TRUE(files.Writes("rom.gba")->empty());
}

}  // namespace
}  // namespace brastel::testing
