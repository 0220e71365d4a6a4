// Combo boxes and list boxes: their items, and the row the user picks.

#include <QComboBox>
#include <QListWidget>
#include <algorithm>

#include "qt/DropDownListStyle.h"
#include "qt/FormView.h"
#include "qt/ListWidget.h"
#include "qt/Windows1252.h"

namespace brastel::qt {

// Fills the form's combo boxes and list boxes from the model and hands the user's pick back to it.
// A pick goes to the model first, and SyncControl is called afterwards, so the model has the last
// word on the chosen row. While syncing_ is above zero the handlers return at once, which keeps
// the view's own changes from being taken for the user's. items_ remembers for each control the
// texts last put in its widget, and SyncItems compares the model with that record.
QWidget* FormView::CreateComboBox(forms::Control& control, QWidget* parent) {
  auto* combo = new QComboBox(parent);
  combo->setEditable(false);
  // One style is shared by the view's combo boxes. QWidget::setStyle takes no ownership, so the
  // view becomes its parent and deletes it.
  if (comboStyle_ == nullptr) {
    comboStyle_ = new DropDownListStyle;
    comboStyle_->setParent(this);
  }
  combo->setStyle(comboStyle_);
  auto& model = static_cast<forms::ComboBox&>(control);
  items_[&control];
  QObject::connect(combo, &QComboBox::activated, this, [this, &model](int index) {
    if (syncing_ > 0) return;
    model.UserPick(index);
    SyncControl(model);
  });
  return combo;
}

QWidget* FormView::CreateListBox(forms::Control& control, QWidget* parent) {
  auto* list = new ListWidget(parent);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setUniformItemSizes(true);
  auto& model = static_cast<forms::ListBox&>(control);
  items_[&control];
  auto select = [this, &model](int row) {
    // A cleared selection arrives here as row -1 and is not passed to the model.
    if (syncing_ > 0 || row < 0) return;
    model.UserSelect(row);
    SyncControl(model);
  };
  // A click on the row already selected changes no selection and so raises no signal;
  // onClickOnSelected brings it to the same handler.
  QObject::connect(list, &QListWidget::itemSelectionChanged, this,
                   [list, select] { select(list->SelectedRow()); });
  list->onClickOnSelected = select;
  return list;
}

void FormView::SyncComboBox(forms::ComboBox& model, QComboBox& combo) {
  // The items go in before the index, which can only name a row that exists.
  SyncItems(model, &combo);
  combo.setMaxVisibleItems(model.DropDownCount());
  combo.setCurrentIndex(model.ItemIndex());
}

void FormView::SyncListBox(forms::ListBox& model, ListWidget& list) {
  SyncItems(model, &list);
  if (list.SelectedRow() != model.ItemIndex()) {
    if (model.ItemIndex() < 0) {
      list.clearSelection();
      // clearSelection leaves the current item where it was, so that is reset too.
      list.setCurrentItem(nullptr);
    } else {
      list.setCurrentRow(model.ItemIndex(), QItemSelectionModel::ClearAndSelect);
      list.scrollToItem(list.currentItem());
    }
  }
}

void FormView::SyncItems(forms::ItemsControl& model, QWidget* widget) {
  std::vector<std::string>& shown = items_[&model].items;
  const std::vector<std::string>& wanted = model.Items();
  auto* combo = qobject_cast<QComboBox*>(widget);
  auto* list = qobject_cast<QListWidget*>(widget);
  if (wanted.size() == shown.size()) {
    // A rename changes a row or a few: the others, and the scroll position, stay.
    for (std::size_t i = 0; i < wanted.size(); ++i) {
      if (wanted[i] == shown[i]) continue;
      const QString text = FromWindows1252(wanted[i]);
      if (combo != nullptr) combo->setItemText(static_cast<int>(i), text);
      if (list != nullptr) list->item(static_cast<int>(i))->setText(text);
      shown[i] = wanted[i];
    }
    return;
  }
  // The size test comes first so that std::equal cannot read past the end of wanted. With A, B
  // shown, A, B, C keeps both rows and adds from i = 2, while A, C, D clears the widget and adds
  // from 0.
  const bool extends =
      wanted.size() >= shown.size() && std::equal(shown.begin(), shown.end(), wanted.begin());
  if (!extends) {
    if (combo != nullptr) combo->clear();
    if (list != nullptr) list->clear();
    shown.clear();
  }
  for (std::size_t i = shown.size(); i < wanted.size(); ++i) {
    const QString text = FromWindows1252(wanted[i]);
    if (combo != nullptr) combo->addItem(text);
    if (list != nullptr) {
      auto* item = new QListWidgetItem(text, list);
      item->setSizeHint(QSize(0, static_cast<forms::ListBox&>(model).itemHeight));
    }
    shown.push_back(wanted[i]);
  }
}

}  // namespace brastel::qt
