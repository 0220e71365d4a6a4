#pragma once
// The writes that can be undone and redone, newest last. An entry holds its write's plan as it
// was made, so that undoing is the same transaction turned around: it goes ahead only while
// the file holds the bytes the entry wrote, and redoing only while it holds those it replaced.

#include <cstdint>
#include <string>
#include <vector>

#include "document/WritePlan.h"

namespace brastel {

enum class UndoKind { Save, Repoint, Rename, Import };

struct UndoEntry {
  UndoKind kind = UndoKind::Save;
  // Save and Repoint: the move's name as it was shown when the write was made.
  std::string moveName;
  // Rename and Import: how many moves, and (Import) contest effects, it changed.
  int moves = 0;
  int effects = 0;
  // The write as it was made: undoing puts `before` back over `after`.
  WritePlan plan;
  // After an undo or redo of the entry that did not complete: what each range of the plan
  // held then, read back (empty where it could not be read). The next try goes ahead over
  // these bytes, which that try itself left there, instead of calling them another program's.
  std::vector<std::vector<std::uint8_t>> leftByLastTry;
};

class UndoHistory {
 public:
  void Clear();
  // A completed write: it becomes the next to undo, and nothing is left to redo.
  void Add(UndoEntry entry);

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  // The entry Undo or Redo would take; nullptr when there is none.
  const UndoEntry* NextUndo() const { return undo_.empty() ? nullptr : &undo_.back(); }
  const UndoEntry* NextRedo() const { return redo_.empty() ? nullptr : &redo_.back(); }
  // What undoing or redoing the next entry writes (there must be one).
  WritePlan UndoPlan() const;
  WritePlan RedoPlan() const;
  // The last undo (redo) of the next entry did not complete, and left these bytes.
  void UndoLeft(std::vector<std::vector<std::uint8_t>> held);
  void RedoLeft(std::vector<std::vector<std::uint8_t>> held);
  // The next entry was undone (redone): it moves over to the other list.
  void Undone();
  void Redone();

 private:
  std::vector<UndoEntry> undo_;
  std::vector<UndoEntry> redo_;
};

}  // namespace brastel
