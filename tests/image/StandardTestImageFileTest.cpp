// brastel-tables test-image writes the standard test image as a new file, and never over one:
// not over a file that was there, nor over one another program makes while it writes.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "TempFile.h"
#include "image/ForwardingFiles.h"
#include "testing/StandardTestImage.h"

namespace brastel {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The disk, where another program puts a file at `path` just after the image's name was
// looked at, before anything is written.
class FileMadeMeanwhile final : public ForwardingFiles {
 public:
  explicit FileMadeMeanwhile(std::string path) : ForwardingFiles(DiskFiles()), path_(path) {}

  std::optional<std::string> WriteBeside(const std::string& path, const std::uint8_t* data,
                                         std::size_t size) override {
    Intrude();
    return inner_.WriteBeside(path, data, size);
  }
  bool Rename(const std::string& from, const std::string& to) override {
    Intrude();
    return inner_.Rename(from, to);
  }
  bool CreateSynced(const std::string& path, const std::uint8_t* data, std::size_t size) override {
    Intrude();
    return inner_.CreateSynced(path, data, size);
  }

 private:
  void Intrude() {
    if (!made_) testing::WriteBytes(path_, {1, 2, 3});
    made_ = true;
  }
  std::string path_;
  bool made_ = false;
};

TEST(StandardTestImageFileTest, IsWrittenOnlyWhereNothingIs) {
  struct Case {
    const char* what;
    std::function<void(const std::string& path)> before;
    bool meanwhile;
    NewImageOutcome outcome;
    std::optional<Bytes> left;  // what the name holds after; nullopt for the image
  };
  const Case cases[] = {
      {"nothing at the name", [](const std::string&) {}, false, NewImageOutcome::Written,
       std::nullopt},
      {"a file at the name", [](const std::string& path) { testing::WriteBytes(path, {7}); }, false,
       NewImageOutcome::NameTaken, Bytes{7}},
      {"a file made at the name while the image is written", [](const std::string&) {}, true,
       NewImageOutcome::NameTaken, Bytes{1, 2, 3}},
  };
  const Bytes image = MakeStandardTestImage("BPEE", 0);
  for (const Case& c : cases) {
    testing::TempDir dir;
    const std::string path = dir.File("new.gba");
    c.before(path);
    FileMadeMeanwhile meanwhile(path);
    ImageFiles& files = c.meanwhile ? meanwhile : DiskFiles();
    EXPECT_EQ(CreateStandardTestImage(files, path, "BPEE", 0), c.outcome) << c.what;
    EXPECT_TRUE(testing::ReadBytes(path) == c.left.value_or(image)) << c.what;
    // Nothing is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                            std::filesystem::directory_iterator()),
              1)
        << c.what;
  }
  testing::TempDir dir;
  const std::string nowhere = dir.File("missing/new.gba");
  EXPECT_EQ(CreateStandardTestImage(DiskFiles(), nowhere, "BPEE", 0), NewImageOutcome::NotWritten);
}

}  // namespace
}  // namespace brastel
