// The files of the disk as the document relies on them, on every system: any name the system
// allows, one identity whether seen through the open file or by path, a file put in the place
// of the opened one told apart from it, and no way to write to a read-only file.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "TempFile.h"
#include "image/ByteSource.h"

namespace brastel {
namespace {

namespace fs = std::filesystem;
using testing::NamesIn;
using testing::ReadBytes;
using testing::ReadOnlyFile;
using testing::TempDir;
using testing::WriteBytes;
using Bytes = std::vector<std::uint8_t>;

// Names users give their images: spaces, the accented letters of the French releases,
// another script altogether.
class DiskFileNameTest : public ::testing::TestWithParam<const char*> {};

TEST_P(DiskFileNameTest, TheFileOfThatVeryNameOpensReadsAndWrites) {
  TempDir dir;
  const std::string name = GetParam();
  const std::string path = dir.File(name);
  WriteBytes(path, {0x01, 0x02, 0x03, 0x04});
  // Exactly that name on disk, not a conversion of its bytes that only Brastel would find.
  EXPECT_EQ(NamesIn(dir.Path()), std::vector<std::string>{name});

  const std::unique_ptr<ByteSource> file = DiskFiles().Open(path, FileAccess::ReadWrite);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->Size(), 4);
  std::uint8_t out[8] = {};
  EXPECT_EQ(file->ReadAt(1, out, sizeof out), 3u);
  EXPECT_EQ(Bytes(out, out + 3), (Bytes{0x02, 0x03, 0x04}));
  const std::uint8_t edit = 0xEE;
  EXPECT_TRUE(file->WriteAt(3, &edit, 1));
  const FileIdentity opened = file->Identity();
  EXPECT_TRUE(file->Close());
  EXPECT_EQ(ReadBytes(path), (Bytes{0x01, 0x02, 0x03, 0xEE}));

  const std::optional<FileIdentity> named = DiskFiles().Identify(path);
  ASSERT_TRUE(named.has_value());
  EXPECT_TRUE(named->SameFile(opened));
  EXPECT_EQ(named->size, 4);
}

INSTANTIATE_TEST_SUITE_P(Names, DiskFileNameTest,
                         ::testing::Values("image.gba", "Pok\xC3\xA9mon \xC3\x89meraude.gba",
                                           "\xE3\x83\x9D\xE3\x82\xB1\xE3\x83\xA2\xE3\x83\xB3.gba",
                                           "copy (2) of it.gba"));

TEST(DiskFilesTest, TheOpenFileAndItsPathGiveOneIdentity) {
  TempDir dir;
  const std::string path = dir.File("image.gba");
  WriteBytes(path, Bytes(16, 0x00));
  const std::unique_ptr<ByteSource> file = DiskFiles().Open(path, FileAccess::Read);
  ASSERT_NE(file, nullptr);
  const std::optional<FileIdentity> named = DiskFiles().Identify(path);
  ASSERT_TRUE(named.has_value());
  EXPECT_EQ(*named, file->Identity());
  EXPECT_EQ(named->size, 16);
  // Nanoseconds since 1970, whatever the system counts from: the file was written just now.
  const auto sinceWriting = std::chrono::system_clock::now().time_since_epoch() -
                            std::chrono::nanoseconds(named->modified);
  EXPECT_LT(std::chrono::abs(sinceWriting), std::chrono::hours(1));

  // Another program sets the modification time an hour back (the standard library may keep
  // whole seconds only).
  fs::last_write_time(FilePath(path), fs::last_write_time(FilePath(path)) - std::chrono::hours(1));
  const std::optional<FileIdentity> touched = DiskFiles().Identify(path);
  ASSERT_TRUE(touched.has_value());
  EXPECT_TRUE(touched->SameFile(*named));
  const std::chrono::nanoseconds back(named->modified - touched->modified);
  EXPECT_GE(back, std::chrono::hours(1));
  EXPECT_LT(back, std::chrono::hours(1) + std::chrono::seconds(1));
  EXPECT_EQ(file->Identity(), *touched);
}

TEST(DiskFilesTest, AnotherFileMovedToThePathIsAnotherFile) {
  TempDir dir;
  const std::string path = dir.File("image.gba");
  WriteBytes(path, Bytes(8, 0x11));
  WriteBytes(dir.File("other.gba"), Bytes(8, 0x22));
  const std::unique_ptr<ByteSource> file = DiskFiles().Open(path, FileAccess::Read);
  ASSERT_NE(file, nullptr);
  const FileIdentity opened = file->Identity();

  // The image is renamed while Brastel has it open, and another file takes its name.
  fs::rename(FilePath(path), FilePath(dir.File("renamed.gba")));
  EXPECT_FALSE(DiskFiles().Identify(path).has_value());
  fs::rename(FilePath(dir.File("other.gba")), FilePath(path));
  const std::optional<FileIdentity> now = DiskFiles().Identify(path);
  ASSERT_TRUE(now.has_value());
  EXPECT_FALSE(now->SameFile(opened));
  // The open file is still the one opened.
  EXPECT_TRUE(file->Identity().SameFile(opened));
  std::uint8_t b = 0;
  EXPECT_EQ(file->ReadAt(0, &b, 1), 1u);
  EXPECT_EQ(b, 0x11);
}

TEST(DiskFilesTest, WhatIsNoRegularFileNeitherOpensNorIsIdentified) {
  TempDir dir;
  fs::create_directory(FilePath(dir.File("folder.gba")));
#ifdef _WIN32
  const std::string device = "NUL";
#else
  const std::string device = "/dev/null";
#endif
  for (const std::string& path : {dir.File("missing.gba"), dir.File("folder.gba"), device}) {
    EXPECT_EQ(DiskFiles().Open(path, FileAccess::Read), nullptr) << path;
    EXPECT_EQ(DiskFiles().Open(path, FileAccess::ReadWrite), nullptr) << path;
    EXPECT_FALSE(DiskFiles().Identify(path).has_value()) << path;
  }
  // Opening for writing never creates the file.
  EXPECT_EQ(NamesIn(dir.Path()), std::vector<std::string>{"folder.gba"});
}

TEST(DiskFilesTest, AReadOnlyFileOpensForReadingOnly) {
  TempDir dir;
  const std::string path = dir.File("image.gba");
  WriteBytes(path, Bytes(8, 0x33));
  const ReadOnlyFile readOnly(path);
  if (!readOnly.Refused()) GTEST_SKIP() << "this user may write to read-only files";
  EXPECT_NE(DiskFiles().Open(path, FileAccess::Read), nullptr);
  EXPECT_EQ(DiskFiles().Open(path, FileAccess::ReadWrite), nullptr);
  EXPECT_TRUE(DiskFiles().Identify(path).has_value());
  EXPECT_EQ(ReadBytes(path), Bytes(8, 0x33));
}

}  // namespace
}  // namespace brastel
