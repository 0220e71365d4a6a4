/*
 * Keeps completed writes on two stacks and turns the top entry of one into the plan that undoes or
 * redoes it. Undone and Redone then move that entry across, and a new write empties the redo
 * stack.
 */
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

namespace {

WritePlan OverWhatWasLeft(WritePlan plan, const UndoEntry& entry) {
  // Only `before` changes, so the plan still writes the same bytes and merely expects different
  // ones. A range that could not be read back is empty, fails the size test and keeps its original
  // `before`.
  for (std::size_t k = 0; k < plan.size() && k < entry.leftByLastTry.size(); ++k) {
    if (entry.leftByLastTry[k].size() == plan[k].before.size()) {
      plan[k].before = entry.leftByLastTry[k];
    }
  }
  return plan;
}

}  // namespace

WritePlan UndoHistory::UndoPlan() const {
  return OverWhatWasLeft(Reversed(undo_.back().plan), undo_.back());
}

WritePlan UndoHistory::RedoPlan() const {
  return OverWhatWasLeft(redo_.back().plan, redo_.back());
}

void UndoHistory::UndoLeft(std::vector<std::vector<std::uint8_t>> held) {
  undo_.back().leftByLastTry = std::move(held);
}

void UndoHistory::RedoLeft(std::vector<std::vector<std::uint8_t>> held) {
  redo_.back().leftByLastTry = std::move(held);
}

void UndoHistory::Undone() {
  undo_.back().leftByLastTry.clear();
  redo_.push_back(std::move(undo_.back()));
  undo_.pop_back();
}

void UndoHistory::Redone() {
  redo_.back().leftByLastTry.clear();
  undo_.push_back(std::move(redo_.back()));
  redo_.pop_back();
}

}  // namespace brastel
