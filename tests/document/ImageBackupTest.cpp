// The backups beside an image: generations that move along, the first copy ever kept, names
// that hold something else refused before anything moves, and nothing of a failed copy left.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/ImageBackup.h"
#include "testing/MemoryFiles.h"

namespace brastel {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr const char* kImage = "/games/rom.gba";

class ImageBackupTest : public ::testing::Test {
 protected:
  ImageBackupTest() { files.Put(kImage, {0}); }

  BackupOutcome Backup(std::uint8_t session, int generations = kDefaultBackupGenerations) {
    const Bytes bytes = {session};
    return MakeBackup(files, kImage, bytes, generations);
  }
  // The one byte each copy holds: the session it was made in; -1 where there is no file.
  int Held(const std::string& name) const {
    const Bytes* bytes = files.Find(name);
    return bytes == nullptr || bytes->empty() ? -1 : bytes->front();
  }
  std::vector<int> Generations(int count) const {
    std::vector<int> held;
    for (int k = 0; k < count; ++k) held.push_back(Held(BackupName(kImage, k)));
    return held;
  }

  MemoryFiles files;
};

TEST_F(ImageBackupTest, TheNames) {
  EXPECT_EQ(BackupName(kImage, 0), "/games/rom.gba.bak");
  EXPECT_EQ(BackupName(kImage, 2), "/games/rom.gba.2.bak");
  EXPECT_EQ(OriginalBackupName(kImage), "/games/rom.gba.orig.bak");
}

TEST_F(ImageBackupTest, EachSessionsCopyMovesTheOlderOnesAlongAndTheFirstEverStays) {
  const struct {
    std::uint8_t session;
    std::vector<int> generations;  // .bak, .1.bak, .2.bak, .3.bak
  } steps[] = {
      {1, {1, -1, -1, -1}},
      {2, {2, 1, -1, -1}},
      {3, {3, 2, 1, -1}},
      // Three kept: the oldest goes, no fourth appears.
      {4, {4, 3, 2, -1}},
      {5, {5, 4, 3, -1}},
  };
  for (const auto& step : steps) {
    ASSERT_EQ(Backup(step.session).result, BackupResult::Made);
    EXPECT_EQ(Generations(4), step.generations) << int{step.session};
    EXPECT_EQ(Held(OriginalBackupName(kImage)), 1) << int{step.session};
  }
  // Fewer kept from now on: the copies past that number are left as they are.
  ASSERT_EQ(Backup(6, 1).result, BackupResult::Made);
  EXPECT_EQ(Generations(4), (std::vector<int>{6, 4, 3, -1}));
}

TEST_F(ImageBackupTest, TheOriginalIsMadeOnlyWhenNoBackupIsBesideTheImage) {
  // A backup of an earlier version of the program: the image was changed since.
  files.Put(BackupName(kImage, 0), {9});
  ASSERT_EQ(Backup(1).result, BackupResult::Made);
  EXPECT_EQ(Held(OriginalBackupName(kImage)), -1);
  EXPECT_EQ(Generations(2), (std::vector<int>{1, 9}));

  // Once the user deleted the original, no later copy takes its place.
  files.Remove(BackupName(kImage, 0));
  ASSERT_EQ(Backup(2).result, BackupResult::Made);
  EXPECT_EQ(Held(OriginalBackupName(kImage)), -1);
}

TEST_F(ImageBackupTest, ANameHoldingSomethingElseStopsTheBackupBeforeAnythingMoves) {
  for (const std::string& blocked :
       {BackupName(kImage, 0), BackupName(kImage, 2), OriginalBackupName(kImage)}) {
    MemoryFiles fresh;
    files = std::move(fresh);
    files.Put(kImage, {0});
    ASSERT_EQ(Backup(1).result, BackupResult::Made);
    ASSERT_EQ(Backup(2).result, BackupResult::Made);
    if (blocked != OriginalBackupName(kImage)) files.Remove(OriginalBackupName(kImage));
    files.Remove(blocked);
    files.PutOther(blocked);
    const BackupOutcome outcome = Backup(3);
    EXPECT_EQ(outcome.result, BackupResult::NotRegular) << blocked;
    EXPECT_EQ(outcome.blocking, blocked);
    EXPECT_EQ(files.Look(blocked), NameHolds::Other) << blocked;
    for (int k = 0; k < 3; ++k) {
      const std::string name = BackupName(kImage, k);
      if (name != blocked) {
        EXPECT_EQ(Held(name), k < 2 ? 2 - k : -1) << blocked << " " << name;
      }
    }
    EXPECT_TRUE(files.LeftBeside(BackupName(kImage, 0)).empty());
  }
}

TEST_F(ImageBackupTest, ACopyThatCannotBeWrittenLeavesTheOlderOnesAndNoTemporary) {
  ASSERT_EQ(Backup(1).result, BackupResult::Made);
  files.DenyReplace(BackupName(kImage, 0), true);
  EXPECT_EQ(Backup(2).result, BackupResult::Failed);
  EXPECT_EQ(Generations(3), (std::vector<int>{1, -1, -1}));
  files.DenyReplace(BackupName(kImage, 0), false);
  // The same with no backup there yet: the original's copy fails as well, and goes.
  files.Remove(BackupName(kImage, 0));
  files.Remove(OriginalBackupName(kImage));
  files.DenyReplace(OriginalBackupName(kImage), true);
  EXPECT_EQ(Backup(3).result, BackupResult::Failed);
  EXPECT_EQ(Generations(3), (std::vector<int>{-1, -1, -1}));
  // Memory numbers its new files from 0, the running process being 0.
  for (const char* made :
       {"/games/.rom.gba.bak.brastel-0-", "/games/.rom.gba.orig.bak.brastel-0-"}) {
    for (unsigned n = 0; n < 8; ++n) {
      EXPECT_EQ(files.Look(made + std::to_string(n)), NameHolds::Nothing) << made << n;
    }
  }
}

TEST_F(ImageBackupTest, ATemporaryAnEndedRunLeftIsRemovedAtTheNextBackup) {
  const std::string left = "/games/.rom.gba.bak.brastel-4711-0";
  const std::string leftOriginal = "/games/.rom.gba.orig.bak.brastel-4711-3";
  const std::string someoneElses = "/games/.rom.gba.bak.keep";
  for (const std::string& name : {left, leftOriginal, someoneElses}) files.Put(name, {7});
  ASSERT_EQ(Backup(1).result, BackupResult::Made);
  EXPECT_EQ(files.Look(left), NameHolds::Nothing);
  EXPECT_EQ(files.Look(leftOriginal), NameHolds::Nothing);
  EXPECT_EQ(files.Look(someoneElses), NameHolds::RegularFile);
}

}  // namespace
}  // namespace brastel
