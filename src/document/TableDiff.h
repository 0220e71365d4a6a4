#pragma once
// The values that differ between two move tables, field by field: what `diff` prints and
// what a dry-run import shows it would change.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>
#include <vector>

#include "document/MoveColumns.h"
#include "image/MoveRecords.h"

namespace brastel {

// A number, or a text in UTF-8, as the dump holds it.

struct FieldChange {
  bool contestEffect = false;  // a contest effect's field, not a move's
  int index = 0;               // the move's place in the list, or the contest effect's number
  std::string name;            // the move's name in the first table (UTF-8); empty for an effect
  std::string field;           // the dump's key
  TableValue before;
  TableValue after;
};

// One side of a comparison: the tables, and whether its game has contest tables.
struct TableSide {
  const MoveTable& moves;
  const ContestEffectTable& effects;
  bool contests = false;
};

// The moves' fields in the games' order, in the dump's key order, then the contest effects';
// the contest fields only when both sides have contest tables. A description's room follows
// from the bytes after it and is no change of its own. Without offsets, a description's offset
// is left out too: two revisions of one game keep their descriptions at other places, and
// compare by what the moves show.
std::vector<FieldChange> DiffTables(const TableSide& a, const TableSide& b, bool offsets = true);

// {"moves": [{"move", "index", "name", "changes": {field: {"old", "new"}}}],
//  "contestEffects": [{"index", "changes"}]}
nlohmann::ordered_json DiffJson(const std::vector<FieldChange>& changes);

}  // namespace brastel
