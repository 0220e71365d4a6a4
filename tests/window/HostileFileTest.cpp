// Files a user may open by mistake, and files another program changes while Brastel has them
// open: a clear message or the unsupported-image path, never a crash or a hang, and no save
// that grows a file.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "../image/TempFile.h"
#include "WindowTestSupport.h"
#include "image/ImageLayout.h"
#include "image/StandardTestImage.h"
#include "text/TextUtilities.h"
#include "vocabulary/InterfaceText.h"

namespace brastel::testing {
namespace {

namespace fs = std::filesystem;

const std::string& Text(TextId id) {
  return InterfaceText(id, kEnglish);
}

void ExpectNoImageOpen(TMainForm& form) {
  EXPECT_EQ(form.MoveListBox->ItemCount(), 0);
  EXPECT_FALSE(form.Save1->Enabled());
  EXPECT_FALSE(form.Close1->Enabled());
  EXPECT_FALSE(form.Macros1->Enabled());
  EXPECT_FALSE(form.NameEdit->Enabled());
}

struct UnreadableCase {
  const char* name;
  // Makes the thing to open under dir and returns its path.
  std::function<std::string(const TempDir& dir)> make;
};

std::ostream& operator<<(std::ostream& out, const UnreadableCase& c) {
  return out << c.name;
}

class UnreadableFileTest : public ::testing::TestWithParam<UnreadableCase> {};

TEST_P(UnreadableFileTest, OpeningTakesTheUnsupportedImagePathAndLeavesNoImageOpen) {
  TempDir dir;
  const std::string path = GetParam().make(dir);
  Session session;
  // An image open before: a failed opening must not leave its tables on show.
  const std::string good = dir.File("good.gba");
  ASSERT_TRUE(WriteStandardTestImage(good, "BPEE", 0));
  session.Open(good);
  ASSERT_EQ(session.Main().MoveListBox->ItemCount(), kMoveCount);

  session.Open(path);
  EXPECT_EQ(session.TakeMessages(), std::vector<std::string>{Text(TextId::UnsupportedImage)});
  ExpectNoImageOpen(session.Main());
  EXPECT_FALSE(session.Rom().RomIn.IsOpen());
  // Whatever is clicked now has nothing to write to.
  session.Main().Save1->UserClick();
  session.Main().Uppercase1->UserClick();
  EXPECT_TRUE(session.TakeMessages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Paths, UnreadableFileTest,
    ::testing::Values(
        UnreadableCase{"Directory",
                       [](const TempDir& dir) {
                         fs::create_directory(dir.File("folder.gba"));
                         return dir.File("folder.gba");
                       }},
        UnreadableCase{"Missing", [](const TempDir& dir) { return dir.File("missing.gba"); }},
        UnreadableCase{"DanglingLink",
                       [](const TempDir& dir) {
                         fs::create_symlink(dir.File("nowhere.gba"), dir.File("link.gba"));
                         return dir.File("link.gba");
                       }},
        UnreadableCase{"LinkLoop",
                       [](const TempDir& dir) {
                         // Fails to open even for root, unlike a file without read rights.
                         fs::create_symlink(dir.File("b.gba"), dir.File("a.gba"));
                         fs::create_symlink(dir.File("a.gba"), dir.File("b.gba"));
                         return dir.File("a.gba");
                       }},
        UnreadableCase{"BelowARegularFile",
                       [](const TempDir& dir) {
                         WriteBytes(dir.File("plain"), Bytes(16, 0));
                         return dir.File("plain") + "/image.gba";
                       }},
        UnreadableCase{"Empty",
                       [](const TempDir& dir) {
                         WriteBytes(dir.File("empty.gba"), {});
                         return dir.File("empty.gba");
                       }},
        UnreadableCase{"HeaderCutShort",
                       [](const TempDir& dir) {
                         Bytes bytes = MakeStandardTestImage("BPEE", 0);
                         bytes.resize(kCodeOffset + 2);
                         WriteBytes(dir.File("short.gba"), bytes);
                         return dir.File("short.gba");
                       }},
        UnreadableCase{"Fifo",
                       [](const TempDir& dir) {
                         // No program ever writes into it: opening must not wait for one.
                         EXPECT_EQ(::mkfifo(dir.File("pipe.gba").c_str(), 0600), 0);
                         return dir.File("pipe.gba");
                       }},
        UnreadableCase{"CharacterDevice", [](const TempDir&) { return std::string("/dev/zero"); }}),
    [](const ::testing::TestParamInfo<UnreadableCase>& info) { return info.param.name; });

// A header and nothing more: the game is known but every table lies past the end.
TEST(HostileFileTest, AnImageWithOnlyAHeaderOpensAndNeverGrowsOnSave) {
  TempDir dir;
  const std::string path = dir.File("header.gba");
  Bytes bytes = MakeStandardTestImage("BPEE", 0);
  bytes.resize(0x100);
  WriteBytes(path, bytes);
  Session session;
  session.Open(path);
  ASSERT_EQ(session.Main().MoveListBox->ItemCount(), kMoveCount);
  session.TakeMessages();
  // Past the end everything reads as 0xFF: the names are empty, the description has no room.
  EXPECT_EQ(session.Main().NameEdit->Text(), "");
  EXPECT_EQ(session.Rom().Moves[0].room, -1);

  session.Main().NameEdit->UserType("GROWS");
  session.Main().Save1->UserClick();
  session.port.answers.push_back(forms::MessageAnswer::Yes);
  session.Main().Uppercase1->UserClick();
  std::vector<std::string> messages = session.TakeMessages();
  EXPECT_EQ(std::erase(messages, Text(TextId::CouldNotSave)), 2u);
  EXPECT_EQ(ReadBytes(path), bytes);
}

struct ChangeCase {
  const char* name;
  // What another program does to the image at path between opening and saving.
  std::function<void(const std::string& path)> change;
  // How many of the three writes (save, repoint, macro) find no place in the file.
  int refused;
  // Whether a fresh opening of the changed file still finds the game.
  bool stillSupported;
};

std::ostream& operator<<(std::ostream& out, const ChangeCase& c) {
  return out << c.name;
}

class ChangedUnderTheEditorTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ChangedUnderTheEditorTest, WritesThatFindNoPlaceAreReportedAndNeverGrowTheFile) {
  constexpr int kRow = 100;
  TempDir dir;
  const std::string path = dir.File("image.gba");
  ASSERT_TRUE(WriteStandardTestImage(path, "BPEE", 0));
  Session session;
  session.Open(path);
  ASSERT_EQ(session.Main().MoveListBox->ItemCount(), kMoveCount);
  session.Main().MoveListBox->UserSelect(kRow);
  session.Main().NameEdit->UserType("X");
  session.Main().DescMemo->UserClear();
  session.Main().DescMemo->UserType("NEW");
  Ranges owned = SaveRanges(session.Rom(), kRow, session.Main().ContestDescComboBox->ItemIndex(),
                            kStandardImageSize);
  for (const Ranges& more : {PointerRanges(session.Rom(), kRow), NameRanges(session.Rom())}) {
    owned.insert(owned.end(), more.begin(), more.end());
  }

  GetParam().change(path);
  const bool existed = fs::exists(path);
  const bool regular = fs::is_regular_file(path);
  const Bytes left = regular ? ReadBytes(path) : Bytes{};

  session.Main().Save1->UserClick();
  session.Main().DescPointerRepointButton->UserClick();
  session.Dialog().DescPointerEdit->UserClear();
  session.Dialog().DescPointerEdit->UserType("700000");
  session.Dialog().OKButton->UserClick();
  if (session.Dialog().Visible()) session.Dialog().CancelButton->UserClick();
  session.port.answers.push_back(forms::MessageAnswer::Yes);
  session.Main().Lowercase1->UserClick();

  std::vector<std::string> messages = session.TakeMessages();
  EXPECT_EQ(std::erase(messages, Text(TextId::CouldNotSave)),
            static_cast<std::size_t>(GetParam().refused));
  EXPECT_EQ(fs::exists(path), existed);
  EXPECT_EQ(fs::is_regular_file(path), regular);
  if (regular) {
    // Whatever landed landed inside the file and inside what the writes own.
    const Bytes now = ReadBytes(path);
    ASSERT_EQ(now.size(), left.size());
    for (const std::int64_t offset : Differences(left, now)) {
      ASSERT_TRUE(Inside(owned, offset)) << "byte 0x" << ToHex(static_cast<std::uint32_t>(offset));
    }
  }
  if (GetParam().stillSupported) {
    // The editor shows what the shortened file holds, as a fresh editor does.
    EXPECT_EQ(Describe(Capture(session.Main())), Describe(ShownAfterReopen(path, kRow)));
  }
}

void TruncateTo(const std::string& path, std::int64_t size) {
  ASSERT_EQ(::truncate(path.c_str(), size), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangedUnderTheEditorTest,
    ::testing::Values(
        ChangeCase{"Removed", [](const std::string& path) { fs::remove(path); }, 3, false},
        ChangeCase{"ReplacedByAFolder",
                   [](const std::string& path) {
                     fs::remove(path);
                     fs::create_directory(path);
                   },
                   3, false},
        ChangeCase{"TruncatedToNothing", [](const std::string& path) { TruncateTo(path, 0); }, 3,
                   false},
        // Emerald's names lie at 0x319789: the cut falls inside them, before move 100.
        ChangeCase{"CutInsideTheNames",
                   [](const std::string& path) { TruncateTo(path, 0x319789 + 13 * 50); }, 3, true},
        // After every table, before the descriptions: only the description finds no place.
        ChangeCase{"CutBeforeTheDescriptions",
                   [](const std::string& path) { TruncateTo(path, kStandardDescriptionsStart); }, 1,
                   true}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return info.param.name; });

}  // namespace
}  // namespace brastel::testing
