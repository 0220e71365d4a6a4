// The real program's window under the offscreen platform: an image named on the command
// line, an image dropped on the window, the recent list and the options kept with QSettings
// from one run to the next, and the close box asking before edits are dropped.

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QStatusBar>
#include <QUrl>
#include <filesystem>
#include <memory>

#include "QtTestSupport.h"
#include "app/EditorWindow.h"
#include "qt/FilePathText.h"
#include "qt/QtSettings.h"
#include "qt/Windows1252.h"
#include "testing/StandardTestImage.h"
#include "window/ShownText.h"

namespace brastel::testing {
namespace {

const std::string kUnsupported =
    "Sorry, but the file you chose isn't supported by this program yet, or isn't a generation "
    "III Pok\xE9mon rom.";

class EditorWindowTest : public ::testing::Test {
 protected:
  EditorWindowTest() : settingsFile(qt::PathText(folder.File("brastel.ini"))) {
    emerald = folder.File("emerald.gba");
    ruby = folder.File("ruby.gba");
    unsupported = folder.File("unknown.gba");
    EXPECT_TRUE(WriteStandardTestImage(emerald, "BPEE", 0));
    EXPECT_TRUE(WriteStandardTestImage(ruby, "AXVE", 0));
    EXPECT_TRUE(WriteStandardTestImage(unsupported, "ZZZZ", 0));
  }

  // A run of the program: its window on fresh ports, its settings in the test's file.
  void Start() {
    window.reset();
    settings = std::make_unique<qt::QtSettings>(settingsFile);
    window = std::make_unique<qt::EditorWindow>(port, *settings);
    Settle();
  }

  TMainForm& Main() { return window->Editor().MainForm; }
  QWidget* MainWindow() { return window->View().MainView().Window(); }
  QAction* Action(const forms::MenuItem* item) { return window->View().MainView().ActionOf(*item); }
  std::vector<std::string> Messages() {
    std::vector<std::string> texts;
    for (const auto& box : port.shown) texts.push_back(box.text);
    port.shown.clear();
    return texts;
  }

  TempDir folder;
  std::string emerald, ruby, unsupported;
  QString settingsFile;
  WatchingPort port;
  std::unique_ptr<qt::QtSettings> settings;
  std::unique_ptr<qt::EditorWindow> window;
};

// On Windows a name reaches the file calls as UTF-8, never in the ANSI code page, which has
// no Japanese and spells an é otherwise.
TEST_F(EditorWindowTest, AFileNamedAtStartInAnyScriptOpens) {
  for (const std::string name : {"Pok\xC3\xA9mon \xC3\x89meraude.gba",
                                 "\xE3\x83\x9D\xE3\x82\xB1\xE3\x83\xA2\xE3\x83\xB3.gba"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(WriteStandardTestImage(folder.File(name), "BPEE", 0));
    Start();
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(qt::PathText(PathString(folder.Path()))));
    window->OpenAtStart(name);
    QDir::setCurrent(before);
    Settle();
    EXPECT_EQ(MainWindow()->windowTitle(), QStringLiteral("Brastel - BPEE 1.0"));
    EXPECT_EQ(Main().StatusPathLabel->Caption(), ShownPath(folder.File(name)));
    EXPECT_TRUE(Messages().empty());
  }
}

TEST_F(EditorWindowTest, AFileNamedAtStartOpensAsFileOpenWould) {
  Start();
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(qt::PathText(PathString(folder.Path()))));
  window->OpenAtStart("emerald.gba");
  QDir::setCurrent(before);
  Settle();
  EXPECT_EQ(MainWindow()->windowTitle(), QStringLiteral("Brastel - BPEE 1.0"));
  EXPECT_EQ(Main().NameEdit->Text(), "MOVE1");
  // Kept whole, so that the recent list finds it from any folder; shown in the status bar
  // under the window's fields.
  EXPECT_EQ(Main().StatusPathLabel->Caption(), emerald);
  auto* path = qobject_cast<QLabel*>(window->View().MainView().WidgetOf(*Main().StatusPathLabel));
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(path->text(), qt::PathText(emerald));
  EXPECT_TRUE(path->isVisible());
  auto* bar = qobject_cast<QStatusBar*>(path->parentWidget());
  ASSERT_NE(bar, nullptr);
  const QWidget* fields = window->View().MainView().WidgetOf(*Main().MoveListBox);
  EXPECT_GE(bar->mapTo(MainWindow(), QPoint(0, 0)).y(),
            fields->mapTo(MainWindow(), QPoint(0, fields->height())).y());
  EXPECT_TRUE(Messages().empty());

  // What File > Open says of an image it cannot take, and of a file that is not there.
  window->OpenAtStart(unsupported);
  EXPECT_EQ(Messages(), std::vector<std::string>{kUnsupported});
  EXPECT_EQ(MainWindow()->windowTitle(), QStringLiteral("Brastel - ZZZZ 1.0"));
  window->OpenAtStart(folder.File("missing.gba"));
  port.files.push_back(folder.File("missing.gba"));
  Action(Main().Open1)->trigger();
  Settle();
  const std::string missing = "missing.gba cannot be read as an image.";
  EXPECT_EQ(Messages(), (std::vector<std::string>{missing, missing}));
}

// Sends what the desktop sends when a drag of these files enters widget and is dropped on it.
// File managers offer the names as text too, which a text field would take.
bool Drop(QWidget* widget, const QList<QUrl>& urls) {
  QMimeData data;
  data.setUrls(urls);
  QStringList names;
  for (const QUrl& url : urls) names.append(url.toString());
  data.setText(names.join(u'\n'));
  const QPoint at = widget->rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &enter);
  if (!enter.isAccepted()) return false;
  QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &drop);
  Settle();
  return drop.isAccepted();
}

QUrl FileUrl(const std::string& path) {
  return QUrl::fromLocalFile(qt::PathText(path));
}

TEST_F(EditorWindowTest, AnImageDroppedOnTheWindowOpens) {
  Start();
  const std::string upper = folder.File("SAPPHIRE.GBA");
  std::filesystem::copy_file(ruby, upper);
  const std::string text = folder.File("notes.txt");
  std::filesystem::copy_file(ruby, text);

  // On the window itself, and on a field, which would otherwise take the drop as text.
  EXPECT_TRUE(Drop(MainWindow(), {FileUrl(emerald)}));
  EXPECT_EQ(MainWindow()->windowTitle(), QStringLiteral("Brastel - BPEE 1.0"));
  auto* name = qobject_cast<QLineEdit*>(window->View().MainView().WidgetOf(*Main().NameEdit));
  EXPECT_TRUE(Drop(name, {FileUrl(text), FileUrl(upper)}));
  EXPECT_EQ(MainWindow()->windowTitle(), QStringLiteral("Brastel - AXVE 1.0"));
  EXPECT_EQ(name->text(), QStringLiteral("MOVE1"));
  EXPECT_EQ(Main().StatusPathLabel->Caption(), upper);

  // A file that is no image, or nothing but text, is not taken.
  EXPECT_FALSE(Drop(MainWindow(), {FileUrl(text)}));
  EXPECT_FALSE(Drop(MainWindow(), {QUrl(QStringLiteral("https://example.org/rom.gba"))}));
  EXPECT_EQ(Main().StatusPathLabel->Caption(), upper);
  // An unsupported one is, and says what File > Open says.
  EXPECT_TRUE(Drop(MainWindow(), {FileUrl(unsupported)}));
  EXPECT_EQ(Messages(), std::vector<std::string>{kUnsupported});

  // Nothing is taken while the pointer dialog is up.
  EXPECT_TRUE(Drop(MainWindow(), {FileUrl(emerald)}));
  Main().DescPointerRepointButton->UserClick();
  Settle();
  ASSERT_TRUE(window->Editor().DescPointerForm.Visible());
  EXPECT_FALSE(Drop(MainWindow(), {FileUrl(ruby)}));
  EXPECT_EQ(MainWindow()->windowTitle(), QStringLiteral("Brastel - BPEE 1.0"));
}

TEST_F(EditorWindowTest, TheRecentListAndTheOptionAreKeptFromOneRunToTheNext) {
  Start();
  EXPECT_FALSE(Action(Main().OpenRecent1)->isEnabled());
  EXPECT_FALSE(Action(Main().AskBeforeDropping1)->isChecked());
  window->OpenAtStart(ruby);
  window->OpenAtStart(emerald);
  Action(Main().AskBeforeDropping1)->trigger();
  Settle();
  EXPECT_TRUE(Main().AskBeforeDropping1->Checked());

  Start();
  EXPECT_TRUE(Action(Main().AskBeforeDropping1)->isChecked());
  QAction* first = Action(Main().RecentFiles[0]);
  QAction* second = Action(Main().RecentFiles[1]);
  EXPECT_TRUE(Action(Main().OpenRecent1)->isEnabled());
  EXPECT_EQ(first->text(), QStringLiteral("&1 ") + qt::PathText(emerald));
  EXPECT_EQ(second->text(), QStringLiteral("&2 ") + qt::PathText(ruby));
  EXPECT_FALSE(Action(Main().RecentFiles[2])->isVisible());
  // The open dialog starts where the last image was opened.
  port.files.push_back(std::nullopt);
  Action(Main().Open1)->trigger();
  Settle();
  ASSERT_EQ(port.fileDialogs.size(), 1u);
  EXPECT_EQ(port.fileDialogs[0].initialDirectory, PathString(folder.Path()));

  second->trigger();
  Settle();
  EXPECT_EQ(MainWindow()->windowTitle(), QStringLiteral("Brastel - AXVE 1.0"));
  EXPECT_EQ(first->text(), QStringLiteral("&1 ") + qt::PathText(ruby));

  // A file that has gone is dropped from the list, with a word, for this run and the next.
  std::filesystem::remove(emerald);
  second->trigger();
  Settle();
  EXPECT_EQ(Messages(), std::vector<std::string>{"The file " + emerald +
                                                 " no longer exists. It has been removed from "
                                                 "the list of recent files."});
  EXPECT_EQ(MainWindow()->windowTitle(), QStringLiteral("Brastel - AXVE 1.0"));
  EXPECT_FALSE(second->isVisible());
  Start();
  EXPECT_TRUE(Action(Main().RecentFiles[0])->isVisible());
  EXPECT_FALSE(Action(Main().RecentFiles[1])->isVisible());

  Action(Main().ClearRecent1)->trigger();
  Settle();
  EXPECT_FALSE(Action(Main().OpenRecent1)->isEnabled());
  Start();
  EXPECT_FALSE(Action(Main().OpenRecent1)->isEnabled());
  EXPECT_FALSE(Action(Main().RecentFiles[0])->isVisible());
}

TEST_F(EditorWindowTest, TheCloseBoxAsksBeforeDroppingEditsWhenTheOptionIsOn) {
  Start();
  window->OpenAtStart(emerald);
  Action(Main().AskBeforeDropping1)->trigger();
  window->Editor().application.UserEvent([this] { Main().PowerEdit->UserType("7"); });
  Settle();
  ASSERT_TRUE(Main().HasUnsavedEdits());

  port.answers.push_back(forms::MessageAnswer::Cancel);
  MainWindow()->close();
  Settle();
  EXPECT_EQ(Messages(), std::vector<std::string>{"Save the changes to MOVE1?"});
  EXPECT_TRUE(MainWindow()->isVisible());
  EXPECT_TRUE(Main().Visible());
  EXPECT_FALSE(window->Editor().application.Terminated());

  port.answers.push_back(forms::MessageAnswer::No);
  MainWindow()->close();
  Settle();
  EXPECT_EQ(Messages(), std::vector<std::string>{"Save the changes to MOVE1?"});
  EXPECT_FALSE(MainWindow()->isVisible());
  EXPECT_TRUE(window->Editor().application.Terminated());
}

}  // namespace
}  // namespace brastel::testing
