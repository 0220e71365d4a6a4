#pragma once
// The list box of a form. A click on the row already selected selects nothing new, yet it is
// a click the list's owner hears about.

#include <QListWidget>
#include <functional>

namespace brastel::qt {

class ListWidget : public QListWidget {
 public:
  using QListWidget::QListWidget;
  std::function<void(int row)> onClickOnSelected;

  // -1 while no row is selected.
  int SelectedRow() const;

 protected:
  // The model's list always has its row selected while it shows one: Ctrl with a click or
  // with Space, which Qt takes for "deselect", leaves the selection as it is.
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace brastel::qt
