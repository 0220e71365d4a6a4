#include "document/UndoHistory.h"

#include <utility>

namespace brastel {

void UndoHistory::Clear() {
  undo_.clear();
  redo_.clear();
}

void UndoHistory::Add(UndoEntry entry) {
  undo_.push_back(std::move(entry));
  redo_.clear();
}

void UndoHistory::Undone() {
  redo_.push_back(std::move(undo_.back()));
  undo_.pop_back();
}

void UndoHistory::Redone() {
  undo_.push_back(std::move(redo_.back()));
  redo_.pop_back();
}

}  // namespace brastel
