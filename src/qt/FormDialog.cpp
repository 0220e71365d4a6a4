/*
 * Both ways out ask onCloseBox: reject() drops the answer, while closeEvent() stays open on false.
 */
#include "qt/FormDialog.h"

#include <QCloseEvent>

namespace brastel::qt {

void FormDialog::reject() {
  if (onCloseBox) onCloseBox();
}

void FormDialog::closeEvent(QCloseEvent* event) {
  if (onCloseBox && !onCloseBox()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

}  // namespace brastel::qt
