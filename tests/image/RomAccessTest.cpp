#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>

#include "TempFile.h"
#include "image/ImageWriting.h"
#include "image/RomAccess.h"

namespace brastel {
namespace {

using testing::Poke;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;
using Bytes = std::vector<std::uint8_t>;

// The room as the editor defines it, byte by byte: the span from the offset to the first
// byte other than 0xFF after the first 0xFF, ending at 0xFFFFFF or the last byte of the file,
// less one.
int RoomByHand(const Bytes& file, std::uint32_t offset) {
  if (offset >= file.size()) return -1;
  const std::uint32_t last = std::min<std::uint32_t>(kMaxOffset, file.size() - 1);
  std::uint32_t n = 0;
  bool seen = false;
  std::uint8_t c = file[offset];
  while ((c == 0xFF || !seen) && offset + n < last) {
    if (c == 0xFF) seen = true;
    ++n;
    c = file[offset + n];
  }
  return static_cast<int>(n) - 1;
}

TEST(MeasureRoomTest, SmallFiles) {
  struct Case {
    const char* what;
    Bytes file;
    std::uint32_t offset;
    int room;
  };
  const Case cases[] = {
      {"text and free bytes", {0x01, 0x02, 0xFF, 0xFF, 0xFF, 0x03, 0xFF}, 0, 4},
      {"terminator only", {0xFF, 0x03, 0x04}, 0, 0},
      {"starts mid-run", {0x01, 0xFF, 0xFF, 0xFF, 0x05, 0x06}, 2, 1},
      {"no terminator before the end", {0x01, 0x02, 0x03, 0x04}, 0, 2},
      {"run to the end of the file", {0x01, 0xFF, 0xFF, 0xFF}, 0, 2},
      {"last byte of the file", {0x01, 0x02, 0xFF}, 2, -1},
      {"last byte, not 0xFF", {0x01, 0x02, 0x03}, 2, -1},
      {"just past the end", {0x01, 0x02, 0x03}, 3, -1},
      {"far past the end", {0x01, 0x02, 0x03}, 0x500000, -1},
      {"empty file", {}, 0, -1},
      {"one byte", {0xFF}, 0, -1},
  };
  TempDir dir;
  for (const Case& c : cases) {
    const std::string path = dir.File("small.gba");
    WriteBytes(path, c.file);
    RomInStream in;
    ASSERT_TRUE(in.Open(path));
    EXPECT_EQ(MeasureRoom(in, c.offset), c.room) << c.what;
    EXPECT_EQ(RoomByHand(c.file, c.offset), c.room) << c.what;
  }
  RomInStream closed;
  EXPECT_EQ(MeasureRoom(closed, 0), -1);
}

// A 17 MiB file whose last 0xFF run crosses 0xFFFFFF: the span stops at 0xFFFFFF as it does
// in a 16 MiB image.
TEST(MeasureRoomTest, TheSpanEndsAtTheLastTwentyFourBitOffset) {
  TempDir dir;
  for (const std::size_t size : {std::size_t{0x1000000}, std::size_t{0x1100000}}) {
    const std::string path = dir.File("big.gba");
    Bytes file(size, 0x00);
    std::fill(file.begin() + 0xFFFFF1, file.end(), 0xFF);
    file[0xFFFFF0] = 0xBB;
    WriteBytes(path, file);
    RomInStream in;
    ASSERT_TRUE(in.Open(path));
    EXPECT_EQ(MeasureRoom(in, 0xFFFFF0), 0xFFFFFF - 0xFFFFF0 - 1) << size;
    EXPECT_EQ(MeasureRoom(in, 0xFFFFFF), -1) << size;
    EXPECT_EQ(MeasureRoom(in, 0xFFFFFE), 0) << size;
  }
}

// Many offsets into one file, measured in a scrambled order with one shared cache, agree
// with the byte-by-byte definition.
TEST(MeasureRoomTest, ASharedCacheChangesNoResult) {
  std::mt19937 random(20240611);
  Bytes file(300000, 0xFF);
  for (std::size_t at = 0; at < file.size();) {
    const std::size_t run = random() % 3000;
    const std::uint8_t fill = random() % 2 ? 0xFF : static_cast<std::uint8_t>(random() % 255);
    for (std::size_t k = 0; k < run && at < file.size(); ++k, ++at) {
      file[at] = fill == 0xFF ? 0xFF : static_cast<std::uint8_t>(random() % 200);
    }
  }
  // A long run of 0xFF to the end of the file.
  std::fill(file.end() - 100000, file.end(), 0xFF);

  std::vector<std::uint32_t> offsets;
  for (int k = 0; k < 3000; ++k) offsets.push_back(random() % (file.size() + 10));
  for (std::uint32_t at = 0; at < 64; ++at) offsets.push_back(at);
  offsets.push_back(static_cast<std::uint32_t>(file.size() - 1));
  std::shuffle(offsets.begin(), offsets.end(), random);

  TempDir dir;
  const std::string path = dir.File("mixed.gba");
  WriteBytes(path, file);
  RomInStream in;
  ASSERT_TRUE(in.Open(path));
  // Measurements held at different sizes share the cache too: a run remembered where a
  // small limit stopped the scan must not be taken for a run that ends there.
  const int limits[] = {std::numeric_limits<int>::max(), 300, 4096, 0, 2999};
  RoomScanCache cache;
  std::size_t k = 0;
  for (const std::uint32_t offset : offsets) {
    const int most = limits[k++ % std::size(limits)];
    ASSERT_EQ(MeasureRoom(in, offset, &cache, most), std::min(RoomByHand(file, offset), most))
        << offset << " " << most;
  }
}

TEST(ByteOfTest, Bytes) {
  struct Case {
    std::int64_t value;
    int n;
    int byte;
  };
  const Case cases[] = {{0x123456, 0, 0x56}, {0x123456, 1, 0x34}, {0x123456, 2, 0x12},
                        {0x123456, 3, 0x00}, {-1, 0, 0xFF},       {-1, 2, 0xFF},
                        {-256, 0, 0x00},     {-256, 1, 0xFF},     {0x1FF, 0, 0xFF}};
  for (const Case& c : cases) EXPECT_EQ(ByteOf(c.value, c.n), c.byte) << c.value << " " << c.n;
}

TEST(PointerTest, EncodesTheLowThreeBytesOnly) {
  TableOffsets at;
  at.DescPointersOffset = 2;
  // The fourth byte (0x08 in the games) is not among the bytes: it stays as stored.
  const PlacedBytes placed = EncodePointer(at, 1, 0xABCDEF);
  EXPECT_EQ(placed.offset, 6u);
  EXPECT_EQ(placed.bytes, (Bytes{0xEF, 0xCD, 0xAB}));
}

TEST(GameStringTest, Reading) {
  TempDir dir;
  const std::string path = dir.File("strings.gba");
  // HELLO, terminator, then a byte without display form and a name that runs to the end.
  WriteBytes(path, {0xC2, 0xBF, 0xC6, 0xC6, 0xC9, 0xFF, 0x40, 0x53, 0xBB});
  RomInStream in;
  ASSERT_TRUE(in.Open(path));
  struct Case {
    std::uint32_t offset;
    int n;
    std::string_view text;
    std::uint32_t positionAfter;
  };
  const Case cases[] = {
      {0, 12, "HELLO", 6}, {0, 3, "HEL", 3},     {5, 12, "", 6}, {0, 0, "", 0},
      {4, -1, "", 4},      {6, 12, "_[PK]A", 9}, {9, 5, "", 9},  {100, 2, "", 100},
  };
  RoomScanCache cache;
  for (const Case& c : cases) {
    EXPECT_EQ(ReadGameString(in, c.offset, c.n), c.text) << c.offset << " " << c.n;
    EXPECT_EQ(in.Position(), c.positionAfter) << c.offset << " " << c.n;
    EXPECT_EQ(ReadGameString(in, c.offset, c.n, cache), c.text) << c.offset << " " << c.n;
  }
}

TEST(GameStringTest, ReadingThroughTheCacheAcrossBlocks) {
  TempDir dir;
  const std::string path = dir.File("blocks.gba");
  Bytes file(0x30000, 0xBB);
  for (std::size_t at = 0; at < file.size(); at += 97) file[at] = 0xFF;
  WriteBytes(path, file);
  RomInStream in;
  ASSERT_TRUE(in.Open(path));
  RoomScanCache cache;
  for (const std::uint32_t offset : {0x0u, 0xFFF0u, 0x1FFFFu, 0x10000u, 0x2FFF0u, 0x8u}) {
    for (const int n : {0, 5, 96, 200}) {
      EXPECT_EQ(ReadGameString(in, offset, n, cache), ReadGameString(in, offset, n))
          << offset << " " << n;
    }
  }
}

TEST(GameStringTest, WritingPutsTheEncodedFieldAtTheCurrentPosition) {
  TempDir dir;
  const std::string path = dir.File("strings.gba");
  WriteBytes(path, Bytes(10, 0x00));
  RomOutStream out;
  ASSERT_TRUE(out.Open(path));
  out.Seek(2);
  WriteGameString(out, "A_B", 4);
  ASSERT_TRUE(out.Close());
  EXPECT_EQ(ReadBytes(path), (Bytes{0x00, 0x00, 0xBB, 0xAC, 0xBC, 0xFF, 0xFF, 0x00, 0x00, 0x00}));

  ASSERT_TRUE(out.Open(path));
  out.Seek(8);
  WriteGameString(out, "", 0);
  ASSERT_TRUE(out.Close());
  Poke(path, 0, {0x11});
  EXPECT_EQ(ReadBytes(path), (Bytes{0x11, 0x00, 0xBB, 0xAC, 0xBC, 0xFF, 0xFF, 0x00, 0xFF, 0x00}));
}

}  // namespace
}  // namespace brastel
