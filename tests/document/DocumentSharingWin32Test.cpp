// Windows lets the program that opens a file say what others may do with it meanwhile. Brastel
// reads an image whatever another program is doing with it, unless that program refuses all
// sharing; it saves only when no other program has the image open for writing (or refuses
// writers), and otherwise says the image is not writable, writing nothing.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <gtest/gtest.h>
#include <windows.h>

#include "../image/TempFile.h"
#include "document/ImageDocument.h"
#include "testing/StandardTestImage.h"

namespace brastel {
namespace {

using testing::ReadBytes;
using testing::TempDir;

constexpr int kMove = 4;
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The handle another program would hold on the file.
class OtherProgramHandle {
 public:
  OtherProgramHandle(const std::string& path, DWORD access, DWORD sharing)
      : handle_(::CreateFileW(FilePath(path).c_str(), access, sharing, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~OtherProgramHandle() { Close(); }
  OtherProgramHandle(const OtherProgramHandle&) = delete;
  OtherProgramHandle& operator=(const OtherProgramHandle&) = delete;

  bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
  void Close() {
    if (IsOpen()) ::CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
  }

 private:
  HANDLE handle_;
};

MoveClass Stronger(const ImageDocument& document) {
  MoveClass move = document.Moves()[kMove];
  move.power = static_cast<std::uint8_t>(move.power + 35);
  return move;
}

struct SharingCase {
  const char* what;
  DWORD access;
  DWORD sharing;
  bool opens;
  WriteOutcome save;  // while the other program holds the file
};

std::ostream& operator<<(std::ostream& out, const SharingCase& c) {
  return out << c.what;
}

class DocumentSharingTest : public ::testing::TestWithParam<SharingCase> {};

TEST_P(DocumentSharingTest, AnotherProgramHoldsTheImageFromBeforeBrastelOpensIt) {
  const SharingCase& c = GetParam();
  TempDir dir;
  const std::string path = dir.File("emerald.gba");
  ASSERT_TRUE(WriteStandardTestImage(path, "BPEE", 0));
  const std::vector<std::uint8_t> original = ReadBytes(path);
  OtherProgramHandle other(path, c.access, c.sharing);
  ASSERT_TRUE(other.IsOpen());

  ImageDocument document;
  const OpenOutcome outcome = document.Open(path);
  EXPECT_EQ(outcome.readable, c.opens);
  if (!c.opens) {
    EXPECT_FALSE(document.IsOpen());
    other.Close();
    EXPECT_NE(document.Open(path).game, nullptr);
    return;
  }
  ASSERT_NE(outcome.game, nullptr);
  const MoveClass edited = Stronger(document);
  EXPECT_EQ(document.SaveMove(kMove, edited, nullptr), c.save);
  if (WroteNothing(c.save)) {
    EXPECT_EQ(ReadBytes(path), original);
  }

  // Once the other program lets go, the same save goes through.
  other.Close();
  EXPECT_EQ(document.SaveMove(kMove, edited, nullptr), WriteOutcome::Written);
  EXPECT_EQ(document.Moves()[kMove].power, edited.power);
}

INSTANTIATE_TEST_SUITE_P(
    Handles, DocumentSharingTest,
    ::testing::Values(SharingCase{"ReaderSharingEverything", GENERIC_READ, kShareAll, true,
                                  WriteOutcome::Written},
                      SharingCase{"ReaderRefusingWriters", GENERIC_READ, FILE_SHARE_READ, true,
                                  WriteOutcome::NotWritable},
                      SharingCase{"WriterSharingEverything", GENERIC_READ | GENERIC_WRITE,
                                  kShareAll, true, WriteOutcome::NotWritable},
                      SharingCase{"WriterSharingReading", GENERIC_WRITE, FILE_SHARE_READ, true,
                                  WriteOutcome::NotWritable},
                      SharingCase{"ExclusiveReader", GENERIC_READ, 0, false,
                                  WriteOutcome::NotWritable},
                      SharingCase{"ExclusiveWriter", GENERIC_READ | GENERIC_WRITE, 0, false,
                                  WriteOutcome::NotWritable}),
    [](const ::testing::TestParamInfo<SharingCase>& info) { return info.param.what; });

TEST(DocumentSharingTest, OtherProgramsMayWriteAndRenameWhileBrastelShowsTheImage) {
  TempDir dir;
  const std::string path = dir.File("emerald.gba");
  ASSERT_TRUE(WriteStandardTestImage(path, "BPEE", 0));
  ImageDocument document;
  ASSERT_NE(document.Open(path).game, nullptr);

  // Brastel's own handle shares everything: it stops no other program...
  OtherProgramHandle writer(path, GENERIC_READ | GENERIC_WRITE, kShareAll);
  EXPECT_TRUE(writer.IsOpen());
  // ...and the save that would interleave with that program's writes is refused.
  EXPECT_EQ(document.SaveMove(kMove, Stronger(document), nullptr), WriteOutcome::NotWritable);
  writer.Close();

  const std::string renamed = dir.File("renamed.gba");
  ASSERT_TRUE(::MoveFileW(FilePath(path).c_str(), FilePath(renamed).c_str()));
  // The path names no file now: nothing is written anywhere.
  EXPECT_EQ(document.SaveMove(kMove, Stronger(document), nullptr), WriteOutcome::NotWritable);
  ASSERT_TRUE(::MoveFileW(FilePath(renamed).c_str(), FilePath(path).c_str()));
  EXPECT_EQ(document.SaveMove(kMove, Stronger(document), nullptr), WriteOutcome::Written);
}

}  // namespace
}  // namespace brastel
