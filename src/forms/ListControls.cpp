/*
 * Keeps the rows and the selection of list controls. The rows come from items_ or, while fixed_ is
 * set, from a list owned elsewhere; changing the rows by code ends that link. Setters report
 * through Changed, while a user's pick also takes the focus and runs the handler.
 */
#include "forms/ListControls.h"

#include <utility>

#include "forms/Application.h"
#include "forms/Form.h"

namespace brastel::forms {

std::vector<std::string>& ItemsControl::OwnItems() {
  if (fixed_ != nullptr) {
    items_ = *fixed_;
    fixed_ = nullptr;
  }
  return items_;
}

void ItemsControl::ClearItems() {
  if (Items().empty() && itemIndex_ == -1) return;
  fixed_ = nullptr;
  items_.clear();
  itemIndex_ = -1;
  Changed();
}

void ItemsControl::AddItem(const std::string& item) {
  OwnItems().push_back(item);
  Changed();
}

void ItemsControl::SetItems(std::vector<std::string> items) {
  if (items == Items()) return;
  fixed_ = nullptr;
  items_ = std::move(items);
  // The selection follows the row number, not the text: row 2 survives a new list of three rows,
  // but becomes -1 with two.
  if (!ValidIndex(itemIndex_)) itemIndex_ = -1;
  Changed();
}

void ItemsControl::SetFixedItems(const std::vector<std::string>& items) {
  if (fixed_ == &items) return;
  // Compare before fixed_ moves, because Items() reads through it.
  const bool same = items == Items();
  fixed_ = &items;
  items_.clear();
  if (same) return;
  if (!ValidIndex(itemIndex_)) itemIndex_ = -1;
  Changed();
}

void ItemsControl::SetItemIndex(int index) {
  const int selected = ValidIndex(index) ? index : -1;
  if (selected == itemIndex_) return;
  itemIndex_ = selected;
  Changed();
}

void ComboBox::SetDropDownCount(int value) {
  if (dropDownCount_ == value) return;
  dropDownCount_ = value;
  Changed();
}

void ComboBox::UserPick(int index) {
  if (!Usable() || !ValidIndex(index)) return;
  UserFocus();
  SetItemIndex(index);
  // Runs even when the picked row was already selected and SetItemIndex changed nothing.
  Owner().App().UserEvent([this] {
    if (OnChange) OnChange();
  });
}

void ListBox::UserSelect(int row) {
  if (!Usable() || !ValidIndex(row)) return;
  UserFocus();
  SetItemIndex(row);
  Owner().App().UserEvent([this] {
    if (OnClick) OnClick();
  });
}

}  // namespace brastel::forms
