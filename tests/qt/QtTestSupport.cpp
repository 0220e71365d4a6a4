/*
 * Builds the editor and its view over a freshly written test image, then opens that image by path
 * through the main form, without the menu or a file dialog.
 */
#include "QtTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "testing/StandardTestImage.h"

namespace brastel::testing {

void Settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

void Activate(QWidget* widget) {
  QWidget* window = widget->window();
  if (QApplication::activeWindow() != window) window->activateWindow();
  Settle();
}

QtSession::QtSession() : image(folder.File("emerald.gba")) {
  EXPECT_TRUE(WriteStandardTestImage(image, "BPEE", 0));
  editor = std::make_unique<BrastelEditor>(port);
  view = std::make_unique<qt::EditorView>(*editor);
  Settle();
  editor->application.UserEvent([this] { editor->MainForm.OpenImageFile(image); });
  Settle();
}

QtSession::~QtSession() {
  // The view was built on *editor, so it goes first, while the editor still exists.
  view.reset();
  editor.reset();
}

}  // namespace brastel::testing
