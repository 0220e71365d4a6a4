// brastel-screenshot [--size WIDTHxHEIGHT] [--preview] OUT.png [fr]: draws the real window with
// the standard test image of Emerald open and the first move shown, in English or French, at
// its designed size or resized, and saves it as a PNG, to see what users see. With --preview
// the image has a font (drawn from a font of the system: no game ships with Brastel) and a
// description too wide for the move relearner, and the in-game preview is shown beside the
// window. Under QT_SCALE_FACTOR the picture has the screen's density.

#include <QAction>
#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QSize>
#include <QTemporaryDir>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/EditorView.h"
#include "image/CommandLine.h"
#include "image/FontPlaces.h"
#include "image/ImageWriting.h"
#include "image/TextFit.h"
#include "qt/FilePathText.h"
#include "screenshot/DrawnFont.h"
#include "testing/ScriptedUserPort.h"
#include "testing/StandardTestImage.h"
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

// The standard Emerald image with a drawn font, and move 1's description, pointed at free
// space, one whose second line is too wide for the move relearner.
bool WritePreviewImage(const std::string& path) {
  std::vector<std::uint8_t> bytes = brastel::MakeStandardTestImage("BPEE", 0);
  const brastel::GameFontPlaces places = *brastel::FontPlacesOf("BPEE", 0);
  // The narrow font is drawn smaller, as the game's is narrower.
  brastel::screenshot::WriteDrawnFont(bytes, places.normal, 11);
  brastel::screenshot::WriteDrawnFont(bytes, *places.second, 9);
  constexpr std::uint32_t kText = 0x900000;
  const std::vector<std::uint8_t> text =
      brastel::GameBytesOf("A full-body charge.#The foe may flinch at it.");
  std::copy(text.begin(), text.end(), bytes.begin() + kText);
  std::fill_n(bytes.begin() + kText + static_cast<std::ptrdiff_t>(text.size()), 16, 0xFF);
  // As the pointer dialog writes it; its fourth byte is the standard image's 0x08 already.
  const brastel::PlacedBytes pointer =
      brastel::EncodePointer(brastel::FindSupportedGame("BPEE", 0)->offsets, 0, kText);
  std::copy(pointer.bytes.begin(), pointer.bytes.end(), bytes.begin() + pointer.offset);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  return file != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
         std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // Paths in any script, also on Windows, where argv has only the ANSI code page's letters.
  std::vector<std::string> args = brastel::CommandLineArguments(argc, argv);
  if (!args.empty()) args.erase(args.begin());
  std::optional<QSize> size;
  if (args.size() >= 2 && args[0] == "--size") {
    size = ParseSize(args[1]);
    if (!size) {
      std::cerr << "brastel-screenshot: --size takes WIDTHxHEIGHT, not " << args[1] << "\n";
      return 2;
    }
    args.erase(args.begin(), args.begin() + 2);
  }
  const bool preview = !args.empty() && args[0] == "--preview";
  if (preview) args.erase(args.begin());
  const bool french = args.size() == 2 && args[1] == "fr";
  if (args.size() != 1 && !french) {
    std::cerr << "usage: brastel-screenshot [--size WIDTHxHEIGHT] [--preview] OUT.png [fr]\n";
    return 2;
  }
  const QString out = brastel::qt::PathText(args[0]);
  QTemporaryDir folder;
  if (!folder.isValid()) {
    std::cerr << "brastel-screenshot: no temporary folder\n";
    return 1;
  }
  const std::string image = brastel::qt::PathBytes(folder.filePath(QStringLiteral("standard.gba")));
  if (!(preview ? WritePreviewImage(image) : brastel::WriteStandardTestImage(image, "BPEE", 0))) {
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

  QPixmap picture = view.MainView().Window()->grab();
  if (preview) {
    view.MainView().ActionOf(*editor.MainForm.InGamePreview1)->trigger();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    // Taken again: the figure of the description now carries the warning.
    const QPixmap window = view.MainView().Window()->grab();
    const QPixmap shown = view.PreviewView().Window()->grab();
    constexpr int kGap = 8;
    QPixmap both(window.width() + kGap + shown.width(), std::max(window.height(), shown.height()));
    both.setDevicePixelRatio(window.devicePixelRatio());
    both.fill(Qt::white);
    QPainter painter(&both);
    painter.drawPixmap(0, 0, window);
    painter.drawPixmap(window.width() / window.devicePixelRatio() + kGap, 0, shown);
    painter.end();
    picture = both;
  }
  if (!picture.save(out, "PNG")) {
    std::cerr << "brastel-screenshot: cannot save " << args[0] << "\n";
    return 1;
  }
  return 0;
}
