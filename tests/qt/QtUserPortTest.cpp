// The real message boxes and file dialog, answered from the keyboard as a user would.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "../image/TempFile.h"
#include "qt/FilePathText.h"
#include "qt/QtUserPort.h"

namespace brastel::qt {
namespace {

// Runs act on the modal window that the port is about to show, once it is up.
void WhenShown(std::function<void(QWidget*)> act) {
  // A modal dialog blocks its caller but runs an event loop of its own. The zero timer fires from
  // that loop, so WhenShown has to be called before the call that opens the dialog.
  QTimer::singleShot(0, [act = std::move(act)] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    act(modal);
  });
}

// Shows a Yes/No/Cancel box and returns the port's answer. The keys callback runs while
// ShowMessage is still blocked and must close the box, or the call never returns.
forms::MessageAnswer Ask(QtUserPort& port, std::function<void(QMessageBox*)> keys,
                         const std::string& details = {}) {
  WhenShown([keys = std::move(keys)](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    keys(box);
  });
  return port.ShowMessage(
      {"Save the changes to MOVE1?", "Brastel", forms::MessageButtons::YesNoCancel, 0, details});
}

TEST(QtUserPortTest, EnterPressesTheFocusedButtonOfABoxAndEscapeCancels) {
  QtUserPort port;
  const struct {
    QMessageBox::StandardButton focused;
    forms::MessageAnswer answer;
  } cases[] = {{QMessageBox::Yes, forms::MessageAnswer::Yes},
               {QMessageBox::No, forms::MessageAnswer::No},
               {QMessageBox::Cancel, forms::MessageAnswer::Cancel}};
  for (const auto& c : cases) {
    EXPECT_EQ(Ask(port,
                  [&c](QMessageBox* box) {
                    // Focus is moved off the default button first, so the No and Cancel cases show
                    // that Enter follows the focus and not the default.
                    box->button(c.focused)->setFocus(Qt::TabFocusReason);
                    QTest::keyClick(box->button(c.focused), Qt::Key_Return);
                  }),
              c.answer);
  }
  // Enter with the focus left where the box put it: the default button, Yes.
  EXPECT_EQ(Ask(port, [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); }),
            forms::MessageAnswer::Yes);
  EXPECT_EQ(Ask(port, [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }),
            forms::MessageAnswer::Cancel);
}

TEST(QtUserPortTest, DetailsAreTheBoxsDetailedTextAndNoBoxWithoutThemHasAny) {
  QtUserPort port;
  QString shown = QStringLiteral("unset");
  // Copies the text while the box is still up, then presses Escape so that ShowMessage can return.
  const auto read = [&shown](QMessageBox* box) {
    shown = box->detailedText();
    QTest::keyClick(box, Qt::Key_Escape);
  };
  Ask(port, read, "move 33 MOVE33: Power 0 -> 40\nmove 34 MOVE34: Type Normal -> Fire\n");
  EXPECT_EQ(shown,
            QStringLiteral("move 33 MOVE33: Power 0 -> 40\nmove 34 MOVE34: Type Normal -> Fire\n"));
  // The variable still holds the two lines from the first box, so an empty result shows that this
  // box was read and had no details.
  Ask(port, read);
  EXPECT_TRUE(shown.isEmpty());
}

// Both filters have the pattern *.csv, so the file name can't tell them apart and only the
// returned index does.
TEST(QtUserPortTest, TheSaveDialogTellsWhichOfTwoFiltersOfOneExtensionWasChosen) {
  testing::TempDir folder;
  const std::string path = PathString(folder.Path() / "moves.csv");
  QtUserPort port;
  forms::SaveFileRequest request;
  request.filter = "Comma-separated values (*.csv)|*.csv|CSV, semicolon (*.csv)|*.csv";
  request.defaultExtension = "csv";
  request.fileName = path;
  for (const int index : {1, 2}) {
    WhenShown([index](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      // The request's filter indexes count from 1 and Qt's list from 0: index 2 selects
      // nameFilters().at(1), the semicolon filter.
      dialog->selectNameFilter(dialog->nameFilters().at(index - 1));
      // QFileDialog declares accept as protected, so it is invoked by name through the
      // meta-object.
      QMetaObject::invokeMethod(dialog, "accept");
    });
    const std::optional<forms::SaveFileChoice> choice = port.ChooseFileToSave(request);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->filterIndex, index);
  }
  // The filter chosen last time is offered first.
  request.filterIndex = 2;
  // Filled in by the callback before it rejects the dialog. The cancelled call returns no choice,
  // so the offered filter has to be read from the dialog itself.
  QString offered;
  WhenShown([&offered](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    offered = dialog->selectedNameFilter();
    dialog->reject();
  });
  EXPECT_FALSE(port.ChooseFileToSave(request));
  EXPECT_EQ(offered, QStringLiteral("CSV, semicolon (*.csv)"));
}

TEST(QtUserPortTest, TheOpenDialogStartsInTheFolderItIsGiven) {
  testing::TempDir folder;
  QtUserPort port;
  QString shown;
  WhenShown([&shown](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    shown = dialog->directory().absolutePath();
    dialog->reject();
  });
  forms::OpenFileRequest request;
  request.filter = "Gameboy Advance Rom (*.gba)|*.gba|Any File (*.*)|*.*";
  request.initialDirectory = PathString(folder.Path());
  EXPECT_EQ(port.ChooseFileToOpen(request), std::nullopt);
  // The expected path goes through QDir as well, so both sides have Qt's form of an absolute path.
  EXPECT_EQ(shown, QDir(qt::PathText(PathString(folder.Path()))).absolutePath());
}

}  // namespace
}  // namespace brastel::qt
