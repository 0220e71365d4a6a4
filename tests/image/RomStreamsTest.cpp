/*
 * Checks the two file streams on an eight-byte file: reading up to and past its end, and writing
 * in place without creating or growing a file. SetUp writes the file afresh for each test, and the
 * tables of write cases do so again for each case. A byte that could not be written is reported by
 * the result of Close, so the tests close the stream before they compare the bytes on disk.
 * FaultInjectingFiles stands between the stream and the disk and fails the open, a put or the
 * close as its plan says.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TempFile.h"
#include "testing/FaultInjectingFiles.h"
#include "image/RomStreams.h"

namespace brastel {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;
using Bytes = std::vector<std::uint8_t>;

class RomStreamsTest : public ::testing::Test {
 protected:
  void SetUp() override { WriteBytes(path, original); }

  // dir must be declared before path, because members are initialised in order of declaration and
  // path is built from dir.
  TempDir dir;
  std::string path = dir.File("image.gba");
  Bytes original = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17};
};

TEST_F(RomStreamsTest, ReadsEveryByteThenTheEndOfFile) {
  RomInStream in;
  ASSERT_TRUE(in.Open(path));
  EXPECT_EQ(in.FileSize(), 8);
  for (const std::uint8_t b : original) EXPECT_EQ(in.Get(), b);
  // The end of the file is answered with -1 as often as it is read, and a Seek back into the file
  // makes bytes readable again.
  EXPECT_EQ(in.Get(), -1);
  EXPECT_EQ(in.Get(), -1);
  in.Seek(0);
  EXPECT_EQ(in.Get(), 0x10);
  in.Seek(100);
  EXPECT_EQ(in.Get(), -1);
  in.Seek(7);
  EXPECT_EQ(in.Get(), 0x17);
  EXPECT_EQ(in.Position(), 8u);
}

TEST_F(RomStreamsTest, ReadAtLeavesTheReadPositionAlone) {
  RomInStream in;
  ASSERT_TRUE(in.Open(path));
  in.Seek(2);
  std::uint8_t out[10] = {};
  // Only 8 - 5 = 3 bytes are left from offset 5, so the request for ten is cut short and the count
  // tells how many arrived.
  EXPECT_EQ(in.ReadAt(5, out, 10), 3u);
  EXPECT_EQ(out[0], 0x15);
  EXPECT_EQ(out[2], 0x17);
  EXPECT_EQ(in.ReadAt(8, out, 1), 0u);
  EXPECT_EQ(in.Get(), 0x12);
}

TEST_F(RomStreamsTest, AStreamThatCannotOpenReadsTheEndOfFile) {
  // A directory must be refused just like a missing file.
  for (const std::string& bad : {dir.File("missing.gba"), PathString(dir.Path())}) {
    RomInStream in;
    EXPECT_FALSE(in.Open(bad)) << bad;
    EXPECT_FALSE(in.IsOpen());
    EXPECT_EQ(in.Get(), -1);
    EXPECT_EQ(in.FileSize(), 0);
  }
  RomInStream in;
  ASSERT_TRUE(in.Open(path));
  // A failed Open also lets go of the file that was open before, so the next Get gives -1 and not
  // one of its bytes.
  EXPECT_FALSE(in.Open(dir.File("missing.gba")));
  EXPECT_EQ(in.Get(), -1);
  EXPECT_TRUE(in.Open(path));
  EXPECT_EQ(in.Get(), 0x10);
}

TEST_F(RomStreamsTest, RomInSeesWhatRomOutWrote) {
  RomInStream in;
  ASSERT_TRUE(in.Open(path));
  EXPECT_EQ(in.Get(), 0x10);  // fills the read-ahead with the old bytes
  RomOutStream out;
  ASSERT_TRUE(out.Open(path));
  out.Seek(1);
  out.Put(0xA1);
  out.Put(0xA2);
  ASSERT_TRUE(out.Close());
  // Bytes kept from the first read are out of date by now; served again, they would give 0x11 and
  // 0x12.
  in.Seek(1);
  EXPECT_EQ(in.Get(), 0xA1);
  EXPECT_EQ(in.Get(), 0xA2);
  EXPECT_EQ(in.Get(), 0x13);
}

TEST_F(RomStreamsTest, RomOutChangesBytesInPlaceOnly) {
  RomOutStream out;
  ASSERT_TRUE(out.Open(path));
  EXPECT_EQ(out.FileSize(), 8);
  out.Seek(6);
  out.Put(0xE6);
  out.Seek(0);
  out.Put(0xE0);
  out.Seek(3);
  out.Put(0xE3);
  ASSERT_TRUE(out.Close());
  EXPECT_EQ(ReadBytes(path), (Bytes{0xE0, 0x11, 0x12, 0xE3, 0x14, 0x15, 0xE6, 0x17}));
}

TEST_F(RomStreamsTest, RomOutNeverCreatesAFile) {
  RomOutStream out;
  EXPECT_FALSE(out.Open(dir.File("missing.gba")));
  EXPECT_FALSE(out.IsOpen());
  EXPECT_FALSE(std::filesystem::exists(FilePath(dir.File("missing.gba"))));
  // Put on a stream that is not open does nothing to the disk, and Close then answers false.
  out.Put(1);
  EXPECT_FALSE(out.Close());
  EXPECT_FALSE(out.Open(PathString(dir.Path())));
}

TEST_F(RomStreamsTest, RomOutNeverGrowsTheFile) {
  struct Case {
    std::uint32_t seek;
    int puts;
  };
  // Runs that end at, cross, start at and start far past the end of the file, and one near
  // the top of the 32-bit range that must not wrap round to the start of the file.
  const Case cases[] = {{6, 2}, {6, 4}, {8, 1}, {0x1000, 3}, {0xFFFFFFFE, 4}};
  for (const Case& c : cases) {
    WriteBytes(path, original);
    RomOutStream out;
    ASSERT_TRUE(out.Open(path));
    out.Seek(c.seek);
    for (int k = 0; k < c.puts; ++k) out.Put(0xEE);
    // The sum is made in 64 bits: in 32 bits 0xFFFFFFFE + 4 would wrap to 2 and seem to fit.
    const bool wholeRunFits = c.seek + static_cast<std::uint64_t>(c.puts) <= original.size();
    EXPECT_EQ(out.Close(), wholeRunFits) << c.seek;
    Bytes expected = original;
    // The part of a run that lies inside the file is still written: {6, 4} changes bytes 6 and 7,
    // although Close answers false.
    for (std::uint64_t at = c.seek; at < c.seek + static_cast<std::uint64_t>(c.puts); ++at) {
      if (at < expected.size()) expected[at] = 0xEE;
    }
    EXPECT_EQ(ReadBytes(path), expected) << c.seek;
  }
}

TEST_F(RomStreamsTest, CloseWithoutOpenIsHarmless) {
  RomOutStream out;
  EXPECT_FALSE(out.Close());
  ASSERT_TRUE(out.Open(path));
  EXPECT_TRUE(out.Close());
  EXPECT_FALSE(out.Close());
  EXPECT_EQ(ReadBytes(path), original);
}

TEST_F(RomStreamsTest, FaultPlans) {
  struct Case {
    const char* what;
    // The plan's values are failOpen, failAtByte and failClose, in that order. failAtByte counts
    // puts from 1, and 0 lets them all through.
    WriteFaultPlan plan;
    bool opens;
    // After a failed put nothing more is written: when the fourth fails, 0xB5 is lost at offset 5
    // and 0xB6 after it.
    Bytes expected;
  };
  // Each case puts 0xA0 0xA1 at 0, then 0xB4 0xB5 0xB6 at 4.
  const Case cases[] = {
      {"no fault", {}, true, {0xA0, 0xA1, 0x12, 0x13, 0xB4, 0xB5, 0xB6, 0x17}},
      {"open fails", {true, 0, false}, false, original},
      {"fourth put fails",
       {false, 4, false},
       true,
       {0xA0, 0xA1, 0x12, 0x13, 0xB4, 0x15, 0x16, 0x17}},
      {"first put fails", {false, 1, false}, true, original},
      {"closing reports a loss",
       {false, 0, true},
       true,
       {0xA0, 0xA1, 0x12, 0x13, 0xB4, 0xB5, 0xB6, 0x17}},
  };
  for (const Case& c : cases) {
    WriteBytes(path, original);
    RomOutStream out;
    FaultInjectingFiles files(DiskFiles());
    files.plan = c.plan;
    EXPECT_EQ(out.Open(path, files), c.opens) << c.what;
    // These calls also run when Open failed, and must then leave the file as it was.
    out.Seek(0);
    out.Put(0xA0);
    out.Put(0xA1);
    out.Seek(4);
    out.Put(0xB4);
    out.Put(0xB5);
    out.Put(0xB6);
    EXPECT_EQ(out.Close(), c.plan.failAtByte == 0 && !c.plan.failOpen && !c.plan.failClose)
        << c.what;
    EXPECT_EQ(ReadBytes(path), c.expected) << c.what;

    // A later operation without the fault writes normally.
    files.plan = {};
    // The same stream object is used again, so an error remembered from the failed run would show
    // here.
    ASSERT_TRUE(out.Open(path, files)) << c.what;
    out.Seek(3);
    out.Put(0xC3);
    EXPECT_TRUE(out.Close()) << c.what;
    EXPECT_EQ(ReadBytes(path)[3], 0xC3) << c.what;
  }
}

TEST_F(RomStreamsTest, PutsCountFromTheLatestOpen) {
  RomOutStream out;
  FaultInjectingFiles files(DiskFiles());
  // The first session puts one byte. If the count ran on, 0xA1 would be the second put and be
  // lost; counted afresh, it is 0xA2 that fails.
  files.plan = {false, 2, false};
  ASSERT_TRUE(out.Open(path, files));
  out.Put(0xA0);
  EXPECT_TRUE(out.Close());
  ASSERT_TRUE(out.Open(path, files));
  out.Seek(1);
  out.Put(0xA1);
  out.Put(0xA2);
  EXPECT_FALSE(out.Close());
  EXPECT_EQ(ReadBytes(path), (Bytes{0xA0, 0xA1, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17}));
}

}  // namespace
}  // namespace brastel
