// Replacing a whole file on every system: the file holds its old bytes or all the new ones,
// and nothing is left beside it, whether the replacement worked or not.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TempFile.h"
#include "image/FileReplacement.h"

namespace brastel {
namespace {

namespace fs = std::filesystem;
using testing::NamesIn;
using testing::ReadBytes;
using testing::ReadOnlyFile;
using testing::TempDir;
using testing::WriteBytes;
using Bytes = std::vector<std::uint8_t>;

// Turns bytes into a string so that a failed comparison prints as readable text.
std::string Text(const Bytes& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// One replacement: what stood at the path before, and what must stand there after.
struct ReplaceCase {
  const char* what;
  const char* name;
  std::optional<std::string> old;  // nothing: no file there yet
  std::string replacement;
};

// GoogleTest finds this by its name and argument type and prints the description for a case, not
// the contents, which may run to 70000 characters.
void PrintTo(const ReplaceCase& c, std::ostream* os) {
  *os << c.what;
}

class FileReplacementTest : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(FileReplacementTest, TheFileHoldsExactlyTheNewBytesAndNothingIsLeftBeside) {
  const ReplaceCase& c = GetParam();
  TempDir dir;
  const std::string path = dir.File(c.name);
  if (c.old) WriteBytes(path, Bytes(c.old->begin(), c.old->end()));
  ASSERT_TRUE(ReplaceFileWith(path, c.replacement));
  EXPECT_EQ(Text(ReadBytes(path)), c.replacement);
  // The whole listing is compared, so a temporary file left behind fails the test, as does a name
  // altered on its way to the disk.
  EXPECT_EQ(NamesIn(dir.Path()), std::vector<std::string>{c.name});
}

// The long and short pairs run both ways: a short text over 70000 old bytes would show a leftover
// tail, and the reverse a cut write. An empty replacement must still leave a file, of size 0.
INSTANTIATE_TEST_SUITE_P(
    OldAndNew, FileReplacementTest,
    ::testing::Values(
        ReplaceCase{"a new file", "moves.csv", std::nullopt, "index,power\r\n33,40\r\n"},
        ReplaceCase{"a longer old file", "moves.csv", std::string(70000, 'x'), "short"},
        ReplaceCase{"a shorter old file", "moves.csv", "short", std::string(70000, 'y')},
        ReplaceCase{"nothing to write", "moves.csv", "old", ""},
        ReplaceCase{"a name in French", "Pok\xC3\xA9mon \xC3\x89meraude.csv", "old", "new"}));

TEST(FileReplacementFailureTest, AFolderInTheWayOfTheRenameIsLeftAsItWas) {
  TempDir dir;
  const std::string path = dir.File("moves.csv");
  fs::create_directory(FilePath(path));
  // A file inside shows that the folder keeps its contents, not just its name.
  WriteBytes(dir.File("moves.csv/inside.txt"), {'k', 'e', 'p', 't'});
  EXPECT_FALSE(ReplaceFileWith(path, "index\r\n"));
  EXPECT_TRUE(fs::is_directory(FilePath(path)));
  EXPECT_EQ(ReadBytes(dir.File("moves.csv/inside.txt")), (Bytes{'k', 'e', 'p', 't'}));
  EXPECT_EQ(NamesIn(dir.Path()), std::vector<std::string>{"moves.csv"});
}

TEST(FileReplacementFailureTest, AReadOnlyFileIsNotReplaced) {
  TempDir dir;
  const std::string path = dir.File("moves.csv");
  WriteBytes(path, {'o', 'l', 'd'});
  const ReadOnlyFile readOnly(path);
  // Where the account may write regardless of the read-only mark, the refusal cannot be brought
  // about.
  if (!readOnly.Refused()) GTEST_SKIP() << "this user may write to read-only files";
  EXPECT_FALSE(ReplaceFileWith(path, "new"));
  EXPECT_EQ(ReadBytes(path), (Bytes{'o', 'l', 'd'}));
  EXPECT_EQ(NamesIn(dir.Path()), std::vector<std::string>{"moves.csv"});
}

TEST(FileReplacementFailureTest, AFolderThatDoesNotExistTakesNothing) {
  TempDir dir;
  // The missing folder is not created on the way, so the directory stays empty.
  EXPECT_FALSE(ReplaceFileWith(dir.File("no-such-folder/moves.csv"), "new"));
  EXPECT_TRUE(NamesIn(dir.Path()).empty());
}

}  // namespace
}  // namespace brastel
