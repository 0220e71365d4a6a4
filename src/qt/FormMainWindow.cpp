/*
 * A false from onCloseBox refuses the close; otherwise QMainWindow handles the event.
 */
#include "qt/FormMainWindow.h"

#include <QCloseEvent>

namespace brastel::qt {

void FormMainWindow::closeEvent(QCloseEvent* event) {
  if (onCloseBox && !onCloseBox()) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
}

}  // namespace brastel::qt
