#pragma once
// Checking a table against the open image, before anything is written: every row and cell,
// and what writing them would do. A cell that holds what export writes for the image now
// is no edit and leaves its value alone; every other cell must be a valid value of its
// column, and two cells that set one value must agree.

#include <optional>
#include <vector>

#include "document/ImportRefusal.h"
#include "document/TableRows.h"
#include "image/ImageWriting.h"
#include "image/MoveRecords.h"

namespace brastel {

class ImageDocument;

struct MoveChange {
  int index = 0;
  // descOffset differs: the pointer is written first, as a repoint writes it.
  bool repoint = false;
  // Other values differ from what the move holds once repointed: the move is written as Save
  // writes it, rewriting only the texts marked here.
  bool write = false;
  MoveTexts texts{false, false};
};

struct ImportPlan {
  // The tables as the file will hold them after the import.
  MoveTable moves;
  ContestEffectTable effects;
  // The moves whose values differ from the image, in index order.
  std::vector<MoveChange> moveChanges;
  // The contest effects whose appeal or jam differ, in index order.
  std::vector<int> effectChanges;
};

struct ImportPlanning {
  ImportPlan plan;
  std::optional<ImportRefusal> refusal;  // set: nothing may be written
};

// The plan for rows against the image the document has open (which must be open): what
// changes, or the first rule a row breaks.
ImportPlanning PlanImport(ImageDocument& document, const TableRows& rows);

}  // namespace brastel
