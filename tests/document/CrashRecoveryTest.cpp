// A write that the program never finishes (killed at any step of it: the journal, any write of
// the image, its sync, the removal of the journal) leaves the image byte for byte as it was
// before the write once it is opened again; a write that finished is kept. And a journal that
// is not what a write of this image left is never put back.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TableTestSupport.h"
#include "document/JournalText.h"
#include "document/RollbackJournal.h"
#include "document/TableReading.h"
#include "image/OwnedBytes.h"
#include "testing/FaultInjectingFiles.h"

namespace brastel::testing {
namespace {

const SupportedGame& Emerald() {
  return *FindSupportedGame("BPEE", 0);
}

constexpr const char* kPath = OpenImage::kPath;
const std::string kJournal = JournalPath(kPath);
constexpr int kTackle = 32;

// An import that changes every part of every move: 1,416 writes.
TableRows EveryMoveChanged(const Bytes& image) {
  OpenImage rom(image);
  CsvTable table = CsvTable::Parse(rom.ExportCsvText());
  for (int i = 0; i < kMoveCount; ++i) {
    // Appended to and moved in: GCC 12 at -O3 takes inserting before a moved string, or
    // assigning a literal, for an overlapping copy.
    table.Cell(i, "name") = std::string("M").append(std::to_string(i));
    table.Cell(i, "power") = std::to_string(i % 200 + 1);
    table.Cell(i, "description") = std::string("D");
    table.Cell(i, "contestEffect") = std::to_string((i + 1) % kContestEffectCount);
  }
  return ReadTableText(table.Text()).rows;
}

MoveClass EditedTackle(const ImageDocument& document) {
  MoveClass edited = document.Moves()[kTackle];
  edited.name = "CRASH";
  edited.power = 77;
  edited.description = "Cut off.";
  edited.contestType = 3;
  return edited;
}

struct Operation {
  const char* name;
  // What comes before the write that crashes; it does not crash.
  std::function<void(ImageDocument&)> prepare;
  std::function<WriteOutcome(ImageDocument&)> write;
};

// Runs op over files that crash at step (0: never) and hands back the steps the write took.
std::int64_t RunCrashing(MemoryFiles& files, const Operation& op, CrashPlan crash, Bytes& before) {
  FaultInjectingFiles faulty(files);
  ImageDocument document(faulty);
  EXPECT_NE(document.Open(kPath).game, nullptr);
  if (op.prepare) op.prepare(document);
  before = *files.Find(kPath);
  faulty.steps = 0;
  faulty.crash = crash;
  if (crash.atStep == 0) {
    EXPECT_EQ(op.write(document), WriteOutcome::Written) << op.name;
  } else {
    EXPECT_THROW(op.write(document), SimulatedCrash) << op.name << " step " << crash.atStep;
  }
  return faulty.steps;
}

class CrashRecoveryTest : public ::testing::Test {
 protected:
  CrashRecoveryTest() : image(MakeGameLikeImage(Emerald())) {}

  // For every step of op's write: crash there (tearing the write when tear says), open again,
  // and find the image as it was before the write.
  // Hands back how many steps the write takes.
  std::int64_t CrashAtEveryStep(const Operation& op,
                                const std::function<bool(std::int64_t)>& tear) {
    MemoryFiles files;
    files.Put(kPath, image);
    Bytes before;
    const std::int64_t steps = RunCrashing(files, op, {}, before);
    const Bytes after = *files.Find(kPath);
    EXPECT_NE(after, before) << op.name;
    EXPECT_EQ(files.Find(kJournal), nullptr);
    for (std::int64_t step = 1; step <= steps; ++step) {
      files.Put(kPath, image);
      RunCrashing(files, op, {step, tear(step), {}}, before);
      ImageDocument reopened(files);
      EXPECT_NE(reopened.Open(kPath).game, nullptr);
      // Step 1 makes the journal: before it, nothing of the image changed.
      EXPECT_EQ(reopened.Recovery().finding,
                step == 1 ? JournalFinding::None : JournalFinding::PutBack)
          << op.name << " step " << step;
      EXPECT_TRUE(*files.Find(kPath) == before) << op.name << " step " << step;
      EXPECT_EQ(files.Find(kJournal), nullptr) << op.name << " step " << step;
      EXPECT_FALSE(reopened.IsReadOnly());
    }
    return steps;
  }

  Bytes image;
};

TEST_F(CrashRecoveryTest, AnImportCutOffAtAnyStepIsPutBack) {
  const TableRows rows = EveryMoveChanged(image);
  const Operation op{"import", {}, [&rows](ImageDocument& d) { return d.ImportTable(rows).write; }};
  // The journal, a write for each name, battle record, description and contest record that
  // changes (a few already hold the value), the sync of the image and the journal's removal.
  EXPECT_GT(CrashAtEveryStep(op, [](std::int64_t step) { return step % 2 == 0; }), 1400);
}

TEST_F(CrashRecoveryTest, ASaveAMacroAnUndoAndARedoCutOffAtAnyStepArePutBack) {
  const Operation ops[] = {
      {"save", {}, [](ImageDocument& d) { return d.SaveMove(kTackle, EditedTackle(d), nullptr); }},
      {"macro", {}, [](ImageDocument& d) { return d.RenameAll(NameCase::Lower); }},
      {"repoint", {}, [](ImageDocument& d) { return d.Repoint(kTackle, kFreeSpace); }},
      {"undo",
       [](ImageDocument& d) { ASSERT_EQ(d.RenameAll(NameCase::Title), WriteOutcome::Written); },
       [](ImageDocument& d) { return d.Undo(); }},
      {"redo",
       [](ImageDocument& d) {
         ASSERT_EQ(d.SaveMove(kTackle, EditedTackle(d), nullptr), WriteOutcome::Written);
         ASSERT_EQ(d.Undo(), WriteOutcome::Written);
       },
       [](ImageDocument& d) { return d.Redo(); }},
  };
  for (const Operation& op : ops) {
    CrashAtEveryStep(op, [](std::int64_t) { return true; });
    CrashAtEveryStep(op, [](std::int64_t) { return false; });
  }
}

TEST_F(CrashRecoveryTest, TheJournalIsOnTheDiskBeforeTheImageChangesAndGoesOnlyOnceItIs) {
  OpenImage rom(image);
  ASSERT_EQ(rom.document.SaveMove(kTackle, EditedTackle(rom.document), nullptr),
            WriteOutcome::Written);
  const MemoryFiles::EventLog& events = rom.files.Events();
  ASSERT_GE(events.size(), 4u);
  EXPECT_EQ(events.front(), "create " + kJournal);
  EXPECT_EQ(events[events.size() - 2], std::string("sync ") + kPath);
  EXPECT_EQ(events.back(), "remove " + kJournal);
  for (std::size_t k = 1; k + 2 < events.size(); ++k) {
    EXPECT_EQ(events[k], std::string("write ") + kPath) << k;
  }
}

TEST_F(CrashRecoveryTest, TheUserIsToldThatTheLastWriteWasPutBack) {
  MemoryFiles files;
  files.Put(kPath, image);
  Bytes before;
  const Operation save{
      "save", {}, [](ImageDocument& d) { return d.SaveMove(kTackle, EditedTackle(d), nullptr); }};
  RunCrashing(files, save, {3, false, {}}, before);
  ImageDocument reopened(files);
  reopened.Open(kPath);
  EXPECT_EQ(JournalText(reopened.Recovery().finding, "rom.gba", "rom.gba.brastel-journal",
                        InterfaceLanguage::English),
            "The last write to rom.gba did not finish (the program stopped while it was "
            "writing). Brastel put back the bytes it had changed: the image is as it was before "
            "that write.");
  EXPECT_EQ(JournalText(JournalFinding::None, "rom.gba", "j", InterfaceLanguage::English),
            std::nullopt);
}

// --- journals that are not what a write of this image left ------------------------------

class HostileJournalTest : public ::testing::Test {
 protected:
  HostileJournalTest() {
    files.Put(kPath, MakeGameLikeImage(Emerald()));
    const Operation save{
        "save", {}, [](ImageDocument& d) { return d.SaveMove(kTackle, EditedTackle(d), nullptr); }};
    // Cut off after the journal and a few of the image's writes.
    RunCrashing(files, save, {4, false, {}}, before);
    cutOff = *files.Find(kPath);
    journal = *files.Find(kJournal);
  }

  JournalFinding Reopen() {
    document.Close();
    document.Open(kPath);
    return document.Recovery().finding;
  }
  std::optional<Journal> Decoded() const { return DecodeJournal(journal); }

  MemoryFiles files;
  ImageDocument document{files};
  Bytes before;
  Bytes cutOff;
  Bytes journal;
};

TEST_F(HostileJournalTest, ATornJournalIsRemovedAndTheImageLeftAsItIs) {
  // What the image holds is what it held before: a journal is whole before a byte changes.
  files.Put(kPath, before);
  for (const std::size_t keep :
       {std::size_t{0}, std::size_t{10}, journal.size() / 2, journal.size() - 1}) {
    files.Put(kJournal, Bytes(journal.begin(), journal.begin() + keep));
    EXPECT_EQ(Reopen(), JournalFinding::Torn) << keep;
    EXPECT_EQ(files.Find(kJournal), nullptr);
    EXPECT_TRUE(*files.Find(kPath) == before);
    EXPECT_FALSE(document.IsReadOnly());
  }
  Bytes flipped = journal;
  flipped[flipped.size() / 2] ^= 0x01;
  files.Put(kJournal, flipped);
  EXPECT_EQ(Reopen(), JournalFinding::Torn);
}

TEST_F(HostileJournalTest, AJournalOfAnotherImageOrOverChangedBytesIsLeftWithTheImage) {
  const struct {
    const char* name;
    std::function<void(Bytes&)> change;
    JournalFinding finding;
  } cases[] = {
      {"another header", [](Bytes& b) { b[0xA0] ^= 0x20; }, JournalFinding::NotThisImage},
      {"another size", [](Bytes& b) { b.resize(b.size() - 1); }, JournalFinding::NotThisImage},
      {"a range changed by another program",
       [this](Bytes& b) {
         const JournalRange range = Decoded()->ranges.front();
         // A byte that is neither what the write found nor what it put.
         std::uint8_t other = 0;
         while (other == range.before[0] || other == range.after[0]) ++other;
         b[range.offset] = other;
       },
       JournalFinding::ChangedSince},
  };
  ASSERT_TRUE(Decoded());
  for (const auto& c : cases) {
    Bytes changed = cutOff;
    c.change(changed);
    files.Put(kPath, changed);
    files.Put(kJournal, journal);
    EXPECT_EQ(Reopen(), c.finding) << c.name;
    EXPECT_TRUE(*files.Find(kPath) == changed) << c.name;
    EXPECT_TRUE(*files.Find(kJournal) == journal) << c.name;
    if (!document.IsOpen()) continue;  // another size may no longer be a supported image
    EXPECT_TRUE(document.IsReadOnly()) << c.name;
    EXPECT_EQ(document.SaveMove(kTackle, EditedTackle(document), nullptr), WriteOutcome::ReadOnly);
    EXPECT_TRUE(*files.Find(kPath) == changed) << c.name;
  }
}

TEST_F(HostileJournalTest, AnImageThatCannotBeWrittenIsShownAsBeforeTheWriteReadOnly) {
  files.DenyWrite(kPath, true);
  EXPECT_EQ(Reopen(), JournalFinding::HeldInMemory);
  EXPECT_TRUE(*files.Find(kPath) == cutOff);
  EXPECT_TRUE(*files.Find(kJournal) == journal);
  EXPECT_TRUE(document.IsReadOnly());
  // What the document shows is the image as it was before the write.
  MemoryFiles clean;
  clean.Put(kPath, before);
  ImageDocument asBefore(clean);
  ASSERT_NE(asBefore.Open(kPath).game, nullptr);
  EXPECT_EQ(document.Moves(), asBefore.Moves());
  EXPECT_EQ(document.ContestEffects(), asBefore.ContestEffects());
  EXPECT_EQ(document.SaveMove(kTackle, EditedTackle(document), nullptr), WriteOutcome::ReadOnly);

  // Once it can be written, the next opening puts the bytes back.
  files.DenyWrite(kPath, false);
  EXPECT_EQ(Reopen(), JournalFinding::PutBack);
  EXPECT_TRUE(*files.Find(kPath) == before);
  EXPECT_EQ(files.Find(kJournal), nullptr);
}

TEST_F(HostileJournalTest, AWriteWithAJournalInTheWayWritesNothing) {
  files.Put(kPath, before);
  files.Remove(kJournal);
  ASSERT_EQ(Reopen(), JournalFinding::None);
  // Another program's journal, or anything else, at the journal's name.
  files.Put(kJournal, {1, 2, 3});
  EXPECT_EQ(document.SaveMove(kTackle, EditedTackle(document), nullptr),
            WriteOutcome::JournalFailed);
  EXPECT_TRUE(*files.Find(kPath) == before);
  EXPECT_TRUE(*files.Find(kJournal) == (Bytes{1, 2, 3}));
}

TEST(RollbackJournalTest, ReadsBackWhatItWroteAndNothingThatWasCutOrChanged) {
  Journal journal;
  journal.imageSize = 0x1000000;
  journal.header.assign(kHeaderRange.end, 0x5A);
  journal.ranges = {{0x100, {1, 2, 3}, {4, 5, 6}}, {0xFFFFFF, {0xFF}, {0x00}}};
  const Bytes bytes = EncodeJournal(journal);
  const std::optional<Journal> read = DecodeJournal(bytes);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->imageSize, journal.imageSize);
  EXPECT_EQ(read->header, journal.header);
  ASSERT_EQ(read->ranges.size(), 2u);
  EXPECT_EQ(read->ranges[1].offset, 0xFFFFFFu);
  EXPECT_EQ(read->ranges[0].after, (Bytes{4, 5, 6}));
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    EXPECT_FALSE(DecodeJournal(Bytes(bytes.begin(), bytes.begin() + size))) << size;
  }
  for (std::size_t k = 0; k < bytes.size(); ++k) {
    Bytes changed = bytes;
    changed[k] ^= 0x10;
    EXPECT_FALSE(DecodeJournal(changed)) << k;
  }
  Bytes longer = bytes;
  longer.push_back(0);
  EXPECT_FALSE(DecodeJournal(longer));
}

}  // namespace
}  // namespace brastel::testing
