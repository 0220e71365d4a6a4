// Table files on disk: import reads a file of at most 16 MiB and refuses a larger one without
// reading it whole; export replaces its file whole, and never the image it reads, whatever
// path names it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "../image/TempFile.h"
#include "document/ImageDocument.h"
#include "document/ImportRefusal.h"
#include "document/TableExport.h"
#include "document/TableFiles.h"
#include "testing/StandardTestImage.h"

namespace brastel {
namespace {

namespace fs = std::filesystem;
using testing::NamesIn;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;
using Bytes = std::vector<std::uint8_t>;

constexpr std::uintmax_t kLimit = kMaxTableFileMiB << 20;

// A table of move 33's power, filled up to size bytes with white space.
Bytes PaddedTable(std::uintmax_t size) {
  const std::string table = R"({"moves": [{"index": 33, "power": 40}]})";
  // Filled first and the table copied over: GCC 12 at -O3 sees the copy of a growing vector
  // run past its end.
  Bytes bytes(static_cast<std::size_t>(size), ' ');
  std::copy(table.begin(), table.end(), bytes.begin());
  return bytes;
}

TEST(ReadTableFileTest, ReadsAFileOfTheLargestSizeAndRefusesOneByteMore) {
  TempDir dir;
  const std::string path = dir.File("moves.csv");
  WriteBytes(path, PaddedTable(kLimit));
  const std::optional<TableReading> largest = ReadTableFile(path);
  ASSERT_TRUE(largest.has_value());
  ASSERT_FALSE(largest->refusal) << RefusalText(*largest->refusal, InterfaceLanguage::English);
  ASSERT_EQ(largest->rows.moves.size(), 1u);
  EXPECT_EQ(largest->rows.moves[0].Cell(MoveColumn::Power), "40");

  WriteBytes(path, PaddedTable(kLimit + 1));
  const std::optional<TableReading> over = ReadTableFile(path);
  ASSERT_TRUE(over.has_value());
  ASSERT_TRUE(over->refusal);
  EXPECT_EQ(over->refusal->rule, ImportRule::TooLarge);
  EXPECT_EQ(over->refusal->place, ImportPlace::File);
  EXPECT_EQ(over->refusal->values, std::vector<std::string>{"16"});
}

TEST(ReadTableFileTest, RefusesAFileOfGigabytesWithoutReadingItWhole) {
  TempDir dir;
  const std::string path = dir.File("video.csv");
  WriteBytes(path, {});
  // Sparse where the system allows it: the test costs no disk, and reading it whole would
  // cost four gigabytes of memory.
  fs::resize_file(FilePath(path), std::uintmax_t{4} << 30);
  const std::optional<TableReading> reading = ReadTableFile(path);
  ASSERT_TRUE(reading.has_value());
  ASSERT_TRUE(reading->refusal);
  EXPECT_EQ(reading->refusal->rule, ImportRule::TooLarge);
}

TEST(ReadTableFileTest, AFileThatCannotBeReadGivesNothing) {
  TempDir dir;
  fs::create_directory(dir.Path() / "folder.csv");
  EXPECT_FALSE(ReadTableFile(dir.File("missing.csv")).has_value());
  EXPECT_FALSE(ReadTableFile(dir.File("folder.csv")).has_value());
}

// A standard Emerald image on disk, open in a document.
class OpenImageOnDisk {
 public:
  OpenImageOnDisk() : path(dir.File("emerald.gba")) {
    if (!WriteStandardTestImage(path, "BPEE", 0)) throw std::runtime_error("cannot write");
    if (document.Open(path).game == nullptr) throw std::runtime_error("does not open");
    bytes = ReadBytes(path);
  }

  std::string Csv() const { return ExportCsv(document.Image()); }

  TempDir dir;
  std::string path;
  ImageDocument document;
  Bytes bytes;
};

TEST(WriteTableFileTest, WritesATableBesideTheImageAndReplacesItWhole) {
  OpenImageOnDisk image;
  const std::string table = image.dir.File("moves.csv");
  WriteBytes(table, Bytes(200000, 'x'));
  ASSERT_EQ(WriteTableFile(table, image.Csv(), image.document), TableWrite::Written);
  const Bytes written = ReadBytes(table);
  EXPECT_EQ(std::string(written.begin(), written.end()), image.Csv());
  EXPECT_EQ(NamesIn(image.dir.Path()), (std::vector<std::string>{"emerald.gba", "moves.csv"}));
}

struct OtherName {
  const char* what;
  std::string (*make)(const OpenImageOnDisk& image);
};

void PrintTo(const OtherName& c, std::ostream* os) {
  *os << c.what;
}

class ExportOntoTheImageTest : public ::testing::TestWithParam<OtherName> {};

TEST_P(ExportOntoTheImageTest, IsRefusedAndLeavesTheImageAsItWas) {
  OpenImageOnDisk image;
  const std::string target = GetParam().make(image);
  const std::vector<std::string> names = NamesIn(image.dir.Path());
  EXPECT_EQ(WriteTableFile(target, image.Csv(), image.document), TableWrite::IsTheImage);
  EXPECT_EQ(ReadBytes(image.path), image.bytes);
  EXPECT_EQ(NamesIn(image.dir.Path()), names);
}

INSTANTIATE_TEST_SUITE_P(
    EveryPath, ExportOntoTheImageTest,
    ::testing::Values(OtherName{"its own path",
                                [](const OpenImageOnDisk& image) { return image.path; }},
                      OtherName{"a path through its folder's parent",
                                [](const OpenImageOnDisk& image) {
                                  const fs::path folder = image.dir.Path();
                                  return PathString(folder / ".." / folder.filename() /
                                                    "emerald.gba");
                                }},
                      OtherName{"a hard link", [](const OpenImageOnDisk& image) {
                                  const std::string link = image.dir.File("link.gba");
                                  fs::create_hard_link(FilePath(image.path), FilePath(link));
                                  return link;
                                }}));

#ifndef _WIN32
TEST(ExportOntoTheImagePosixTest, IsRefusedThroughASymbolicLink) {
  OpenImageOnDisk image;
  const std::string link = image.dir.File("link.csv");
  fs::create_symlink(FilePath(image.path), FilePath(link));
  EXPECT_EQ(WriteTableFile(link, image.Csv(), image.document), TableWrite::IsTheImage);
  EXPECT_EQ(ReadBytes(image.path), image.bytes);
  EXPECT_TRUE(fs::is_symlink(FilePath(link)));
}

TEST(ExportOntoTheImagePosixTest, IsRefusedOntoAFilePutWhereTheImageWas) {
  OpenImageOnDisk image;
  // Another program saves a copy of the image over it: the path the document writes to
  // names another file now, and still the image.
  const std::string copy = image.dir.File("copy.gba");
  WriteBytes(copy, image.bytes);
  fs::rename(FilePath(copy), FilePath(image.path));
  EXPECT_EQ(WriteTableFile(image.path, image.Csv(), image.document), TableWrite::IsTheImage);
  EXPECT_EQ(ReadBytes(image.path), image.bytes);
}

TEST(ExportOntoTheImagePosixTest, IsRefusedOntoTheImageMovedToAnotherName) {
  OpenImageOnDisk image;
  // The file the document reads is still the image, under whatever name it has now.
  const std::string moved = image.dir.File("moved.gba");
  fs::rename(FilePath(image.path), FilePath(moved));
  EXPECT_EQ(WriteTableFile(moved, image.Csv(), image.document), TableWrite::IsTheImage);
  EXPECT_EQ(ReadBytes(moved), image.bytes);
}
#endif

}  // namespace
}  // namespace brastel
