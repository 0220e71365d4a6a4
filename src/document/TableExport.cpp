/*
 * Writes the moves of a game image as one JSON object or as a CSV table. DumpObject assembles the
 * JSON from the header, the image and an optional table location, and still gives a complete
 * object when there is no image; ExportJson turns that object into text. ExportCsv builds its rows
 * separately, through ExportCell. Both take their column names from Column.
 */
#include "document/TableExport.h"

#include <vector>

#include "document/ImageCaption.h"
#include "document/ImageStanding.h"
#include "document/MoveColumns.h"
#include "text/Csv.h"
#include "text/Windows1252.h"

namespace brastel {

namespace {

using Json = nlohmann::ordered_json;

// The six table offsets in the order of the tables: names, battle data, description
// pointers, contest data, contest descriptions, contest effects.
Json OffsetsJson(const TableOffsets& offsets) {
  return Json::array({offsets.NamesOffset, offsets.DataOffset, offsets.DescPointersOffset,
                      offsets.ContestDataOffset, offsets.ContestDescsOffset,
                      offsets.ContestEffectsOffset});
}

Json MovesJson(const GameImage& image) {
  Json moves = Json::array();
  for (int i = 0; i < kMoveCount; ++i) {
    const MoveClass& move = image.Moves[static_cast<std::size_t>(i)];
    Json entry{{"move", MoveNumber(i)}};
    // Walks the enumerators from Name to ContestType, both included, so their order in MoveColumn
    // is the order of the keys in each entry.
    for (int c = static_cast<int>(MoveColumn::Name); c <= static_cast<int>(MoveColumn::ContestType);
         ++c) {
      const auto column = static_cast<MoveColumn>(c);
      const TableValue value = StoredValue(move, column);
      if (const auto* number = std::get_if<std::int64_t>(&value)) {
        entry[std::string(Column(column).key)] = *number;
      } else {
        entry[std::string(Column(column).key)] = std::get<std::string>(value);
      }
    }
    moves.push_back(std::move(entry));
  }
  return moves;
}

Json ContestEffectsJson(const GameImage& image) {
  Json effects = Json::array();
  // Without contest tables the list is empty, but the dump keeps its key.
  if (!image.Offsets.HasContestTables()) return effects;
  for (int e = 0; e < kContestEffectCount; ++e) {
    const ContestClass& effect = image.ContestEffects[static_cast<std::size_t>(e)];
    effects.push_back(Json{{"index", e},
                           {"description", Windows1252ToUtf8(effect.description)},
                           {"appeal", effect.appeal},
                           {"jam", effect.jam}});
  }
  return effects;
}

}  // namespace

Json DumpObject(const ImageHeader& header, const GameImage* image, const TableLocation* location) {
  // With a null image, each use of it below falls back to false, default offsets or an empty list,
  // so the main keys are present either way. The object keeps the order in which keys are added.
  Json dump{{"code", Windows1252ToUtf8(header.code)},
            {"version", header.version},
            {"supported", image != nullptr},
            {"tablesChecked", image != nullptr && image->TablesChecked},
            {"caption", Windows1252ToUtf8(ImageCaption(header))},
            {"offsets", OffsetsJson(image != nullptr ? image->Offsets : TableOffsets{})}};
  // No location means no key at all, while a location in which no table moved gives an empty list.
  if (location != nullptr) {
    Json moved = Json::array();
    for (const TableFinding& finding : location->findings) {
      if (finding.trust != TableTrust::Moved) continue;
      moved.push_back(Json{{"table", TableKey(finding.table)}, {"offset", finding.offset}});
    }
    dump["moved"] = std::move(moved);
  }
  dump["moves"] = image != nullptr ? MovesJson(*image) : Json::array();
  dump["contestEffects"] = image != nullptr ? ContestEffectsJson(*image) : Json::array();
  return dump;
}

std::string ExportJson(const ImageHeader& header, const GameImage& image,
                       const TableLocation* location) {
  // The library's dump throws on a string that is not valid UTF-8, which is why Windows-1252 texts
  // are converted on their way into the object.
  return DumpObject(header, &image, location).dump(2) + "\n";
}

std::string ExportCsv(const GameImage& image, char separator) {
  // Header and rows both go by this one list, which keeps every cell under its own heading.
  std::vector<MoveColumn> columns;
  for (int c = 0; c < kMoveColumnCount; ++c) {
    if (Exported(static_cast<MoveColumn>(c))) columns.push_back(static_cast<MoveColumn>(c));
  }
  CsvRecord cells(columns.size());
  for (std::size_t k = 0; k < columns.size(); ++k) cells[k] = Column(columns[k]).key;
  std::string text = CsvLine(cells, separator);
  for (int i = 0; i < kMoveCount; ++i) {
    // PlanImport takes a cell equal to what ExportCell gives for no edit, so writing a value in
    // another form here would make untouched cells count as edits. Every cell is overwritten for
    // each move, so nothing carries over from the row before.
    for (std::size_t k = 0; k < columns.size(); ++k) cells[k] = ExportCell(image, i, columns[k]);
    text += CsvLine(cells, separator);
  }
  return text;
}

}  // namespace brastel
