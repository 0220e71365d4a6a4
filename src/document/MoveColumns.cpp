/*
 * Ties each move table column to its key, its value range and the move field behind it, for both
 * export and import. Column hands out the row of kColumns for an enum value, while FindMoveColumn
 * and FindHeaderColumn go from text back to the column. ExportCell builds a cell from StoredValue,
 * from a vocabulary list or from a flag bit, and ListedValue turns a list name back into the
 * stored number. The lists are converted to UTF-8 on first use and kept in function statics, so
 * the references handed out stay valid. The enum order, the rows of kColumns and the slots of
 * ListSlot must change together.
 */
#include "document/MoveColumns.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "document/OffsetText.h"
#include "text/Windows1252.h"
#include "vocabulary/GameVocabulary.h"

namespace brastel {

namespace {

constexpr std::int64_t kByteHigh = 255;

using enum CellKind;

// Column indexes this array by enum value, so the rows must stand in the order of MoveColumn. A
// row left out still compiles: the later ones move up and the last is left empty. Priority is the
// one signed field, -128 to 127.
const std::array<ColumnInfo, kMoveColumnCount> kColumns{{
    {"move", Number, 1, kMoveCount},
    {"index", Number, 0, kMoveCount - 1},
    {"name", Text},
    {"effect", Number, 0, kByteHigh},
    {"power", Number, 0, kByteHigh},
    {"type", Number, 0, kByteHigh},
    {"accuracy", Number, 0, kByteHigh},
    {"pp", Number, 0, kByteHigh},
    {"effectAccuracy", Number, 0, kByteHigh},
    {"target", Number, 0, kByteHigh},
    {"priority", Number, -128, 127},
    {"flags", Number, 0, kByteHigh},
    {"descOffset", Number, 0, 0xFFFFFF},
    {"room", Shown},
    {"description", Text},
    {"contestEffect", Number, 0, kByteHigh, true},
    {"contestType", Number, 0, kByteHigh, true},
    {"typeName", Listed, 0, 0},
    {"effectName", Listed, 0, 0},
    {"targetName", Listed, 0, 0},
    {"contact", Number, 0, 1},
    {"protect", Number, 0, 1},
    {"magicCoat", Number, 0, 1},
    {"snatch", Number, 0, 1},
    {"mirrorMove", Number, 0, 1},
    {"kingsRock", Number, 0, 1},
    {"contestTypeName", Listed, 0, 0, true},
}};

// The four Listed columns, in the order of the lists below; -1 for any other column.
int ListSlot(MoveColumn column) {
  switch (column) {
    case MoveColumn::TypeName:
      return 0;
    case MoveColumn::EffectName:
      return 1;
    case MoveColumn::TargetName:
      return 2;
    case MoveColumn::ContestTypeName:
      return 3;
    default:
      return -1;
  }
}

using NameLists = std::array<std::vector<std::string>, 4>;

const std::vector<std::string>& InSlot(const NameLists& lists, MoveColumn column) {
  // Static because the function returns a reference: a local vector would be gone by the time the
  // caller reads it.
  static const std::vector<std::string> none;
  const int slot = ListSlot(column);
  return slot < 0 ? none : lists[static_cast<std::size_t>(slot)];
}

// The English items of the list a Listed column reads, as UTF-8.
const std::vector<std::string>& ListItems(MoveColumn column) {
  // Keeps every item, empty or repeated, so that an item's place in the vector stays its place in
  // the vocabulary list. ItemOf and ListedValue count on that.
  static const auto convert = [](const VocabularyList& list) {
    std::vector<std::string> items;
    for (const std::string& item : list[InterfaceLanguage::English])
      items.push_back(Windows1252ToUtf8(item));
    return items;
  };
  // Built once, at the first call. The order must match ListSlot, or type numbers would be shown
  // with the names of another list.
  static const NameLists lists{convert(TypeNames), convert(EffectNames), convert(TargetNames),
                               convert(ContestTypeNames)};
  return InSlot(lists, column);
}

// Item index of a list; the empty text for a value the list has no item for.
std::string ItemOf(MoveColumn column, int index) {
  const std::vector<std::string>& items = ListItems(column);
  if (index < 0 || index >= static_cast<int>(items.size())) return {};
  return items[static_cast<std::size_t>(index)];
}

}  // namespace

// The enum value is the row number and is not checked, so column must be a real MoveColumn.
const ColumnInfo& Column(MoveColumn column) {
  return kColumns[static_cast<std::size_t>(column)];
}

// The comparison is exact: "power" finds the column, "Power" does not. FindHeaderColumn is the
// lenient one.
std::optional<MoveColumn> FindMoveColumn(std::string_view key) {
  for (int c = 0; c < kMoveColumnCount; ++c) {
    if (kColumns[static_cast<std::size_t>(c)].key == key) return static_cast<MoveColumn>(c);
  }
  return std::nullopt;
}

std::optional<MoveColumn> FindHeaderColumn(std::string_view cell) {
  const std::size_t first = cell.find_first_not_of(" \t");
  // A cell that is empty or only blanks names no column. Leaving here also keeps npos out of the
  // substr below.
  if (first == std::string_view::npos) return std::nullopt;
  // For " Move " first is 1 and the last letter is at 4, so the length is 4 + 1 - 1 = 4 and "Move"
  // remains.
  cell = cell.substr(first, cell.find_last_not_of(" \t") + 1 - first);
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  for (int c = 0; c < kMoveColumnCount; ++c) {
    const std::string_view key = kColumns[static_cast<std::size_t>(c)].key;
    // The sizes are compared first because std::equal reads as many characters of cell as key has;
    // a shorter cell would be read past its end.
    if (key.size() == cell.size() &&
        std::equal(key.begin(), key.end(), cell.begin(),
                   [&](char a, char b) { return lower(a) == lower(b); })) {
      return static_cast<MoveColumn>(c);
    }
  }
  return std::nullopt;
}

// A column that is no flag gives 0, a mask that shares no bit with any flags value.
std::uint8_t FlagBit(MoveColumn column) {
  switch (column) {
    case MoveColumn::Contact:
      return MoveFlags::Mask(kContactFlag);
    case MoveColumn::Protect:
      return MoveFlags::Mask(kProtectFlag);
    case MoveColumn::MagicCoat:
      return MoveFlags::Mask(kMagicCoatFlag);
    case MoveColumn::Snatch:
      return MoveFlags::Mask(kSnatchFlag);
    case MoveColumn::MirrorMove:
      return MoveFlags::Mask(kMirrorMoveFlag);
    case MoveColumn::KingsRock:
      return MoveFlags::Mask(kKingsRockFlag);
    default:
      return 0;
  }
}

// Texts leave Windows-1252 here and become UTF-8. A column outside Name to ContestType gives the
// number 0, which looks the same as a stored 0, so callers must keep to that span.
TableValue StoredValue(const MoveClass& move, MoveColumn column) {
  switch (column) {
    case MoveColumn::Name:
      return Windows1252ToUtf8(move.name);
    case MoveColumn::Effect:
      return move.effect;
    case MoveColumn::Power:
      return move.power;
    case MoveColumn::Type:
      return move.type;
    case MoveColumn::Accuracy:
      return move.accuracy;
    case MoveColumn::PP:
      return move.pp;
    case MoveColumn::EffectAccuracy:
      return move.effectAccuracy;
    case MoveColumn::Target:
      return move.target;
    case MoveColumn::Priority:
      return move.priority;
    case MoveColumn::Flags:
      return move.flags.Value();
    case MoveColumn::DescOffset:
      return move.descOffset;
    case MoveColumn::Room:
      return move.room;
    case MoveColumn::Description:
      return Windows1252ToUtf8(move.description);
    case MoveColumn::ContestEffect:
      return move.contestEffect;
    case MoveColumn::ContestType:
      return move.contestType;
    default:
      return std::int64_t{0};
  }
}

std::string ExportCell(const GameImage& image, int i, MoveColumn column) {
  const MoveClass& move = image.Moves[static_cast<std::size_t>(i)];
  const bool contests = image.Offsets.HasContestTables();
  // Comes before the switch so that contestEffect, contestType and contestTypeName are all left
  // empty for a game without contest tables, instead of showing a number that means nothing there.
  if (Column(column).contest && !contests) return {};
  switch (column) {
    case MoveColumn::Move:
      // Position 32 is written as 33, the number the games use.
      return std::to_string(MoveNumber(i));
    case MoveColumn::Index:
      return std::to_string(i);
    case MoveColumn::DescOffset:
      return OffsetText(static_cast<std::uint32_t>(move.descOffset));
    case MoveColumn::Name:
    case MoveColumn::Effect:
    case MoveColumn::Power:
    case MoveColumn::Type:
    case MoveColumn::Accuracy:
    case MoveColumn::PP:
    case MoveColumn::EffectAccuracy:
    case MoveColumn::Target:
    case MoveColumn::Priority:
    case MoveColumn::Flags:
    case MoveColumn::Room:
    case MoveColumn::Description:
    case MoveColumn::ContestEffect:
    case MoveColumn::ContestType: {
      // Not const, so that the text can be moved out of the variant below instead of copied. A
      // number is written in decimal, with its sign: a priority of -6 gives "-6".
      TableValue value = StoredValue(move, column);
      if (const auto* number = std::get_if<std::int64_t>(&value)) return std::to_string(*number);
      return std::move(std::get<std::string>(value));
    }
    case MoveColumn::TypeName:
      return ItemOf(column, move.type);
    case MoveColumn::EffectName:
      return ItemOf(column, move.effect);
    case MoveColumn::TargetName:
      // The target byte is not itself a place in the list, unlike the type and effect numbers:
      // GetTargetInt finds the place, and ListedValue goes the other way with GetTargetChar.
      return ItemOf(column, GetTargetInt(move.target));
    case MoveColumn::ContestTypeName:
      return ItemOf(column, move.contestType);
    case MoveColumn::Contact:
    case MoveColumn::Protect:
    case MoveColumn::MagicCoat:
    case MoveColumn::Snatch:
    case MoveColumn::MirrorMove:
    case MoveColumn::KingsRock:
      // Flags of 0x21 give "1" for contact (0x01) and kingsRock (0x20) and "0" for the other four.
      return (move.flags.Value() & FlagBit(column)) != 0 ? "1" : "0";
  }
  // Every enumerator returns inside the switch. Without a default label, a compiler can warn when
  // a new column has no case.
  return {};
}

namespace {

// A name as the lists are looked up by: a spreadsheet user types "fire" for Fire as readily as
// a header in other letters. The English names are ASCII, so folding ASCII is folding them.
std::string Folded(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return folded;
}

}  // namespace

std::optional<std::uint8_t> ListedValue(MoveColumn column, std::string_view name) {
  // A table names a value on every row: the lists are looked up by name, not searched.
  using Index = std::unordered_map<std::string, std::uint8_t>;
  // Builds the map from folded name to stored number for one list. Keys are folded here and the
  // name is folded at lookup, so both sides must go through Folded.
  static const auto index = [](MoveColumn list) {
    Index found;
    const std::vector<std::string>& items = ListItems(list);
    // The first item of a name wins, as a search from the top of the list would find it.
    for (std::size_t k = items.size(); k-- > 0;) {
      found[Folded(items[k])] = list == MoveColumn::TargetName ? GetTargetChar(static_cast<int>(k))
                                                               : static_cast<std::uint8_t>(k);
    }
    return found;
  };
  // All four maps are built at the first call, whichever column it asks for, and only read
  // afterwards.
  static const Index types = index(MoveColumn::TypeName);
  static const Index effects = index(MoveColumn::EffectName);
  static const Index targets = index(MoveColumn::TargetName);
  static const Index contestTypes = index(MoveColumn::ContestTypeName);
  const Index* names = column == MoveColumn::TypeName          ? &types
                       : column == MoveColumn::EffectName      ? &effects
                       : column == MoveColumn::TargetName      ? &targets
                       : column == MoveColumn::ContestTypeName ? &contestTypes
                                                               : nullptr;
  // A column that is not Listed has no map and gives nullopt, just as an unknown name does.
  if (names == nullptr) return std::nullopt;
  const auto found = names->find(Folded(name));
  if (found == names->end()) return std::nullopt;
  return found->second;
}

const std::vector<std::string>& ListedNames(MoveColumn column) {
  static const auto unique = [](MoveColumn list) {
    std::vector<std::string> names;
    for (const std::string& item : ListItems(list)) {
      // Drops empty items and later repeats, so a place in this vector is not the item's number;
      // ListedValue gives that. The search through names is slow for long lists but runs once per
      // list.
      if (!item.empty() && std::find(names.begin(), names.end(), item) == names.end())
        names.push_back(item);
    }
    return names;
  };
  // Same slot order as ListSlot, as in ListItems.
  static const NameLists lists{unique(MoveColumn::TypeName), unique(MoveColumn::EffectName),
                               unique(MoveColumn::TargetName), unique(MoveColumn::ContestTypeName)};
  return InSlot(lists, column);
}

}  // namespace brastel
