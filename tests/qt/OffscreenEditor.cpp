/*
 * Writes the standard test image into a temporary folder, builds the editor on the scripted port
 * and draws it through an EditorView. Menu choices are made by triggering the QAction that the
 * view holds for a form's item. The constructor and the steps that act on the window end with
 * Settle, so a test reads widgets after Qt has delivered the events.
 */
#include "OffscreenEditor.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QStatusBar>

#include "testing/StandardTestImage.h"

namespace brastel::qt::testing {

OffscreenEditor::OffscreenEditor(QSettings* settings, forms::SettingsPort* options) {
  image_ = QFile::encodeName(folder_.filePath(QStringLiteral("standard.gba"))).toStdString();
  EXPECT_TRUE(WriteStandardTestImage(image_, "BPEE", 0));
  editor_ = std::make_unique<BrastelEditor>(port_, DiskFiles(), options);
  view_ = std::make_unique<EditorView>(*editor_, settings);
  Settle();
}

QMainWindow& OffscreenEditor::Window() {
  return *static_cast<QMainWindow*>(view_->MainView().Window());
}

int OffscreenEditor::BarsHeight() {
  return Window().menuBar()->height() + Window().statusBar()->height();
}

QWidget* OffscreenEditor::WidgetOf(const forms::Control& control) {
  FormView* view = view_->ViewOf(control.Owner());
  return view != nullptr ? view->WidgetOf(control) : nullptr;
}

void OffscreenEditor::OpenImage() {
  // Queued before the trigger, because the port needs its answer ready when the action asks for a
  // file.
  port_.files.push_back(image_);
  view_->MainView().ActionOf(*Main().Open1)->trigger();
  Settle();
  EXPECT_EQ(Main().MoveListBox->ItemCount(), 354);
}

void OffscreenEditor::ChooseFrench() {
  view_->MainView().ActionOf(*Main().Francais1)->trigger();
  Settle();
}

void OffscreenEditor::Activate() {
  Window().activateWindow();
  Settle();
}

void OffscreenEditor::Resize(int width, int height) {
  Window().resize(width, height);
  Settle();
}

void OffscreenEditor::Settle() {
  // Handling one event can post others, so a single pass could leave work behind.
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

}  // namespace brastel::qt::testing
