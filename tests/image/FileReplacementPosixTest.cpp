// What only POSIX has to say about replacing a file: a write the file system stops halfway,
// a folder the user may not write, links, permissions, and pipes.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "TempFile.h"
#include "image/FileReplacement.h"

namespace brastel {
namespace {

namespace fs = std::filesystem;
using testing::NamesIn;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;
using Bytes = std::vector<std::uint8_t>;

// Files may grow no larger than limit bytes while it lives, as on a disk that fills up: a
// write past it fails with EFBIG (the signal that would end the process is ignored), and that
// holds for root too.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t limit) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    previousHandler_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = saved_;
    lowered.rlim_cur = limit;
    ::setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    ::signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  sighandler_t previousHandler_;
};

TEST(FileReplacementPosixTest, AWriteStoppedHalfwayLeavesTheOldFileWholeAndNothingBeside) {
  TempDir dir;
  const std::string path = dir.File("moves.csv");
  const Bytes old(60000, 'o');
  WriteBytes(path, old);
  {
    const FileSizeLimit full(4096);
    EXPECT_FALSE(ReplaceFileWith(path, std::string(65536, 'n')));
  }
  EXPECT_EQ(ReadBytes(path), old);
  EXPECT_EQ(NamesIn(dir.Path()), std::vector<std::string>{"moves.csv"});
}

// Takes the write permission from a folder for as long as it lives.
class LockedFolder {
 public:
  explicit LockedFolder(fs::path folder) : folder_(std::move(folder)) {
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
  }
  ~LockedFolder() { fs::permissions(folder_, fs::perms::owner_all); }
  LockedFolder(const LockedFolder&) = delete;
  LockedFolder& operator=(const LockedFolder&) = delete;

  // Root may write into it all the same.
  bool Refused() const { return ::access(PathString(folder_).c_str(), W_OK) != 0; }

 private:
  fs::path folder_;
};

TEST(FileReplacementPosixTest, AFolderTheUserMayNotWriteLeavesTheOldFile) {
  TempDir dir;
  const fs::path folder = dir.Path() / "locked";
  fs::create_directory(folder);
  const std::string path = PathString(folder / "moves.csv");
  WriteBytes(path, {'o', 'l', 'd'});
  const LockedFolder locked(folder);
  if (!locked.Refused()) GTEST_SKIP() << "this user may write to read-only folders";
  EXPECT_FALSE(ReplaceFileWith(path, "new"));
  EXPECT_EQ(ReadBytes(path), (Bytes{'o', 'l', 'd'}));
  EXPECT_EQ(NamesIn(folder), std::vector<std::string>{"moves.csv"});
}

TEST(FileReplacementPosixTest, ThroughALinkTheFileItNamesIsReplacedAndTheLinkStays) {
  TempDir dir;
  fs::create_directory(dir.Path() / "tables");
  const std::string target = dir.File("tables/moves.csv");
  WriteBytes(target, {'o', 'l', 'd'});
  const std::string link = dir.File("link.csv");
  fs::create_symlink(FilePath(target), FilePath(link));
  ASSERT_TRUE(ReplaceFileWith(link, "new"));
  EXPECT_TRUE(fs::is_symlink(FilePath(link)));
  EXPECT_EQ(ReadBytes(target), (Bytes{'n', 'e', 'w'}));
  EXPECT_EQ(NamesIn(dir.Path() / "tables"), std::vector<std::string>{"moves.csv"});
}

TEST(FileReplacementPosixTest, TheNewFileKeepsThePermissionsOfTheOldOne) {
  TempDir dir;
  const std::string path = dir.File("moves.csv");
  WriteBytes(path, {'o', 'l', 'd'});
  ::chmod(path.c_str(), 0664);
  // A umask that would take the group's and others' permissions from a new file.
  const mode_t umask = ::umask(077);
  const bool replaced = ReplaceFileWith(path, "new");
  ::umask(umask);
  ASSERT_TRUE(replaced);
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0664u);
}

TEST(FileReplacementPosixTest, APipeIsWrittenIntoNotReplaced) {
  TempDir dir;
  const std::string pipe = dir.File("pipe");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // A reader that is already there, so that opening the pipe for writing does not wait; what
  // is written fits in the pipe's buffer.
  const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const bool written = ReplaceFileWith(pipe, "index\r\n");
  char received[16] = {};
  const ssize_t got = ::read(reader, received, sizeof received);
  ::close(reader);
  EXPECT_TRUE(written);
  EXPECT_EQ(std::string(received, static_cast<std::size_t>(std::max<ssize_t>(got, 0))),
            "index\r\n");
  EXPECT_TRUE(fs::is_fifo(FilePath(pipe)));
  EXPECT_EQ(NamesIn(dir.Path()), std::vector<std::string>{"pipe"});
}

}  // namespace
}  // namespace brastel
