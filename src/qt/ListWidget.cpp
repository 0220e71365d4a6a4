/*
 * Keeps the selected row from being deselected by the user and reports a left click on it through
 * onClickOnSelected, since no selection signal comes when nothing changes.
 */
#include "qt/ListWidget.h"

#include <QMouseEvent>

namespace brastel::qt {

int ListWidget::SelectedRow() const {
  const QList<QListWidgetItem*> selected = selectedItems();
  return selected.isEmpty() ? -1 : row(selected.front());
}

QItemSelectionModel::SelectionFlags ListWidget::selectionCommand(const QModelIndex& index,
                                                                 const QEvent* event) const {
  const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
  if (command.testFlag(QItemSelectionModel::Deselect) ||
      command.testFlag(QItemSelectionModel::Toggle)) {
    return QItemSelectionModel::NoUpdate;
  }
  return command;
}

void ListWidget::mousePressEvent(QMouseEvent* event) {
  // Read before the base class moves the selection. On a press that goes from row 1 to row 3,
  // before is 1 and the hit is 3, so the callback stays silent.
  const int before = SelectedRow();
  QListWidget::mousePressEvent(event);
  if (event->button() != Qt::LeftButton || before < 0) return;
  QListWidgetItem* hit = itemAt(event->position().toPoint());
  if (hit != nullptr && row(hit) == before && SelectedRow() == before && onClickOnSelected) {
    onClickOnSelected(before);
  }
}

}  // namespace brastel::qt
