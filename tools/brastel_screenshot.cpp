// brastel-screenshot OUT.png [fr]: draws the real window with the standard test image of
// Emerald open and the first move shown, in English or French, and saves it as a PNG, to
// see what users see.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <iostream>
#include <string>

#include "BrastelEditor.h"
#include "forms/ScriptedUserPort.h"
#include "image/StandardTestImage.h"
#include "qt/EditorView.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const bool french = argc == 3 && std::string(argv[2]) == "fr";
  if (argc != 2 && !french) {
    std::cerr << "usage: brastel-screenshot OUT.png [fr]\n";
    return 2;
  }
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

  for (const auto& box : port.shown)
    std::cerr << "brastel-screenshot: message: " << box.text << "\n";
  if (!port.shown.empty()) return 1;

  const QPixmap picture = view.MainView().Window()->grab();
  if (!picture.save(QFile::decodeName(argv[1]), "PNG")) {
    std::cerr << "brastel-screenshot: cannot save " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
