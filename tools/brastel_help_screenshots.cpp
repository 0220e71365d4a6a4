// brastel-help-screenshots FOLDER: draws, on the offscreen platform, the help window and the
// main window with a field's tool tip up, each in English and in French, and saves them in
// FOLDER as help-en.png, help-fr.png, tooltip-en.png and tooltip-fr.png, to show in the
// documentation what users see.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolTip>
#include <iostream>
#include <string>

#include "app/EditorView.h"
#include "testing/StandardTestImage.h"
#include "qt/HelpWindow.h"
#include "qt/Windows1252.h"
#include "testing/ScriptedUserPort.h"
#include "window/BrastelEditor.h"

namespace {

void Settle() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

bool Save(const QPixmap& picture, const QDir& folder, const QString& name) {
  const QString path = folder.filePath(name);
  if (picture.isNull() || !picture.save(path, "PNG")) {
    std::cerr << "brastel-help-screenshots: cannot save " << path.toStdString() << "\n";
    return false;
  }
  std::cout << path.toStdString() << "\n";
  return true;
}

// The window as it stands, with the tool tip of the Effect Accuracy field drawn where Qt puts
// it when the mouse rests on the field.
QPixmap WindowWithToolTip(brastel::qt::EditorView& view, brastel::TMainForm& main) {
  QWidget* window = view.MainView().Window();
  QWidget* field = view.MainView().WidgetOf(*main.EffectAccuracyEdit);
  const QPoint at = field->mapToGlobal(QPoint(field->width() / 2, field->height()));
  QToolTip::showText(at, field->toolTip(), field);
  Settle();
  QWidget* tip = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible() && widget->inherits("QTipLabel")) tip = widget;
  }
  QPixmap picture = window->grab();
  if (tip == nullptr) return {};
  QPainter painter(&picture);
  painter.drawPixmap(tip->pos() - window->mapToGlobal(QPoint(0, 0)), tip->grab());
  painter.end();
  QToolTip::hideText();
  return picture;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc != 2) {
    std::cerr << "usage: brastel-help-screenshots FOLDER\n";
    return 2;
  }
  const QDir folder(QFile::decodeName(argv[1]));
  QTemporaryDir temporary;
  const std::string image =
      QFile::encodeName(temporary.filePath(QStringLiteral("standard.gba"))).toStdString();
  if (!temporary.isValid() || !brastel::WriteStandardTestImage(image, "BPEE", 0)) {
    std::cerr << "brastel-help-screenshots: cannot write the test image\n";
    return 1;
  }

  for (const bool french : {false, true}) {
    brastel::forms::ScriptedUserPort port;
    port.files.push_back(image);
    brastel::BrastelEditor editor(port);
    brastel::qt::EditorView view(editor);
    Settle();
    if (french) view.MainView().ActionOf(*editor.MainForm.Francais1)->trigger();
    view.MainView().ActionOf(*editor.MainForm.Open1)->trigger();
    Settle();
    const QString language = french ? QStringLiteral("fr") : QStringLiteral("en");
    if (!Save(WindowWithToolTip(view, editor.MainForm), folder,
              QStringLiteral("tooltip-") + language + QStringLiteral(".png"))) {
      return 1;
    }

    // Help > Contents asks the port for the page; the real program's port shows this window.
    view.MainView().ActionOf(*editor.MainForm.Contents1)->trigger();
    Settle();
    if (port.helpShown.size() != 1) {
      std::cerr << "brastel-help-screenshots: Help > Contents showed no page\n";
      return 1;
    }
    const brastel::forms::HelpRequest& asked = port.helpShown.front();
    QTextBrowser* help = brastel::qt::CreateHelpWindow(QString::fromLatin1(asked.language),
                                                       brastel::qt::FromWindows1252(asked.caption));
    help->show();
    Settle();
    const bool saved =
        Save(help->grab(), folder, QStringLiteral("help-") + language + QStringLiteral(".png"));
    help->close();
    Settle();
    if (!saved) return 1;
  }
  return 0;
}
