#pragma once
// The columns of the move table as export writes them and import reads them: first the keys
// of the dump in its order, then readable forms of some of them (type, effect, target and
// contest type by name, the six flags as 0 or 1). A cell holds what the dump holds, as UTF-8
// text; descOffset is written in hexadecimal after 0x, as the window shows offsets, and read
// in either form. Import reads a readable column where the table lacks the number column it stands
// for, and checks that the two agree where a row gives both; an empty readable cell says nothing.
//
// A move is named by its number in the games (1 to 354, TACKLE is 33). Tables written before
// named it by its place in the list, index (0 to 353): import still reads that column, which
// export no longer writes.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "image/GameImage.h"

namespace brastel {

// A value of the dump: a number, or a text in UTF-8.
using TableValue = std::variant<std::int64_t, std::string>;

enum class MoveColumn {
  Move,
  Index,
  Name,
  Effect,
  Power,
  Type,
  Accuracy,
  PP,
  EffectAccuracy,
  Target,
  Priority,
  Flags,
  DescOffset,
  Room,
  Description,
  ContestEffect,
  ContestType,
  // Readable forms, after the dump's keys.
  TypeName,
  EffectName,
  TargetName,
  Contact,
  Protect,
  MagicCoat,
  Snatch,
  MirrorMove,
  KingsRock,
  ContestTypeName,
};
inline constexpr int kMoveColumnCount = static_cast<int>(MoveColumn::ContestTypeName) + 1;

// How import reads a column's cells.
enum class CellKind {
  Number,  // a whole number within the column's range
  Text,    // a game text (name, description)
  Listed,  // an item of one of the vocabulary lists, in English
  Shown,   // written by export only; import ignores it
};

struct ColumnInfo {
  std::string_view key;
  CellKind kind;
  std::int64_t low = 0;
  std::int64_t high = 0;
  // A column of the contest tables: empty for a game without them.
  bool contest = false;
};

const ColumnInfo& Column(MoveColumn column);
// The column with this key, as a JSON key names it.
std::optional<MoveColumn> FindMoveColumn(std::string_view key);
// The column a CSV header cell names: spreadsheet users retype headers, so letter case and
// spaces around the name do not matter.
std::optional<MoveColumn> FindHeaderColumn(std::string_view cell);
// Whether export writes the column; index is only read.
inline bool Exported(MoveColumn column) {
  return column != MoveColumn::Index;
}

// The game's number of the move at list position i.
inline int MoveNumber(int i) {
  return i + 1;
}

// The flag bit a flag column stands for (0x01 Contact to 0x20 King's Rock); 0 for any other.
std::uint8_t FlagBit(MoveColumn column);

// The value move holds in one of the dump's columns after the move's number (Name to ContestType):
// the one place that says which field of a move each of them is.
TableValue StoredValue(const MoveClass& move, MoveColumn column);

// The cell export writes for move i of the image in column.
std::string ExportCell(const GameImage& image, int i, MoveColumn column);

// The number of the list item named name (an item of the English list, in any letter case),
// for TypeName, EffectName, TargetName (the stored target byte) and ContestTypeName.
std::optional<std::uint8_t> ListedValue(MoveColumn column, std::string_view name);

// The names a Listed column takes (UTF-8), each once, in the list's order; none for another
// column.
const std::vector<std::string>& ListedNames(MoveColumn column);

}  // namespace brastel
