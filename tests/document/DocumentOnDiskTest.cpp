// The document's write rules on real files: an image under any name opens and saves, and
// what another program does to the file (touching it, putting another file in its place,
// taking the write permission) stops a save before it writes anything.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "../image/TempFile.h"
#include "document/ImageDocument.h"
#include "image/ImageLayout.h"
#include "testing/StandardTestImage.h"

namespace brastel {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::ReadOnlyFile;
using testing::TempDir;
using testing::WriteBytes;

constexpr int kMove = 4;

// Move kMove with a new power, as the window hands it to SaveMove.
MoveClass Stronger(const ImageDocument& document) {
  MoveClass move = document.Moves()[kMove];
  move.power = static_cast<std::uint8_t>(move.power + 35);
  return move;
}

std::uint8_t PowerOnDisk(const std::string& path, const ImageDocument& document) {
  return ReadBytes(path).at(document.Offsets().DataOffset + kBattleRecordSize * kMove + 1);
}

TEST(DocumentOnDiskTest, AnImageWhosePathIsNotAsciiOpensAndSavesAgainAndAgain) {
  TempDir dir;
  const std::string path = dir.File("Pok\xC3\xA9mon \xC3\x89meraude.gba");
  ASSERT_TRUE(WriteStandardTestImage(path, "BPEE", 0));
  ImageDocument document;
  const OpenOutcome outcome = document.Open(path);
  ASSERT_TRUE(outcome.readable);
  ASSERT_NE(outcome.game, nullptr);
  EXPECT_EQ(document.Path(), path);
  EXPECT_EQ(document.Moves()[kMove].name, "MOVE5");

  // Each save takes the file's identity afresh; a second save that found it changed would
  // mean the identity after writing is read differently from the one checked before.
  for (const std::uint8_t power : {40, 75, 120}) {
    MoveClass move = document.Moves()[kMove];
    move.power = power;
    EXPECT_EQ(document.SaveMove(kMove, move, nullptr), WriteOutcome::Written) << int{power};
    EXPECT_EQ(PowerOnDisk(path, document), power);
    EXPECT_EQ(document.Moves()[kMove].power, power);
  }
}

struct ChangeCase {
  const char* what;
  // What another program does to the file at path while Brastel has it open.
  std::function<void(const TempDir& dir, const std::string& path)> change;
};

std::ostream& operator<<(std::ostream& out, const ChangeCase& c) {
  return out << c.what;
}

class DocumentFileChangedTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(DocumentFileChangedTest, ASaveWritesNothingAfterAnotherProgramChangedTheFile) {
  TempDir dir;
  const std::string path = dir.File("emerald.gba");
  ASSERT_TRUE(WriteStandardTestImage(path, "BPEE", 0));
  ImageDocument document;
  ASSERT_NE(document.Open(path).game, nullptr);
  const MoveClass edited = Stronger(document);

  GetParam().change(dir, path);
  const std::vector<std::uint8_t> before = ReadBytes(path);
  EXPECT_EQ(document.SaveMove(kMove, edited, nullptr), WriteOutcome::FileChanged);
  EXPECT_EQ(ReadBytes(path), before);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, DocumentFileChangedTest,
    ::testing::Values(ChangeCase{"TouchedOnly",
                                 [](const TempDir&, const std::string& path) {
                                   const fs::path file = FilePath(path);
                                   fs::last_write_time(
                                       file, fs::last_write_time(file) - std::chrono::hours(1));
                                 }},
                      // A sync tool or an archiver writes the bytes and puts back the time:
                      // size and time are as they were, only the bytes tell.
                      ChangeCase{"RewrittenWithItsTimePutBack",
                                 [](const TempDir&, const std::string& path) {
                                   const fs::path file = FilePath(path);
                                   const fs::file_time_type time = fs::last_write_time(file);
                                   testing::Poke(path,
                                                 FindSupportedGame("BPEE", 0)->offsets.DataOffset +
                                                     kBattleRecordSize * kMove + 1,
                                                 {0x77});
                                   fs::last_write_time(file, time);
                                 }},
                      ChangeCase{"ReplacedByACopy",
                                 [](const TempDir& dir, const std::string& path) {
                                   const std::string copy = dir.File("copy.gba");
                                   WriteBytes(copy, ReadBytes(path));
                                   fs::rename(FilePath(path), FilePath(dir.File("old.gba")));
                                   fs::rename(FilePath(copy), FilePath(path));
                                 }}));

TEST(DocumentOnDiskTest, AReadOnlyImageOpensButIsNotWritable) {
  TempDir dir;
  const std::string path = dir.File("emerald.gba");
  ASSERT_TRUE(WriteStandardTestImage(path, "BPEE", 0));
  const ReadOnlyFile readOnly(path);
  if (!readOnly.Refused()) GTEST_SKIP() << "this user may write to read-only files";
  ImageDocument document;
  ASSERT_NE(document.Open(path).game, nullptr);
  const std::vector<std::uint8_t> before = ReadBytes(path);
  EXPECT_EQ(document.SaveMove(kMove, Stronger(document), nullptr), WriteOutcome::NotWritable);
  EXPECT_EQ(document.RenameAll(NameCase::Lower), WriteOutcome::NotWritable);
  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_EQ(document.Moves()[kMove].name, "MOVE5");
}

}  // namespace
}  // namespace brastel
