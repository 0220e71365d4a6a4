#include "document/TableReading.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "image/MoveRecords.h"
#include "text/Csv.h"
#include "text/Windows1252.h"

namespace brastel {

namespace {

using Json = nlohmann::json;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The keys of the dump object that describe the image, not its tables: a dump read back as a
// table carries them, and import has nothing to do with them.
constexpr std::string_view kDumpHeaderKeys[] = {"code",          "version", "supported",
                                                "tablesChecked", "caption", "offsets"};

TableReading Refused(ImportPlace place, int number, std::string_view column, ImportRule rule,
                     std::vector<std::string> values = {}) {
  TableReading reading;
  reading.refusal =
      ImportRefusal{place, number, -1, Utf8ToWindows1252(column), rule, std::move(values)};
  return reading;
}

int LineOf(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  return 1 +
         static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
}

bool IsBlank(const CsvRecord& record) {
  return std::all_of(record.begin(), record.end(), [](const std::string& c) { return c.empty(); });
}

TableReading ReadCsvTable(std::string_view text) {
  const CsvReading csv = ReadCsv(text);
  if (csv.problem != CsvProblem::None) {
    return Refused(ImportPlace::Line, csv.problemLine, "",
                   csv.problem == CsvProblem::UnclosedQuote ? ImportRule::UnclosedQuote
                                                            : ImportRule::StrayQuote);
  }
  if (csv.records.empty()) return Refused(ImportPlace::File, 0, "", ImportRule::NoIndexColumn);

  // The header: a column for every name; an unnamed column (spreadsheets add empty ones at the
  // end) must stay empty in every row.
  const CsvRecord& header = csv.records.front();
  std::vector<std::optional<MoveColumn>> columns;
  std::array<bool, kMoveColumnCount> seen{};
  for (const std::string& name : header) {
    if (name.empty()) {
      columns.emplace_back();
      continue;
    }
    const std::optional<MoveColumn> column = FindMoveColumn(name);
    if (!column) return Refused(ImportPlace::Row, 1, name, ImportRule::UnknownColumn);
    bool& already = seen[static_cast<std::size_t>(*column)];
    if (already) return Refused(ImportPlace::Row, 1, name, ImportRule::DuplicateColumn);
    already = true;
    columns.push_back(column);
  }
  if (!seen[static_cast<std::size_t>(MoveColumn::Index)]) {
    return Refused(ImportPlace::Row, 1, "", ImportRule::NoIndexColumn);
  }
  const std::size_t named =
      columns.size() - static_cast<std::size_t>(std::distance(
                           columns.rbegin(), std::find_if(columns.rbegin(), columns.rend(),
                                                          [](const auto& c) { return c; })));

  TableReading reading;
  reading.rows.format = TableFormat::Csv;
  reading.rows.moves.reserve(csv.records.size());
  for (std::size_t r = 1; r < csv.records.size(); ++r) {
    const CsvRecord& record = csv.records[r];
    const int rowNumber = static_cast<int>(r) + 1;
    // A row of empty cells is what a spreadsheet writes for a row left blank.
    if (IsBlank(record)) continue;
    const auto wrongCellCount = [&] {
      return Refused(ImportPlace::Row, rowNumber, "", ImportRule::CellCount,
                     {std::to_string(record.size()), std::to_string(header.size())});
    };
    MoveRow row;
    row.number = rowNumber;
    for (std::size_t k = 0; k < record.size(); ++k) {
      const bool hasColumn = k < columns.size() && columns[k];
      if (!hasColumn) {
        if (record[k].empty()) continue;
        if (k < columns.size()) {
          return Refused(ImportPlace::Row, rowNumber, "", ImportRule::UnnamedColumn);
        }
        return wrongCellCount();
      }
      row.cells[static_cast<std::size_t>(*columns[k])] = record[k];
    }
    if (record.size() < named) {
      return wrongCellCount();
    }
    reading.rows.moves.push_back(std::move(row));
  }
  return reading;
}

// A JSON value as the cell a CSV would hold; nothing when the value has the wrong kind.
std::optional<std::string> CellOf(const Json& value, CellKind kind, bool flagBit) {
  if (kind == CellKind::Number) {
    if (value.is_number_integer()) return value.dump();
    if (flagBit && value.is_boolean()) return value.get<bool>() ? "1" : "0";
    return std::nullopt;
  }
  if (value.is_string()) return value.get<std::string>();
  return std::nullopt;
}

// The index an entry gives, when it is a number: it names the entry in messages.
int EntryIndex(const Json& entry, int high) {
  const auto found = entry.find("index");
  if (found == entry.end() || !found->is_number_integer()) return -1;
  const std::int64_t index = found->get<std::int64_t>();
  return index >= 0 && index <= high ? static_cast<int>(index) : -1;
}

TableReading WrongKind(ImportPlace place, int number, const std::string& key, CellKind kind,
                       const Json& value) {
  if (kind == CellKind::Number) {
    return Refused(place, number, key, ImportRule::NotNumber, {Utf8ToWindows1252(value.dump())});
  }
  return Refused(place, number, key, ImportRule::NotText);
}

// Where a field of an entry goes: its cell (nullptr for a column that is only shown, whose
// value is skipped), and how the value is read.
struct CellSlot {
  std::optional<std::string>* cell;
  CellKind kind;
  bool flag;
};

// Reads every entry of a list of moves or contest effects into rows; slotOf(row, key) finds
// where a field goes (nullopt: no such column). A refusal names the index an entry gives,
// when it gives a valid one, else the entry's place in the list.
template <typename Row, typename SlotOf>
std::optional<TableReading> ReadEntries(const Json& list, ImportPlace indexed, ImportPlace numbered,
                                        int highestIndex, SlotOf slotOf, std::vector<Row>& rows) {
  int number = 0;
  for (const Json& entry : list) {
    ++number;
    if (!entry.is_object()) return Refused(numbered, number, "", ImportRule::NotObject);
    const int index = EntryIndex(entry, highestIndex);
    const ImportPlace place = index >= 0 ? indexed : numbered;
    const int where = index >= 0 ? index : number;
    Row row;
    row.number = number;
    for (const auto& [key, value] : entry.items()) {
      const std::optional<CellSlot> slot = slotOf(row, key);
      if (!slot) return Refused(place, where, key, ImportRule::UnknownColumn);
      if (slot->cell == nullptr) continue;
      *slot->cell = CellOf(value, slot->kind, slot->flag);
      if (!*slot->cell) return WrongKind(place, where, key, slot->kind, value);
    }
    if (!*slotOf(row, "index")->cell) return Refused(place, where, "index", ImportRule::Empty);
    rows.push_back(std::move(row));
  }
  return std::nullopt;
}

TableReading ReadJsonTable(std::string_view text) {
  Json document;
  try {
    document = Json::parse(text);
  } catch (const Json::parse_error& error) {
    return Refused(ImportPlace::Line, LineOf(text, error.byte == 0 ? 0 : error.byte - 1), "",
                   ImportRule::NotJson);
  }
  if (!document.is_object()) return Refused(ImportPlace::File, 0, "", ImportRule::NotJsonObject);

  TableReading reading;
  reading.rows.format = TableFormat::Json;
  for (const auto& [key, value] : document.items()) {
    if (std::find(std::begin(kDumpHeaderKeys), std::end(kDumpHeaderKeys), key) !=
        std::end(kDumpHeaderKeys)) {
      continue;
    }
    if (key != "moves" && key != "contestEffects") {
      return Refused(ImportPlace::File, 0, key, ImportRule::UnknownColumn);
    }
    if (!value.is_array()) return Refused(ImportPlace::File, 0, key, ImportRule::NotList);
  }

  const auto moveSlot = [](MoveRow& row, const std::string& key) -> std::optional<CellSlot> {
    const std::optional<MoveColumn> column = FindMoveColumn(key);
    if (!column) return std::nullopt;
    const ColumnInfo& info = Column(*column);
    if (info.kind == CellKind::Shown) return CellSlot{nullptr, info.kind, false};
    return CellSlot{&row.cells[static_cast<std::size_t>(*column)], info.kind,
                    FlagBit(*column) != 0};
  };
  const auto effectSlot = [](EffectRow& row, const std::string& key) -> std::optional<CellSlot> {
    if (key == "description") return CellSlot{&row.description, CellKind::Text, false};
    std::optional<std::string>* cell = key == "index"    ? &row.index
                                       : key == "appeal" ? &row.appeal
                                       : key == "jam"    ? &row.jam
                                                         : nullptr;
    if (cell == nullptr) return std::nullopt;
    return CellSlot{cell, CellKind::Number, false};
  };
  if (const auto moves = document.find("moves"); moves != document.end()) {
    if (auto refused = ReadEntries(*moves, ImportPlace::Move, ImportPlace::MoveEntry,
                                   kMoveCount - 1, moveSlot, reading.rows.moves)) {
      return std::move(*refused);
    }
  }
  if (const auto effects = document.find("contestEffects"); effects != document.end()) {
    if (auto refused = ReadEntries(*effects, ImportPlace::Effect, ImportPlace::EffectEntry,
                                   kContestEffectCount - 1, effectSlot, reading.rows.effects)) {
      return std::move(*refused);
    }
  }
  return reading;
}

}  // namespace

TableReading ReadTableText(std::string_view text) {
  if (const std::size_t bad = FirstNonUtf8Byte(text); bad != std::string_view::npos) {
    return Refused(ImportPlace::Line, LineOf(text, bad), "", ImportRule::NotUtf8);
  }
  std::string_view rest = text;
  if (rest.starts_with(kByteOrderMark)) rest.remove_prefix(kByteOrderMark.size());
  const std::size_t first = rest.find_first_not_of(" \t\r\n");
  if (first != std::string_view::npos && (rest[first] == '{' || rest[first] == '[')) {
    // The mark holds no line break, so line numbers counted without it stay the file's.
    return ReadJsonTable(rest);
  }
  return ReadCsvTable(text);
}

}  // namespace brastel
