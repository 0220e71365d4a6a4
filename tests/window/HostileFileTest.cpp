// Files a user may open by mistake, and files another program changes while Brastel has them
// open: a clear message or the unsupported-image path, never a crash or a hang, and no save
// that grows a file.

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <chrono>
#include <filesystem>
#include <functional>
#include <system_error>
#include <thread>

#include "../image/TempFile.h"
#include "WindowTestSupport.h"
#include "image/FilePath.h"
#include "image/ImageLayout.h"
#include "testing/OtherProgramFiles.h"
#include "testing/StandardTestImage.h"
#include "text/TextUtilities.h"
#include "vocabulary/InterfaceText.h"

namespace brastel::testing {
namespace {

namespace fs = std::filesystem;

const std::string& Text(TextId id) {
  return InterfaceText(id, InterfaceLanguage::English);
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
  // A file that is there but holds no supported header is an unsupported image; anything else
  // "cannot be read as an image".
  bool aFile = false;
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
  const std::string said = GetParam().aFile
                               ? Text(TextId::UnsupportedImage)
                               : InterfaceText(TextId::NotAnImageFile, InterfaceLanguage::English,
                                               {fs::path(path).filename().string()});
  EXPECT_EQ(session.TakeMessages(), std::vector<std::string>{said});
  ExpectNoImageOpen(session.Main());
  EXPECT_FALSE(session.Rom().RomIn.IsOpen());
  // Whatever is clicked now has nothing to write to.
  session.Main().Save1->UserClick();
  session.Main().Uppercase1->UserClick();
  EXPECT_TRUE(session.TakeMessages().empty());
}

const UnreadableCase kUnreadableCases[] = {
    UnreadableCase{"Directory",
                   [](const TempDir& dir) {
                     fs::create_directory(dir.File("folder.gba"));
                     return dir.File("folder.gba");
                   }},
    UnreadableCase{"Missing", [](const TempDir& dir) { return dir.File("missing.gba"); }},
#ifndef _WIN32
    // Windows makes links only for those given the right, and MinGW's library makes none.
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
#endif
    UnreadableCase{"BelowARegularFile",
                   [](const TempDir& dir) {
                     WriteBytes(dir.File("plain"), Bytes(16, 0));
                     return dir.File("plain") + "/image.gba";
                   }},
    UnreadableCase{"Empty",
                   [](const TempDir& dir) {
                     WriteBytes(dir.File("empty.gba"), {});
                     return dir.File("empty.gba");
                   },
                   true},
    UnreadableCase{"HeaderCutShort",
                   [](const TempDir& dir) {
                     Bytes bytes = MakeStandardTestImage("BPEE", 0);
                     bytes.resize(kCodeOffset + 2);
                     WriteBytes(dir.File("short.gba"), bytes);
                     return dir.File("short.gba");
                   },
                   true},
#ifdef _WIN32
    // A device has a name in every folder on Windows.
    UnreadableCase{"Device", [](const TempDir& dir) { return dir.File("NUL"); }},
#else
    UnreadableCase{"Fifo",
                   [](const TempDir& dir) {
                     // No program ever writes into it: opening must not wait for one.
                     EXPECT_EQ(::mkfifo(dir.File("pipe.gba").c_str(), 0600), 0);
                     return dir.File("pipe.gba");
                   }},
    UnreadableCase{"CharacterDevice", [](const TempDir&) { return std::string("/dev/zero"); }},
#endif
};

INSTANTIATE_TEST_SUITE_P(Paths, UnreadableFileTest, ::testing::ValuesIn(kUnreadableCases),
                         [](const ::testing::TestParamInfo<UnreadableCase>& info) {
                           return info.param.name;
                         });

// A header and nothing more: the game is known but every table lies past the end, so the image
// is shown read-only as one cut short, and nothing can write to it.
TEST(HostileFileTest, AnImageWithOnlyAHeaderOpensReadOnly) {
  TempDir dir;
  const std::string path = dir.File("header.gba");
  Bytes bytes = MakeStandardTestImage("BPEE", 0);
  bytes.resize(0x100);
  WriteBytes(path, bytes);
  Session session;
  session.Open(path);
  ASSERT_EQ(session.Main().MoveListBox->ItemCount(), kMoveCount);
  const std::vector<std::string> messages = session.TakeMessages();
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.front(),
            "The file ends at 0x100, before the game's tables: it may be cut short.");
  // Past the end everything reads as 0xFF: the names are empty, the description has no room.
  EXPECT_EQ(session.Main().NameEdit->Text(), "");
  EXPECT_EQ(session.Rom().Moves[0].room, -1);

  for (forms::MenuItem* item : {session.Main().Save1, session.Main().Macros1,
                                session.Main().ImportMoves1, session.Main().Undo1}) {
    EXPECT_FALSE(item->Enabled()) << item->Name();
  }
  EXPECT_FALSE(session.Main().DescPointerRepointButton->Enabled());
  session.Main().NameEdit->UserType("GROWS");
  session.Main().UserShortcut("Ctrl+S");
  EXPECT_EQ(ReadBytes(path), bytes);
}

struct ChangeCase {
  const char* name;
  // What another program does to the image at path between opening and saving.
  std::function<void(const TempDir& dir, const std::string& path)> change;
  // What each of the three writes (save, repoint, macro) tells the user.
  TextId told;
};

std::ostream& operator<<(std::ostream& out, const ChangeCase& c) {
  return out << c.name;
}

class ChangedUnderTheEditorTest : public ::testing::TestWithParam<ChangeCase> {};

// Whatever happened to the file, no write lands in it: the bytes another program left are
// the bytes that stay, and the editor keeps showing the user's edits.
TEST_P(ChangedUnderTheEditorTest, NoWriteLandsInAFileThatIsNoLongerTheOneOpened) {
  constexpr int kRow = 100;
  TempDir dir;
  const std::string path = dir.File("image.gba");
  ASSERT_TRUE(WriteStandardTestImage(path, "BPEE", 0));
  Session session;
  session.Open(path);
  ASSERT_EQ(session.Main().MoveListBox->ItemCount(), kMoveCount);
  session.Main().MoveListBox->UserSelect(kRow);
  session.Main().NameEdit->UserType("X");
  session.Main().PowerEdit->UserClear();
  session.Main().PowerEdit->UserType("99");
  const ShownMove edited = Capture(session.Main());

  GetParam().change(dir, path);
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
  EXPECT_EQ(std::erase(messages, Text(TextId::ChangeCaseQuestion)), 1u);
  EXPECT_EQ(messages, std::vector<std::string>(3, Text(GetParam().told)));
  EXPECT_EQ(fs::exists(path), existed);
  EXPECT_EQ(fs::is_regular_file(path), regular);
  if (regular) {
    EXPECT_TRUE(ReadBytes(path) == left) << "a write landed";
  }
  EXPECT_EQ(Describe(Capture(session.Main())), Describe(edited));
}

const TableOffsets& EmeraldTables() {
  return FindSupportedGame("BPEE", 0)->offsets;
}

void TruncateTo(const std::string& path, std::int64_t size) {
  std::error_code error;
  fs::resize_file(FilePath(path), static_cast<std::uintmax_t>(size), error);
  ASSERT_FALSE(error) << error.message();
}

// Another program's write can fall within the clock tick of the one before it, which leaves
// the modification time as it was; a real user's edits are seconds apart.
void AfterATick() {
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangedUnderTheEditorTest,
    ::testing::Values(
        ChangeCase{"Removed",
                   [](const TempDir&, const std::string& path) {
                     std::error_code error;
                     RemoveNow(FilePath(path), error);
                     ASSERT_FALSE(error) << error.message();
                   },
                   TextId::CouldNotSave},
        ChangeCase{"ReplacedByAFolder",
                   [](const TempDir&, const std::string& path) {
                     std::error_code error;
                     RemoveNow(FilePath(path), error);
                     ASSERT_FALSE(error) << error.message();
                     fs::create_directory(FilePath(path));
                   },
                   TextId::CouldNotSave},
        ChangeCase{"TruncatedToNothing",
                   [](const TempDir&, const std::string& path) { TruncateTo(path, 0); },
                   TextId::FileChangedOnDisk},
        // Cut inside the names, before move 100: the size tells the file changed.
        ChangeCase{"CutInsideTheNames",
                   [](const TempDir&, const std::string& path) {
                     TruncateTo(path, EmeraldTables().NamesOffset + kNameSlotSize * 50);
                   },
                   TextId::FileChangedOnDisk},
        ChangeCase{"CutBeforeTheDescriptions",
                   [](const TempDir&, const std::string& path) {
                     TruncateTo(path, kStandardDescriptionsStart);
                   },
                   TextId::FileChangedOnDisk},
        // Same game, same size, same bytes, but another file: rebuilt and renamed into place.
        ChangeCase{"RebuiltAndRenamedOnto",
                   [](const TempDir& dir, const std::string& path) {
                     const std::string other = dir.File("rebuilt.gba");
                     ASSERT_TRUE(WriteStandardTestImage(other, "BPEE", 0));
                     std::error_code error;
                     RenameOnto(FilePath(other), FilePath(path), error);
                     ASSERT_FALSE(error) << error.message();
                   },
                   TextId::FileChangedOnDisk},
        // Another game copied over it in place: same file, same size.
        ChangeCase{"AnotherGameCopiedOver",
                   [](const TempDir& dir, const std::string& path) {
                     const std::string other = dir.File("firered.gba");
                     ASSERT_TRUE(WriteStandardTestImage(other, "BPRE", 0));
                     WriteBytes(path, ReadBytes(other));
                   },
                   TextId::FileChangedOnDisk},
        // One byte changed in place by another program: same file, same size, same game.
        ChangeCase{"EditedInPlace",
                   [](const TempDir&, const std::string& path) {
                     AfterATick();
                     Poke(path, EmeraldTables().DataOffset + kBattleRecordSize * 5 + 1, {0x42});
                   },
                   TextId::FileChangedOnDisk},
        ChangeCase{"HeaderRewritten",
                   [](const TempDir&, const std::string& path) {
                     AfterATick();
                     Poke(path, kCodeOffset, {'B', 'P', 'R', 'E'});
                   },
                   TextId::FileChangedOnDisk}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return info.param.name; });

// The path was a symbolic link to the image opened; it now leads to another image.
TEST(ChangedUnderTheEditor, ARetargetedLinkIsNotWrittenThrough) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows makes links only for those given the right, and MinGW makes none";
#endif
  TempDir dir;
  const std::string first = dir.File("first.gba");
  const std::string second = dir.File("second.gba");
  const std::string link = dir.File("current.gba");
  ASSERT_TRUE(WriteStandardTestImage(first, "BPEE", 0));
  ASSERT_TRUE(WriteStandardTestImage(second, "BPEE", 0));
  fs::create_symlink(first, link);
  Session session;
  session.Open(link);
  session.Main().MoveListBox->UserSelect(3);
  session.Main().PowerEdit->UserClear();
  session.Main().PowerEdit->UserType("50");
  fs::remove(link);
  fs::create_symlink(second, link);
  const Bytes firstBefore = ReadBytes(first);
  const Bytes secondBefore = ReadBytes(second);
  session.Main().Save1->UserClick();
  EXPECT_EQ(session.TakeMessages(), std::vector<std::string>{Text(TextId::FileChangedOnDisk)});
  EXPECT_TRUE(ReadBytes(first) == firstBefore);
  EXPECT_TRUE(ReadBytes(second) == secondBefore);
}

// Brastel's own writes are not another program's: saving twice, and saving after a macro,
// both land.
TEST(ChangedUnderTheEditor, OwnWritesKeepTheFileTheOneOpened) {
  TempDir dir;
  const std::string path = dir.File("image.gba");
  ASSERT_TRUE(WriteStandardTestImage(path, "BPEE", 0));
  Session session;
  session.Open(path);
  session.Main().MoveListBox->UserSelect(7);
  for (const char* power : {"10", "20"}) {
    session.Main().PowerEdit->UserClear();
    session.Main().PowerEdit->UserType(power);
    session.Main().Save1->UserClick();
  }
  session.port.answers.push_back(forms::MessageAnswer::Yes);
  session.Main().Lowercase1->UserClick();
  session.Main().PowerEdit->UserClear();
  session.Main().PowerEdit->UserType("30");
  session.Main().Save1->UserClick();
  EXPECT_EQ(session.TakeMessages(), std::vector<std::string>{Text(TextId::ChangeCaseQuestion)});
  const Bytes after = ReadBytes(path);
  EXPECT_EQ(after[EmeraldTables().DataOffset + kBattleRecordSize * 7 + 1], 30);
  EXPECT_EQ(after[EmeraldTables().NamesOffset + kNameSlotSize * 7],
            0xE1);  // 'm' of the lower-case name
}

constexpr std::uint32_t kMove = 4;

// Where the power of kMove lies in an image open in session.
std::uint32_t PowerOffset(Session& session) {
  return session.editor->state.Document.Offsets().DataOffset + kBattleRecordSize * kMove + 1;
}

// A link at the backup's name, here to the image itself: the backup would rename a copy over
// the image's path and the save would go into the old, unlinked file. Save asks instead, and
// when told to go on writes the image and leaves the link as it is.
TEST(BackupNameTest, ALinkAtTheBackupsNameIsNotFollowedAndSaveAsksFirst) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows makes links only for those given the right, and MinGW makes none";
#endif
  TempDir dir;
  const std::string path = dir.File("rom.gba");
  ASSERT_TRUE(WriteStandardTestImage(path, "BPEE", 0));
  fs::create_symlink(FilePath(path), FilePath(path + ".bak"));
  Session session;
  session.Main().KeepBackup1->UserClick();
  ASSERT_TRUE(session.Main().KeepBackup1->Checked());
  session.Open(path);
  session.Main().MoveListBox->UserSelect(kMove);
  session.Main().PowerEdit->UserClear();
  session.Main().PowerEdit->UserType("40");
  const std::string question =
      "A backup of rom.gba could not be made: rom.gba.bak is not a regular file. Save anyway?";
  session.port.answers.push_back(forms::MessageAnswer::No);
  session.Main().Save1->UserClick();
  EXPECT_EQ(session.TakeMessages(), std::vector<std::string>{question});
  EXPECT_EQ(ReadBytes(path), MakeStandardTestImage("BPEE", 0));

  session.port.answers.push_back(forms::MessageAnswer::Yes);
  session.Main().Save1->UserClick();
  EXPECT_EQ(session.TakeMessages(), std::vector<std::string>{question});
  EXPECT_EQ(ReadBytes(path).at(PowerOffset(session)), 40);
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(FilePath(path + ".bak"))));
}

// Options > Backups to Keep: one generation keeps no NAME.1.bak; the number is remembered.
TEST(BackupNameTest, TheGenerationsKeptAreTheOnesChosenInTheOptions) {
  TempDir dir;
  const std::string path = dir.File("rom.gba");
  ASSERT_TRUE(WriteStandardTestImage(path, "BPEE", 0));
  Session session;
  TMainForm& form = session.Main();
  form.KeepBackup1->UserClick();
  forms::MenuItem* one = form.KeepBackupsItems.front().first;
  forms::MenuItem* three = form.KeepBackupsItems[2].first;
  EXPECT_TRUE(three->Checked());
  EXPECT_EQ(three->Name(), "KeepBackups3");
  const auto saveInANewSession = [&](const char* power) {
    session.Open(path);
    form.MoveListBox->UserSelect(kMove);
    form.PowerEdit->UserClear();
    form.PowerEdit->UserType(power);
    form.Save1->UserClick();
    EXPECT_TRUE(session.TakeMessages().empty());
  };
  saveInANewSession("41");
  saveInANewSession("42");
  EXPECT_TRUE(fs::exists(FilePath(path + ".1.bak")));
  one->UserClick();
  EXPECT_TRUE(one->Checked());
  EXPECT_FALSE(three->Checked());
  EXPECT_EQ(session.editor->application.Settings().ReadNumber("BackupGenerations", 0), 1);
  fs::remove(FilePath(path + ".1.bak"));
  saveInANewSession("43");
  EXPECT_FALSE(fs::exists(FilePath(path + ".1.bak")));
  EXPECT_TRUE(fs::exists(FilePath(path + ".orig.bak")));
  EXPECT_EQ(ReadBytes(path + ".bak").at(PowerOffset(session)), 42);
}

// Where an operation runs out of memory, the exception reaches the application's display: it
// says so in the user's language, not as "std::bad_alloc".
TEST(OutOfMemoryTest, TheMessageNamesItInTheUsersLanguage) {
  Session session;
  session.editor->application.ShowException(std::bad_alloc());
  session.Main().Francais1->UserClick();
  session.editor->application.ShowException(std::bad_alloc());
  EXPECT_EQ(
      session.TakeMessages(),
      (std::vector<std::string>{InterfaceText(TextId::OutOfMemory, InterfaceLanguage::English),
                                InterfaceText(TextId::OutOfMemory, InterfaceLanguage::French)}));
  EXPECT_EQ(InterfaceText(TextId::OutOfMemory, InterfaceLanguage::English)
                .rfind("Not enough memory to ", 0),
            0u);
}

}  // namespace
}  // namespace brastel::testing
