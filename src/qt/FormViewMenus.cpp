// The form's menu as the main window's menu bar, with its shortcuts and radio groups.

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QList>
#include <QMenu>

#include "qt/FormView.h"
#include "qt/Windows1252.h"

namespace brastel::qt {

// Turns the children of a menu item into actions on a container, calling itself with a new QMenu
// for a child that has children of its own. Each action, separators included, is recorded in
// actions_ under its model item, and SyncMenuItem copies the item's state to it. A click goes to
// the model first, and the actions are then refreshed from what the model holds.
void FormView::BuildMenu(forms::MenuItem& item, QWidget* container) {
  for (const auto& child : item.Children()) {
    forms::MenuItem& model = *child;
    QAction* action = nullptr;
    if (model.IsSeparator()) {
      action = new QAction(container);
      action->setSeparator(true);
      container->addAction(action);
    } else if (!model.Children().empty()) {
      auto* menu = new QMenu(container);
      action = menu->menuAction();
      container->addAction(action);
      BuildMenu(model, menu);
    } else {
      action = new QAction(container);
      container->addAction(action);
      QObject::connect(action, &QAction::triggered, this, [this, &model] {
        if (syncing_ > 0) return;
        model.UserClick();
        // Qt has already flipped a checkable action when triggered arrives, so the check mark is
        // set again from the model. The siblings follow because one click can change the marks of
        // a whole radio group.
        SyncMenuItem(model);
        if (model.Parent() != nullptr) {
          for (const auto& sibling : model.Parent()->Children()) SyncMenuItem(*sibling);
        }
      });
    }
    action->setObjectName(FromWindows1252(model.Name()));
    if (!model.shortcut.empty()) {
      QList<QKeySequence> keys = {
          QKeySequence::fromString(FromWindows1252(model.shortcut), QKeySequence::PortableText)};
      if (!model.alternateShortcut.empty()) {
        keys.append(QKeySequence::fromString(FromWindows1252(model.alternateShortcut),
                                             QKeySequence::PortableText));
      }
      action->setShortcuts(keys);
      action->setShortcutContext(Qt::WindowShortcut);
    }
    if (model.radioItem) {
      // The parent item is part of the key, so group index 1 under two submenus makes two groups.
      // The reference puts the new group into the map.
      QActionGroup*& group = radioGroups_[{&item, model.groupIndex}];
      if (group == nullptr) {
        group = new QActionGroup(container);
        // The model may leave a group with no item checked; the view must be able to too.
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
      }
      group->addAction(action);
    }
    actions_[&model] = action;
    SyncMenuItem(model);
  }
}

void FormView::SyncMenuItem(forms::MenuItem& item) {
  QAction* action = ActionOf(item);
  if (action == nullptr) return;
  // A counter, not a flag: a sync inside another one must not lower the guard early.
  ++syncing_;
  // Some styles draw a separator that has a text as a heading.
  if (!item.IsSeparator()) action->setText(FromWindows1252(item.Caption()));
  action->setEnabled(item.Enabled());
  action->setVisible(item.Visible());
  // An item with neither radioItem nor autoCheck is checkable only while the model has it checked,
  // as a check mark shows only on a checkable action.
  action->setCheckable(item.radioItem || item.autoCheck || item.Checked());
  action->setChecked(item.Checked());
  --syncing_;
}

}  // namespace brastel::qt
