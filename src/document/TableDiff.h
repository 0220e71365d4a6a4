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
  int index = 0;
  std::string name;   // the move's name in the first table (UTF-8); empty for an effect
  std::string field;  // the dump's key
  TableValue before;
  TableValue after;
};

// One side of a comparison: the tables, and whether its game has contest tables.
struct TableSide {
  const MoveTable& moves;
  const ContestEffectTable& effects;
  bool contests = false;
};

// The moves' fields in index order, in the dump's key order, then the contest effects'; the
// contest fields only when both sides have contest tables.
std::vector<FieldChange> DiffTables(const TableSide& a, const TableSide& b);

// "33 TACKLE power: 35 -> 40", "contest effect 5 appeal: 2 -> 3"; texts in JSON quotes.
std::string ChangeLine(const FieldChange& change);
// {"moves": [{"index", "name", "changes": {field: {"old", "new"}}}], "contestEffects": [...]}
nlohmann::ordered_json DiffJson(const std::vector<FieldChange>& changes);

}  // namespace brastel
