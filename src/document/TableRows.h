#pragma once
// A move table as a file gives it, before it is checked against an image: the cells of each
// row, by column, as UTF-8 text. A JSON table comes here in the same form, its numbers
// written out in decimal, so that both formats are checked by the same rules.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "document/MoveColumns.h"

namespace brastel {

enum class TableFormat { Csv, Json };

struct MoveRow {
  // CSV: the row, the header being row 1; JSON: the entry of "moves", from 1.
  int number = 0;
  // The cells the row gives; a column the file does not have gives none.
  std::array<std::optional<std::string>, kMoveColumnCount> cells;

  const std::optional<std::string>& Cell(MoveColumn column) const {
    return cells[static_cast<std::size_t>(column)];
  }
};

// Only JSON has them: an entry of "contestEffects".
struct EffectRow {
  int number = 0;  // from 1
  std::optional<std::string> index;
  std::optional<std::string> description;
  std::optional<std::string> appeal;
  std::optional<std::string> jam;
};

struct TableRows {
  TableFormat format = TableFormat::Csv;
  std::vector<MoveRow> moves;
  std::vector<EffectRow> effects;
};

}  // namespace brastel
