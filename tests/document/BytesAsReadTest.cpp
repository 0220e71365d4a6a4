#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "document/BytesAsRead.h"
#include "testing/MemoryFiles.h"

namespace brastel {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A file whose byte at offset k is k, so that any byte copied from the wrong place shows.
class BytesAsReadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Bytes bytes(64);
    for (std::size_t k = 0; k < bytes.size(); ++k) bytes[k] = static_cast<std::uint8_t>(k);
    files.Put("image.gba", bytes);
    ASSERT_TRUE(in.Open("image.gba", files));
  }

  Bytes Copied(std::uint32_t offset, std::size_t count) const {
    Bytes out(count, 0xEE);
    if (!held.Copy(offset, count, out.data())) return {};
    return out;
  }
  static Bytes Counting(std::uint8_t from, std::size_t count) {
    Bytes bytes(count);
    for (std::size_t k = 0; k < count; ++k) bytes[k] = static_cast<std::uint8_t>(from + k);
    return bytes;
  }

  MemoryFiles files;
  RomInStream in;
  BytesAsRead held;
};

TEST_F(BytesAsReadTest, CopiesOnlyWhatWasTakenAndAsFarAsTheFileGoes) {
  held.Take(in, {{4, 8}, {6, 12}, {20, 24}, {60, 70}});
  EXPECT_EQ(Copied(4, 8), Counting(4, 8));
  EXPECT_EQ(Copied(20, 4), Counting(20, 4));
  EXPECT_EQ(Copied(60, 4), Counting(60, 4));
  // Outside what was taken, across the gap between two ranges, past the end of the file.
  EXPECT_TRUE(Copied(3, 2).empty());
  EXPECT_TRUE(Copied(10, 12).empty());
  EXPECT_TRUE(Copied(62, 3).empty());
}

TEST_F(BytesAsReadTest, KeepsWhatItHeldWhenTakingAgainAndReadsOnlyTheGaps) {
  held.Take(in, {{8, 16}});
  // The file changes behind our back: what was read stays what a write is checked against,
  // while bytes never read are taken as they are now.
  files.Write("image.gba", 8, Bytes(32, 0xAA));
  in.Seek(0);
  held.Take(in, {{4, 24}});
  Bytes expected = Counting(4, 4);
  const Bytes asRead = Counting(8, 8);
  expected.insert(expected.end(), asRead.begin(), asRead.end());
  expected.insert(expected.end(), 8, 0xAA);
  EXPECT_EQ(Copied(4, 20), expected);
}

TEST_F(BytesAsReadTest, PutBytesReplaceWhatWasHeldAndFillGaps) {
  held.Take(in, {{4, 8}, {12, 16}});
  // Over the end of one block, the gap between them, into the next, and past the last.
  held.Put(6, Bytes(12, 0x55).data(), 12);
  // Filled in place, not grown: GCC 12 at -O3 takes growing a two-byte vector by twelve for a
  // copy past its end and warns.
  Bytes expected(14, 0x55);
  const Bytes kept = Counting(4, 2);
  std::copy(kept.begin(), kept.end(), expected.begin());
  EXPECT_EQ(Copied(4, 14), expected);
  // A put inside one block leaves its neighbours alone.
  held.Put(5, Bytes{0x77}.data(), 1);
  EXPECT_EQ(Copied(4, 3), (Bytes{4, 0x77, 0x55}));
}

}  // namespace
}  // namespace brastel
