// Finding several runs of bytes in one reading of an image: each at its first place, whatever
// block boundary it lies across.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "image/ByteSearch.h"
#include "testing/MemoryFiles.h"

namespace brastel {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The search reads a mebibyte at a time.
constexpr std::uint32_t kBlock = 1 << 20;

TEST(ByteSearchTest, FindsEachKeyAtItsFirstPlaceAcrossBlocks) {
  Bytes image(3 * kBlock, 0);
  // A long key across the first boundary, further than the short key's overlap reaches; the
  // short key twice, the first time after the long one.
  const Bytes longKey(600, 0x11);
  const Bytes shortKey = {0x22, 0x23, 0x24};
  std::ranges::copy(longKey, image.begin() + (kBlock - 300));
  std::ranges::copy(shortKey, image.begin() + (2 * kBlock - 1));
  std::ranges::copy(shortKey, image.begin() + (2 * kBlock + 100));
  MemoryFiles files;
  files.Put("image.gba", std::move(image));
  RomInStream in;
  ASSERT_TRUE(in.Open("image.gba", files));

  const Bytes missing = {0x33};
  const std::array<std::span<const std::uint8_t>, 4> keys = {longKey, shortKey, missing, {}};
  const std::vector<std::optional<std::uint32_t>> found = FindEachKey(in, keys);
  EXPECT_EQ(found, (std::vector<std::optional<std::uint32_t>>{kBlock - 300, 2 * kBlock - 1,
                                                              std::nullopt, std::nullopt}));
}

}  // namespace
}  // namespace brastel
