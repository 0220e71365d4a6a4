// One set of cases over every ImageFiles: the disk (POSIX here, Win32 in the Windows build
// under Wine) and the in-memory files that stand under nearly every document test and fuzz
// target, so that what those tests prove of memory also holds of the disk.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TempFile.h"
#include "image/ByteSource.h"
#include "testing/MemoryFiles.h"

namespace brastel {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A folder of files, whatever holds it.
class Place {
 public:
  virtual ~Place() = default;
  virtual ImageFiles& Files() = 0;
  virtual std::string Path(const std::string& name) const = 0;
  virtual void Put(const std::string& name, const Bytes& bytes) = 0;
  // Something at name that is not a regular file: a folder on the disk, as every system has.
  virtual void PutOther(const std::string& name) = 0;
  // The bytes of the regular file at name; nullopt when there is none.
  virtual std::optional<Bytes> Get(const std::string& name) const = 0;
  // Every name in the folder, sorted.
  virtual std::vector<std::string> Names() const = 0;
};

class DiskPlace final : public Place {
 public:
  ImageFiles& Files() override { return DiskFiles(); }
  std::string Path(const std::string& name) const override { return dir_.File(name); }
  void Put(const std::string& name, const Bytes& bytes) override {
    testing::WriteBytes(Path(name), bytes);
  }
  void PutOther(const std::string& name) override { fs::create_directory(FilePath(Path(name))); }
  std::optional<Bytes> Get(const std::string& name) const override {
    if (!fs::is_regular_file(fs::symlink_status(FilePath(Path(name))))) return std::nullopt;
    return testing::ReadBytes(Path(name));
  }
  std::vector<std::string> Names() const override {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir_.Path())) {
      names.push_back(PathString(entry.path().filename()));
    }
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  testing::TempDir dir_;
};

class MemoryPlace final : public Place {
 public:
  ImageFiles& Files() override { return files_; }
  std::string Path(const std::string& name) const override { return "/folder/" + name; }
  void Put(const std::string& name, const Bytes& bytes) override { files_.Put(Path(name), bytes); }
  void PutOther(const std::string& name) override { files_.PutOther(Path(name)); }
  std::optional<Bytes> Get(const std::string& name) const override {
    const Bytes* bytes = files_.Find(Path(name));
    if (bytes == nullptr || files_.Look(Path(name)) != NameHolds::RegularFile) return std::nullopt;
    return Bytes(bytes->begin(),
                 bytes->begin() + static_cast<std::ptrdiff_t>(files_.Size(Path(name))));
  }
  std::vector<std::string> Names() const override {
    std::vector<std::string> names;
    for (const char* name : candidates_) {
      if (files_.Look(Path(name)) != NameHolds::Nothing) names.push_back(name);
    }
    for (const std::string& made : made_) {
      if (files_.Look(made) != NameHolds::Nothing) names.push_back(made.substr(8));
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
  }
  // The memory has no listing of its own: the names a test made are remembered here.
  void Remember(const std::string& path) { made_.push_back(path); }

 private:
  mutable MemoryFiles files_;
  std::vector<std::string> made_;
  static constexpr const char* candidates_[] = {"rom.gba", "rom.gba.bak", "other", "folder"};
};

using PlaceFactory = std::function<std::unique_ptr<Place>()>;

class ImageFilesContract : public ::testing::TestWithParam<PlaceFactory> {
 protected:
  void SetUp() override { place_ = GetParam()(); }
  Place& place() { return *place_; }
  ImageFiles& files() { return place_->Files(); }
  std::string Path(const std::string& name) const { return place_->Path(name); }
  std::optional<std::string> WriteBeside(const std::string& name, const Bytes& bytes) {
    std::optional<std::string> made = files().WriteBeside(Path(name), bytes.data(), bytes.size());
    if (made) {
      if (auto* memory = dynamic_cast<MemoryPlace*>(place_.get())) memory->Remember(*made);
    }
    return made;
  }

 private:
  std::unique_ptr<Place> place_;
};

TEST_P(ImageFilesContract, AFileOpensInPlaceAndNeverGrows) {
  place().Put("rom.gba", {1, 2, 3, 4});
  std::unique_ptr<ByteSource> file = files().Open(Path("rom.gba"), FileAccess::ReadWrite);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->Size(), 4);
  const Bytes two = {9, 8};
  EXPECT_TRUE(file->WriteAt(1, two.data(), two.size()));
  Bytes read(8, 0);
  EXPECT_EQ(file->ReadAt(0, read.data(), read.size()), 4u);
  EXPECT_EQ(file->ReadAt(4, read.data(), read.size()), 0u);
  EXPECT_TRUE(file->Close());
  EXPECT_EQ(place().Get("rom.gba"), (Bytes{1, 9, 8, 4}));

  // Nothing is created, for reading or for writing.
  EXPECT_EQ(files().Open(Path("missing"), FileAccess::Read), nullptr);
  EXPECT_EQ(files().Open(Path("missing"), FileAccess::ReadWrite), nullptr);
  EXPECT_FALSE(files().Identify(Path("missing")).has_value());
  EXPECT_EQ(place().Names(), std::vector<std::string>{"rom.gba"});
}

TEST_P(ImageFilesContract, OneFileHasOneIdentityAndAFileInItsPlaceAnother) {
  place().Put("rom.gba", Bytes(16, 0));
  std::unique_ptr<ByteSource> file = files().Open(Path("rom.gba"), FileAccess::Read);
  ASSERT_NE(file, nullptr);
  const std::optional<FileIdentity> named = files().Identify(Path("rom.gba"));
  ASSERT_TRUE(named.has_value());
  EXPECT_EQ(*named, file->Identity());
  EXPECT_EQ(named->size, 16);

  // Windows renames nothing over a file that is open, even one open for reading.
  file->Close();
  place().Put("other", Bytes(16, 0));
  ASSERT_TRUE(files().Rename(Path("other"), Path("rom.gba")));
  const std::optional<FileIdentity> replaced = files().Identify(Path("rom.gba"));
  ASSERT_TRUE(replaced.has_value());
  EXPECT_FALSE(replaced->SameFile(*named));
}

TEST_P(ImageFilesContract, WhatIsNoRegularFileIsNeitherOpenedNorIdentified) {
  place().PutOther("folder");
  EXPECT_EQ(files().Look(Path("folder")), NameHolds::Other);
  EXPECT_EQ(files().Open(Path("folder"), FileAccess::Read), nullptr);
  EXPECT_EQ(files().Open(Path("folder"), FileAccess::ReadWrite), nullptr);
  EXPECT_FALSE(files().Identify(Path("folder")).has_value());
  EXPECT_EQ(files().Look(Path("missing")), NameHolds::Nothing);
  place().Put("rom.gba", {1});
  EXPECT_EQ(files().Look(Path("rom.gba")), NameHolds::RegularFile);
}

TEST_P(ImageFilesContract, ANewFileBesideIsWholeHiddenAndItsOwn) {
  place().Put("rom.gba.bak", {7});
  const Bytes bytes(100000, 0xAB);
  const std::optional<std::string> first = WriteBeside("rom.gba.bak", bytes);
  const std::optional<std::string> second = WriteBeside("rom.gba.bak", {1, 2});
  ASSERT_TRUE(first.has_value());
  ASSERT_TRUE(second.has_value());
  EXPECT_NE(*first, *second);
  const std::string leaf = PathString(FilePath(*first).filename());
  EXPECT_EQ(leaf.rfind(".rom.gba.bak.brastel-", 0), 0u) << leaf;
  EXPECT_EQ(PathString(FilePath(*first).parent_path()),
            PathString(FilePath(Path("rom.gba.bak")).parent_path()));
  EXPECT_EQ(place().Get(leaf), bytes);
  // The name it stands beside is untouched until the new file is renamed onto it.
  EXPECT_EQ(place().Get("rom.gba.bak"), Bytes{7});
  ASSERT_TRUE(files().Rename(*first, Path("rom.gba.bak")));
  EXPECT_EQ(place().Get("rom.gba.bak"), bytes);
  EXPECT_EQ(files().Look(*first), NameHolds::Nothing);
  ASSERT_TRUE(files().Remove(*second));
  EXPECT_EQ(place().Names(), std::vector<std::string>{"rom.gba.bak"});
  // Removing what is not there leaves nothing to do.
  EXPECT_TRUE(files().Remove(*second));
  // Nor is a new file made in a folder that does not exist.
  EXPECT_FALSE(files().WriteBeside(Path("missing/rom.gba.bak"), bytes.data(), 1).has_value());
}

TEST_P(ImageFilesContract, OnlyTheNewFilesOfEndedProcessesAreLeftovers) {
  // A process number no system gives out (past Linux's largest, odd for Windows).
  const std::string ended = ".rom.gba.bak.brastel-4194305-0";
  place().Put(ended, {1});
  for (const char* unlike : {".rom.gba.bak.brastel-x-0", ".rom.gba.bak.brastel-12-", "rom.gba.bak",
                             ".rom.gba.brastel-4194305-0", ".rom.gba.bak.brastel-4194305-0-1",
                             ".rom.gba.bak.brastel-1234567890-0"}) {
    place().Put(unlike, {1});
  }
  // This process's own file is still being written, as far as anyone can tell.
  ASSERT_TRUE(WriteBeside("rom.gba.bak", {2}).has_value());
  const std::vector<std::string> left = files().LeftBeside(Path("rom.gba.bak"));
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(PathString(FilePath(left.front()).filename()), ended);
}

INSTANTIATE_TEST_SUITE_P(
    AllFiles, ImageFilesContract,
    ::testing::Values(PlaceFactory([] { return std::make_unique<DiskPlace>(); }),
                      PlaceFactory([] { return std::make_unique<MemoryPlace>(); })),
    [](const ::testing::TestParamInfo<PlaceFactory>& info) {
      return info.index == 0 ? std::string("Disk") : std::string("Memory");
    });

}  // namespace
}  // namespace brastel
