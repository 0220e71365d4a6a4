// What Qt tells the form's window and widgets that the model must hear first: Enter and
// Escape, files dragged over and dropped, and the window moved or resized.

#include <QDropEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QUrl>
#include <string>
#include <vector>

#include "qt/FormView.h"

namespace brastel::qt {
namespace {

// The local files a drag carries, as the file system names them.
std::vector<std::string> DraggedFiles(const QMimeData* data) {
  std::vector<std::string> paths;
  if (data == nullptr || !data->hasUrls()) return paths;
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) paths.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
  }
  return paths;
}

int KeyCode(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return forms::kKeyEnter;
    case Qt::Key_Escape:
      return forms::kKeyEscape;
    default:
      return 0;
  }
}

}  // namespace

bool FormView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
                             event->type() == QEvent::Show)) {
    ClientSizeIntoModel();
    if (syncing_ == 0 || event->type() == QEvent::Show) UpdateFrameInModel();
    return false;
  }
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDragMoveEvent*>(event);
      if (!form_.TakesDrop(DraggedFiles(drag->mimeData()))) return false;
      drag->acceptProposedAction();
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      std::vector<std::string> paths = DraggedFiles(drop->mimeData());
      if (!form_.TakesDrop(paths)) return false;
      drop->acceptProposedAction();
      // Opened once the drop is over, so that the program the files came from is not kept
      // waiting by the messages an opening may show.
      QMetaObject::invokeMethod(
          this, [this, paths = std::move(paths)] { form_.UserDropFiles(paths); },
          Qt::QueuedConnection);
      return true;
    }
    case QEvent::KeyPress:
      break;
    default:
      return false;
  }
  auto* keyEvent = static_cast<QKeyEvent*>(event);
  const int key = KeyCode(*keyEvent);
  if (key == 0) return false;
  const Qt::KeyboardModifiers modifiers = keyEvent->modifiers() & ~Qt::KeypadModifier;
  if (modifiers != Qt::NoModifier) return false;
  // A memo that wants returns keeps its Enter; every other Enter and Escape in the form
  // goes to the form first, which then presses its default button.
  if (key == forms::kKeyEnter) {
    for (const auto& [model, binding] : texts_) {
      if (binding.memo != nullptr && binding.memo == watched &&
          static_cast<const forms::Memo*>(model)->wantReturns) {
        return false;
      }
    }
  }
  UserKey(key);
  return true;
}

void FormView::UserKey(int key) {
  form_.UserKey(key);
}

}  // namespace brastel::qt
