// A real process killed part-way through an import on a real disk: the next opening finds the
// journal it left and puts the image back, byte for byte.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "../image/TempFile.h"
#include "TableTestSupport.h"
#include "document/RollbackJournal.h"
#include "document/TableReading.h"
#include "testing/FaultInjectingFiles.h"

namespace brastel::testing {
namespace {

const SupportedGame& Emerald() {
  return *FindSupportedGame("BPEE", 0);
}

TableRows EveryNameChanged(const Bytes& image) {
  OpenImage rom(image);
  CsvTable table = CsvTable::Parse(rom.ExportCsvText());
  for (int i = 0; i < kMoveCount; ++i) {
    // Appended to and moved in: GCC 12 at -O3 takes inserting before a moved string, or
    // assigning a literal, for an overlapping copy.
    table.Cell(i, "name") = std::string("K").append(std::to_string(i));
    table.Cell(i, "power") = std::to_string(i % 200 + 1);
  }
  return ReadTableText(table.Text()).rows;
}

// Imports rows into the image at path in a child process that kills itself with SIGKILL at
// step (0: never); true when it died so, or, for step 0, finished the import.
bool ImportInAChild(const std::string& path, const TableRows& rows, std::int64_t step) {
  const pid_t child = ::fork();
  if (child == 0) {
    FaultInjectingFiles files(DiskFiles());
    ImageDocument document(files);
    document.Open(path);
    files.steps = 0;
    files.crash.atStep = step;
    files.crash.stop = [] { ::kill(::getpid(), SIGKILL); };
    const bool written = document.ImportTable(rows).write == WriteOutcome::Written;
    ::_exit(written ? 0 : 1);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return false;
  return step == 0 ? WIFEXITED(status) && WEXITSTATUS(status) == 0
                   : WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

TEST(CrashOnDiskTest, AnImportKilledAtAnyOfItsStagesIsPutBackOnTheNextOpening) {
  TempDir dir;
  const std::string path = dir.File("rom.gba");
  const Bytes before = MakeGameLikeImage(Emerald());
  const TableRows rows = EveryNameChanged(before);
  // The steps of the import, as the same import in memory takes them: the journal, a write
  // per name and battle record that changes, the image's sync, the journal's removal.
  MemoryFiles memory;
  memory.Put("rom.gba", before);
  FaultInjectingFiles counting(memory);
  ImageDocument counted(counting);
  ASSERT_NE(counted.Open("rom.gba").game, nullptr);
  ASSERT_EQ(counted.ImportTable(rows).write, WriteOutcome::Written);
  const std::int64_t steps = counting.steps;
  ASSERT_GT(steps, kMoveCount);
  // Killed after the first write, half-way, after the last write, and before the journal's
  // removal.
  for (const std::int64_t step : {std::int64_t{3}, steps / 2, steps - 1, steps}) {
    WriteBytes(path, before);
    ASSERT_TRUE(ImportInAChild(path, rows, step)) << step;
    ASSERT_TRUE(std::filesystem::exists(JournalPath(path))) << step;
    EXPECT_NE(ReadBytes(path), before) << step;

    ImageDocument reopened;
    ASSERT_NE(reopened.Open(path).game, nullptr);
    EXPECT_EQ(reopened.Recovery().finding, JournalFinding::PutBack) << step;
    EXPECT_TRUE(ReadBytes(path) == before) << step;
    EXPECT_FALSE(std::filesystem::exists(JournalPath(path))) << step;
  }
  // Not killed: the import stays, and no journal is left.
  WriteBytes(path, before);
  ASSERT_TRUE(ImportInAChild(path, rows, 0));
  const Bytes after = ReadBytes(path);
  EXPECT_NE(after, before);
  ImageDocument reopened;
  ASSERT_NE(reopened.Open(path).game, nullptr);
  EXPECT_EQ(reopened.Recovery().finding, JournalFinding::None);
  EXPECT_TRUE(ReadBytes(path) == after);
}

}  // namespace
}  // namespace brastel::testing
