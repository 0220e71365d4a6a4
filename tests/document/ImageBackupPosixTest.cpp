// What only POSIX makes easy to put at a backup's name: a link to the image, a link to
// another file, a link to a device, a FIFO. None is followed or opened; the save asks first.
// Every look is lstat, so a FIFO is never opened and nothing here can wait on one.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "../image/TempFile.h"
#include "document/ImageBackup.h"
#include "document/ImageDocument.h"
#include "image/ImageLayout.h"
#include "testing/StandardTestImage.h"

namespace brastel {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;
using Bytes = std::vector<std::uint8_t>;

constexpr int kMove = 4;

struct OddBackup {
  const char* what;
  // Puts something at the backup's name; returns the path of a file that must not change.
  std::function<std::string(const TempDir&, const std::string& image)> put;
};

const OddBackup kOddBackups[] = {
    {"a link to the image",
     [](const TempDir&, const std::string& image) {
       fs::create_symlink(FilePath(image), FilePath(image + ".bak"));
       return image;
     }},
    {"a link to another file",
     [](const TempDir& dir, const std::string& image) {
       WriteBytes(dir.File("notes.txt"), {'k', 'e', 'e', 'p'});
       fs::create_symlink(FilePath(dir.File("notes.txt")), FilePath(image + ".bak"));
       return dir.File("notes.txt");
     }},
    {"a link to a device",
     [](const TempDir&, const std::string& image) {
       fs::create_symlink("/dev/null", FilePath(image + ".bak"));
       return std::string();
     }},
    {"a FIFO",
     [](const TempDir&, const std::string& image) {
       EXPECT_EQ(::mkfifo((image + ".bak").c_str(), 0600), 0);
       return std::string();
     }},
    {"a link to nothing",
     [](const TempDir& dir, const std::string& image) {
       fs::create_symlink(FilePath(dir.File("gone")), FilePath(image + ".bak"));
       return std::string();
     }},
};

class OddBackupTest : public ::testing::TestWithParam<OddBackup> {};

TEST_P(OddBackupTest, IsLeftAloneAndTheSaveAsksBeforeGoingOnWithoutIt) {
  TempDir dir;
  const std::string image = dir.File("rom.gba");
  WriteBytes(image, MakeStandardTestImage("BPEE", 0));
  const std::string kept = GetParam().put(dir, image);
  const Bytes keptBytes = kept.empty() ? Bytes{} : ReadBytes(kept);
  const fs::file_status link = fs::symlink_status(FilePath(image + ".bak"));

  ImageDocument document;
  ASSERT_NE(document.Open(image).game, nullptr);
  document.KeepBackups(true);
  MoveClass move = document.Moves()[kMove];
  move.power = 77;
  EXPECT_EQ(document.SaveMove(kMove, move, nullptr), WriteOutcome::BackupFailed);
  EXPECT_EQ(document.LastBackup().result, BackupResult::NotRegular);
  EXPECT_EQ(document.LastBackup().blocking, image + ".bak");
  if (!kept.empty()) {
    EXPECT_EQ(ReadBytes(kept), keptBytes);
  }
  EXPECT_EQ(ReadBytes(image), MakeStandardTestImage("BPEE", 0));

  // The user says go on without it: the image takes the write, and the name stays what it was.
  document.WaiveBackupOnce();
  ASSERT_EQ(document.SaveMove(kMove, move, nullptr), WriteOutcome::Written);
  const std::uint32_t power = document.Offsets().DataOffset + kBattleRecordSize * kMove + 1;
  EXPECT_EQ(ReadBytes(image).at(power), 77);
  EXPECT_EQ(document.Moves()[kMove].power, 77);
  if (!kept.empty() && kept != image) {
    EXPECT_EQ(ReadBytes(kept), keptBytes);
  }
  EXPECT_EQ(fs::symlink_status(FilePath(image + ".bak")).type(), link.type());
  for (const fs::directory_entry& entry : fs::directory_iterator(dir.Path())) {
    EXPECT_EQ(PathString(entry.path().filename()).find(".brastel-"), std::string::npos)
        << entry.path();
  }
}

INSTANTIATE_TEST_SUITE_P(AtTheBackupsName, OddBackupTest, ::testing::ValuesIn(kOddBackups),
                         [](const ::testing::TestParamInfo<OddBackup>& info) {
                           std::string name = info.param.what;
                           std::erase(name, ' ');
                           return name;
                         });

TEST(BackupOnDiskTest, GenerationsAndTheOriginalAreRegularFilesAndLeftoversGo) {
  TempDir dir;
  const std::string image = dir.File("rom.gba");
  WriteBytes(image, {0});
  // A copy a killed run left behind (no process has this number).
  const std::string left = dir.File(".rom.gba.bak.brastel-4194305-0");
  WriteBytes(left, {9});
  for (std::uint8_t session = 1; session <= 4; ++session) {
    const Bytes bytes = {session};
    ASSERT_EQ(MakeBackup(DiskFiles(), image, bytes, 3).result, BackupResult::Made);
  }
  EXPECT_FALSE(fs::exists(FilePath(left)));
  EXPECT_EQ(ReadBytes(dir.File("rom.gba.bak")), Bytes{4});
  EXPECT_EQ(ReadBytes(dir.File("rom.gba.1.bak")), Bytes{3});
  EXPECT_EQ(ReadBytes(dir.File("rom.gba.2.bak")), Bytes{2});
  EXPECT_EQ(ReadBytes(dir.File("rom.gba.orig.bak")), Bytes{1});
  EXPECT_FALSE(fs::exists(FilePath(dir.File("rom.gba.3.bak"))));
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir.Path())) {
    EXPECT_TRUE(entry.is_regular_file()) << entry.path();
    names.push_back(PathString(entry.path().filename()));
  }
  EXPECT_EQ(names.size(), 5u);
}

}  // namespace
}  // namespace brastel
