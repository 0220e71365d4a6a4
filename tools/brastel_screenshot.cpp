// brastel-screenshot [--size WIDTHxHEIGHT] OUT.png [fr]: draws the real window with the
// standard test image of Emerald open and the first move shown, in English or French, at its
// designed size or resized, and saves it as a PNG, to see what users see. Under
// QT_SCALE_FACTOR the picture has the screen's density.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPixmap>
#include <QSize>
#include <QTemporaryDir>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/EditorView.h"
#include "testing/StandardTestImage.h"
#include "testing/ScriptedUserPort.h"
#include "window/BrastelEditor.h"

namespace {

// "1000x700"; nothing when the text is not two positive numbers.
std::optional<QSize> ParseSize(const std::string& text) {
  int width = 0;
  int height = 0;
  char end = 0;
  if (std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &end) != 2) return std::nullopt;
  if (width <= 0 || height <= 0) return std::nullopt;
  return QSize(width, height);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  std::vector<std::string> args(argv + 1, argv + argc);
  std::optional<QSize> size;
  if (args.size() >= 2 && args[0] == "--size") {
    size = ParseSize(args[1]);
    if (!size) {
      std::cerr << "brastel-screenshot: --size takes WIDTHxHEIGHT, not " << args[1] << "\n";
      return 2;
    }
    args.erase(args.begin(), args.begin() + 2);
  }
  const bool french = args.size() == 2 && args[1] == "fr";
  if (args.size() != 1 && !french) {
    std::cerr << "usage: brastel-screenshot [--size WIDTHxHEIGHT] OUT.png [fr]\n";
    return 2;
  }
  const QString out = QFile::decodeName(args[0].c_str());
  QTemporaryDir folder;
  if (!folder.isValid()) {
    std::cerr << "brastel-screenshot: no temporary folder\n";
    return 1;
  }
  const std::string image =
      QFile::encodeName(folder.filePath(QStringLiteral("standard.gba"))).toStdString();
  if (!brastel::WriteStandardTestImage(image, "BPEE", 0)) {
    std::cerr << "brastel-screenshot: cannot write " << image << "\n";
    return 1;
  }

  brastel::forms::ScriptedUserPort port;
  port.files.push_back(image);
  brastel::BrastelEditor editor(port);
  brastel::qt::EditorView view(editor);
  QApplication::processEvents();
  // Opened as the user opens it: File > Open, the dialog answering with the image.
  if (french) view.MainView().ActionOf(*editor.MainForm.Francais1)->trigger();
  view.MainView().ActionOf(*editor.MainForm.Open1)->trigger();
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  if (size) {
    // As the user drags the frame: the window at that size, menu bar included.
    view.MainView().Window()->resize(*size);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
  }

  for (const auto& box : port.shown)
    std::cerr << "brastel-screenshot: message: " << box.text << "\n";
  if (!port.shown.empty()) return 1;

  const QPixmap picture = view.MainView().Window()->grab();
  if (!picture.save(out, "PNG")) {
    std::cerr << "brastel-screenshot: cannot save " << args[0] << "\n";
    return 1;
  }
  return 0;
}
