#pragma once
// Checking a table against the open image, before anything is written: every row and cell,
// and what writing them would do. A cell that holds what export writes for the image now is
// no edit and leaves its value alone; every other cell must be a valid value of its column.
// A readable column and its number column must agree where a row gives both, so that a table
// imported twice means the same thing both times. A repointed move takes its row's
// description, whatever it holds: the table says what the move shows.

#include <optional>
#include <vector>

#include "document/DescriptionPlace.h"
#include "document/ImportRefusal.h"
#include "document/TableRows.h"
#include "image/MoveRecords.h"

namespace brastel {

// What an import writes of one move: each part of its records whose values differ, with the
// writers Save uses, so that no byte is written that the import does not change.
struct MoveChange {
  int index = 0;
  // descOffset differs: the pointer is written first, as a repoint writes it.
  bool repoint = false;
  // Effect, power, type, accuracy, PP, effect accuracy, target, priority or flags differ:
  // bytes 0..8 of the battle record.
  bool battle = false;
  // The name differs: its slot; the description differs from what the move shows once
  // repointed: its room and terminator.
  bool name = false;
  bool description = false;
  // The contest effect or contest type differs: bytes 0 and 1 of the contest record.
  bool contest = false;
};

struct ImportPlan {
  // The tables as the file will hold them after the import.
  MoveTable moves;
  ContestEffectTable effects;
  // The moves whose values differ from the image, in index order.
  std::vector<MoveChange> moveChanges;
  // The contest effects whose appeal or jam differ, in index order.
  std::vector<int> effectChanges;
  // The moves whose description did not fit its room and goes to free space, in the order of
  // the rows.
  std::vector<int> movedToFreeSpace;
};

struct ImportPlanning {
  ImportPlan plan;
  std::optional<ImportRefusal> refusal;  // set: nothing may be written
};

// The plan for rows against an open image: what changes, or the first rule a row breaks. The
// image's tables as read are what the rows are compared with; a descOffset that differs is
// judged as a place in it. overwrite lets a descOffset lead to bytes that are not free space.
// findFreeSpace moves a description that does not fit its room, on a row that leaves its
// descOffset as it is, to free space, one after another in the order of the rows.
ImportPlanning PlanImport(const DescriptionGround& ground, const TableRows& rows,
                          bool overwrite = false, bool findFreeSpace = false);

}  // namespace brastel
