#pragma once
// Combo box (drop-down list style) and list box. Their events run only on a pick by the
// user, never when code sets ItemIndex.

#include <string>
#include <vector>

#include "forms/Control.h"

namespace brastel::forms {

class ItemsControl : public Control {
 public:
  using Control::Control;

  const std::vector<std::string>& Items() const { return fixed_ ? *fixed_ : items_; }
  int ItemCount() const { return static_cast<int>(Items().size()); }
  void ClearItems();
  void AddItem(const std::string& item);
  // Replaces the items in one change; the selection stays on its row while it exists.
  // Items equal to those held change nothing.
  void SetItems(std::vector<std::string> items);
  // The same for a list that outlives the control, such as the program's own names for
  // values: shown without a copy of its own. A later change to the items copies it first.
  void SetFixedItems(const std::vector<std::string>& items);
  void SetFixedItems(const std::vector<std::string>&& items) = delete;  // would not outlive it

  // -1 is no selection; an index outside the items leaves no selection.
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);

 protected:
  bool ValidIndex(int index) const { return index >= 0 && index < ItemCount(); }

 private:
  // The items as the control's own, copying a fixed list first.
  std::vector<std::string>& OwnItems();

  std::vector<std::string> items_;
  // When set, the items shown instead of items_.
  const std::vector<std::string>* fixed_ = nullptr;
  int itemIndex_ = -1;
};

class ComboBox : public ItemsControl {
 public:
  ComboBox(Form& owner, std::string name, Control* parent, Bounds bounds, int tabOrder)
      : ItemsControl(owner, ControlKind::ComboBox, std::move(name), parent, bounds, tabOrder) {}

  static constexpr int kDefaultDropDownCount = 8;
  int DropDownCount() const { return dropDownCount_; }
  void SetDropDownCount(int value);

  // A pick by the user: selects the item and runs OnChange; nothing for an index outside the
  // items or when the box cannot be reached.
  void UserPick(int index);
  NotifyEvent OnChange;

 private:
  int dropDownCount_ = kDefaultDropDownCount;
};

class ListBox : public ItemsControl {
 public:
  ListBox(Form& owner, std::string name, Control* parent, Bounds bounds, int tabOrder)
      : ItemsControl(owner, ControlKind::ListBox, std::move(name), parent, bounds, tabOrder) {}

  int itemHeight = 13;
  // A selection by the user (mouse or keyboard): runs OnClick; nothing when there is no such
  // row.
  void UserSelect(int row);
  NotifyEvent OnClick;
};

}  // namespace brastel::forms
