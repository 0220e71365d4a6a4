// Reading a file whole: all of its bytes or none, when the file is cut short between the look
// at its size and the read, or its size cannot be told.

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "image/WholeFile.h"

namespace brastel {
namespace {

// A file whose size says one thing and whose bytes another, as one that another program cuts
// short while it is read.
class SizedSource final : public ByteSource {
 public:
  SizedSource(std::int64_t size, std::vector<std::uint8_t> held)
      : size_(size), held_(std::move(held)) {}
  std::int64_t Size() const override { return size_; }
  std::size_t ReadAt(std::uint64_t offset, std::uint8_t* out, std::size_t count) override {
    if (offset >= held_.size()) return 0;
    const std::size_t got = std::min<std::size_t>(count, held_.size() - offset);
    std::copy_n(held_.begin() + static_cast<std::ptrdiff_t>(offset), got, out);
    return got;
  }
  bool WriteAt(std::uint64_t, const std::uint8_t*, std::size_t) override { return false; }
  bool Sync() override { return false; }
  bool Close() override { return true; }
  FileIdentity Identity() const override { return {}; }

 private:
  std::int64_t size_;
  std::vector<std::uint8_t> held_;
};

TEST(WholeFileTest, HoldsEveryByteOfAFileReadWhole) {
  SizedSource file(3, {1, 2, 3});
  EXPECT_EQ(ReadWholeFile(file), (std::vector<std::uint8_t>{1, 2, 3}));
  SizedSource empty(0, {});
  EXPECT_EQ(ReadWholeFile(empty), std::vector<std::uint8_t>{});
}

TEST(WholeFileTest, IsNothingForAFileCutShortOrOfNoKnownSize) {
  SizedSource cutShort(4, {1, 2, 3});
  EXPECT_EQ(ReadWholeFile(cutShort), std::nullopt);
  SizedSource unknown(-1, {1, 2, 3});
  EXPECT_EQ(ReadWholeFile(unknown), std::nullopt);
}

}  // namespace
}  // namespace brastel
