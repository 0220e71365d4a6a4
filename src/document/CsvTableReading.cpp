#include "document/CsvTableReading.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "image/MoveRecords.h"
#include "text/Csv.h"

namespace brastel {

namespace {

TableReading CsvProblemReading(const CsvReader& csv) {
  return RefusedReading(ImportPlace::Line, csv.ProblemLine(), "",
                        csv.Problem() == CsvProblem::UnclosedQuote ? ImportRule::UnclosedQuote
                                                                   : ImportRule::StrayQuote);
}

// The header row: where each named column stands. An unnamed column (spreadsheets add empty
// ones at the end) must stay empty in every row; only its place is kept, so that a header of
// a million commas costs nothing.
struct CsvHeader {
  std::vector<std::pair<std::size_t, MoveColumn>> named;  // by position, left to right
  std::size_t cells = 0;
  // One past the last named column: a row must reach it.
  std::size_t NamedEnd() const { return named.empty() ? 0 : named.back().first + 1; }
};

}  // namespace

TableReading ReadCsvTable(std::string_view text) {
  CsvReader csv(text, DetectCsvSeparator(text));
  std::string cell;
  if (!csv.NextRecord()) {
    if (csv.Problem() != CsvProblem::None) return CsvProblemReading(csv);
    return RefusedReading(ImportPlace::File, 0, "", ImportRule::NoMoveColumn);
  }

  CsvHeader header;
  std::array<bool, kMoveColumnCount> seen{};
  // An unknown name is told only once the whole header is read: when no name is known, the
  // separator or the encoding is more likely wrong than the names.
  std::optional<std::string> unknown;
  while (csv.NextCell(cell)) {
    const std::size_t position = header.cells++;
    if (cell.find_first_not_of(" \t") == std::string::npos) continue;
    const std::optional<MoveColumn> column = FindHeaderColumn(cell);
    if (!column) {
      if (!unknown) unknown = cell;
      continue;
    }
    bool& already = seen[static_cast<std::size_t>(*column)];
    if (already) return RefusedReading(ImportPlace::Row, 1, cell, ImportRule::DuplicateColumn);
    already = true;
    header.named.emplace_back(position, *column);
  }
  if (csv.Problem() != CsvProblem::None) return CsvProblemReading(csv);
  if (unknown) {
    if (header.named.empty()) {
      return RefusedReading(ImportPlace::File, 0, "", ImportRule::NoKnownColumn);
    }
    return RefusedReading(ImportPlace::Row, 1, *unknown, ImportRule::UnknownColumn);
  }
  if (!seen[static_cast<std::size_t>(MoveColumn::Move)] &&
      !seen[static_cast<std::size_t>(MoveColumn::Index)]) {
    return RefusedReading(ImportPlace::Row, 1, "", ImportRule::NoMoveColumn);
  }

  TableReading reading;
  reading.rows.format = TableFormat::Csv;
  // A row is some kilobyte: growing the list row by row would copy a whole table's worth into
  // fresh pages several times over. Room for every move costs only the pages the rows fill.
  reading.rows.moves.reserve(kMoveCount);
  int rowNumber = 1;
  // One row, emptied for each record: most records of a padded file are blank, and making a
  // row of every column for each of them would cost more than reading them.
  MoveRow row;
  while (csv.NextRecord()) {
    ++rowNumber;
    for (const auto& [position, column] : header.named) {
      row.cells[static_cast<std::size_t>(column)].reset();
    }
    row.number = rowNumber;
    std::size_t cells = 0;
    auto next = header.named.begin();
    bool blank = true;
    // The first value outside the named columns: in an unnamed column, or past the header.
    std::optional<std::size_t> stray;
    while (csv.NextCell(cell)) {
      const std::size_t position = cells++;
      if (!cell.empty()) blank = false;
      if (next != header.named.end() && next->first == position) {
        row.cells[static_cast<std::size_t>(next->second)] = std::move(cell);
        ++next;
      } else if (!cell.empty() && !stray) {
        stray = position;
      }
    }
    if (csv.Problem() != CsvProblem::None) return CsvProblemReading(csv);
    // A row of empty cells is what a spreadsheet writes for a row left blank.
    if (blank) continue;
    if (stray && *stray < header.cells) {
      return RefusedReading(ImportPlace::Row, rowNumber, "", ImportRule::UnnamedColumn);
    }
    if (stray || cells < header.NamedEnd()) {
      return RefusedReading(ImportPlace::Row, rowNumber, "", ImportRule::CellCount,
                            {std::to_string(cells), std::to_string(header.cells)});
    }
    if (reading.rows.moves.size() == static_cast<std::size_t>(kMoveCount)) {
      return RefusedReading(ImportPlace::Row, rowNumber, "", ImportRule::TooManyMoves,
                            {std::to_string(kMoveCount)});
    }
    reading.rows.moves.push_back(std::move(row));
  }
  if (csv.Problem() != CsvProblem::None) return CsvProblemReading(csv);
  return reading;
}

}  // namespace brastel
