// What Qt tells the form's window and widgets that the model must hear first: Enter and
// Escape (with the caret of the field they were pressed in), files dragged over and dropped,
// and the window moved or resized.

#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>
#include <string>
#include <vector>

#include "qt/FilePathText.h"
#include "qt/FormView.h"

namespace brastel::qt {
namespace {

// The local files a drag carries, as the file system names them.
std::vector<std::string> DraggedFiles(const QMimeData* data) {
  std::vector<std::string> paths;
  if (data == nullptr || !data->hasUrls()) return paths;
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) paths.push_back(PathBytes(url.toLocalFile()));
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
  UserKey(key, watched);
  return true;
}

void FormView::UserKey(int key, QObject* watched) {
  // A field that acts on a key (Enter typing a character) acts where the user's caret is,
  // and the caret is left after what it did.
  TextBinding* field = nullptr;
  for (auto& [model, binding] : texts_) {
    if ((binding.line != nullptr && binding.line == watched) ||
        (binding.memo != nullptr && binding.memo == watched)) {
      field = &binding;
    }
  }
  if (field != nullptr) {
    int start = 0;
    int length = 0;
    if (field->line != nullptr) {
      const bool selected = field->line->hasSelectedText();
      start = selected ? field->line->selectionStart() : field->line->cursorPosition();
      length = selected ? static_cast<int>(field->line->selectedText().size()) : 0;
    } else {
      const QTextCursor cursor = field->memo->textCursor();
      start = cursor.selectionStart();
      length = cursor.selectionEnd() - cursor.selectionStart();
    }
    field->model->UserSelect(start, length);
  }
  const std::string before = field != nullptr ? field->model->Text() : std::string();
  form_.UserKey(key);
  if (field == nullptr || field->model->Text() == before) return;
  ++syncing_;
  const int caret = field->model->CaretPosition();
  if (field->line != nullptr) {
    field->line->setCursorPosition(caret);
  } else {
    QTextCursor cursor = field->memo->textCursor();
    cursor.setPosition(
        std::clamp(caret, 0, static_cast<int>(field->memo->document()->characterCount() - 1)));
    field->memo->setTextCursor(cursor);
  }
  --syncing_;
}

}  // namespace brastel::qt
