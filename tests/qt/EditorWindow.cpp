/*
 * Runs the editor and its Qt view on a test port, with a standard BPEE image written to a folder
 * of its own. Actions go through the real menu actions, and the methods that change the window end
 * in Settle() so that a test sees the finished state.
 */
#include "EditorWindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>

#include "image/StandardTestImage.h"

namespace brastel::qt::testing {

EditorWindow::EditorWindow(QSettings* settings) {
  image_ = QFile::encodeName(folder_.filePath(QStringLiteral("standard.gba"))).toStdString();
  EXPECT_TRUE(WriteStandardTestImage(image_, "BPEE", 0));
  editor_ = std::make_unique<BrastelEditor>(port_);
  view_ = std::make_unique<EditorView>(*editor_, settings);
  Settle();
}

QMainWindow& EditorWindow::Window() {
  return *static_cast<QMainWindow*>(view_->MainView().Window());
}

QWidget* EditorWindow::WidgetOf(const forms::Control& control) {
  // A control is looked up in the view of the form that owns it; without such a view the result is
  // null.
  FormView* view = view_->ViewOf(control.Owner());
  return view != nullptr ? view->WidgetOf(control) : nullptr;
}

void EditorWindow::OpenImage() {
  // The file dialog's answer must be queued before the action that asks for it is triggered.
  port_.files.push_back(image_);
  view_->MainView().ActionOf(*Main().Open1)->trigger();
  Settle();
  EXPECT_EQ(Main().MoveListBox->ItemCount(), 354);
}

void EditorWindow::ChooseFrench() {
  view_->MainView().ActionOf(*Main().Francais1)->trigger();
  Settle();
}

void EditorWindow::Activate() {
  Window().activateWindow();
  Settle();
}

void EditorWindow::Resize(int width, int height) {
  Window().resize(width, height);
  Settle();
}

void EditorWindow::Settle() {
  // Handling one event can post others, hence more than one pass.
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

}  // namespace brastel::qt::testing
