// File names in the window, whatever script they are in and whatever code page the system
// uses for narrow strings: a path is UTF-8 inside Brastel on Windows, and only the window's
// own Windows-1252 texts are anything else.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../image/TempFile.h"
#include "WindowTestSupport.h"
#include "image/FilePath.h"
#include "testing/StandardTestImage.h"
#include "window/MainForm.h"
#include "window/ShownText.h"

namespace brastel::testing {
namespace {

TEST(PathsInAnyScriptTest, AFileIsNamedAndKnownByItsExtensionInAnyScript) {
  struct Case {
    std::string path;
    std::string shown;
  };
  for (const Case& c : {
           Case{"/jeux/Pok\xC3\xA9mon \xC3\x89meraude.gba", "Pok\xE9mon \xC9meraude.gba"},
           // ブラステル/ポケモン.gba: letters outside Windows-1252 show as '?'.
           Case{"/\xE3\x83\x96\xE3\x83\xA9\xE3\x82\xB9\xE3\x83\x86\xE3\x83\xAB/"
                "\xE3\x83\x9D\xE3\x82\xB1\xE3\x83\xA2\xE3\x83\xB3.GBA",
                "????.GBA"},
       }) {
    EXPECT_EQ(ShownFileName(c.path), c.shown) << c.path;
    EXPECT_TRUE(IsImageFileName(c.path)) << c.path;
  }
  EXPECT_FALSE(IsImageFileName("/\xE3\x83\x96/\xE3\x83\x9D.gba.txt"));
}

TEST(PathsInAnyScriptTest, TheNextOpeningStartsInTheFolderOfTheImageOpened) {
  TempDir dir;
  const std::string folder = dir.File("Jeux Pok\xC3\xA9mon \xE3\x83\x96");
  std::filesystem::create_directory(FilePath(folder));
  const std::string path = folder + "/rom.gba";
  ASSERT_TRUE(WriteStandardTestImage(path, "BPEE", 0));
  Session session;
  session.Open(path);
  ASSERT_EQ(session.Main().MoveListBox->ItemCount(), kMoveCount);
  EXPECT_EQ(session.Main().OpenDialog1.initialDir, folder);
}

}  // namespace
}  // namespace brastel::testing
