#include "document/TableImport.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "image/FreeSpace.h"
#include "image/ImageLayout.h"
#include "image/ImageLoading.h"
#include "image/OwnedBytes.h"
#include "text/ByteOrderMark.h"
#include "text/NearestWord.h"
#include "text/TokenString.h"
#include "text/WholeNumber.h"
#include "text/Windows1252.h"

namespace brastel {

namespace {

using Values = std::vector<std::string>;

// Thrown by the first broken rule; PlanImport turns it into the refusal.
struct Refused {
  ImportRefusal refusal;
};

// How the messages about one row or entry name it.
struct RowName {
  ImportPlace place = ImportPlace::File;
  int number = 0;
  int index = -1;

  [[noreturn]] void Refuse(std::string_view column, ImportRule rule, Values values = {}) const {
    throw Refused{ImportRefusal{place, number, index, QuotedText(column), rule, std::move(values)}};
  }
  [[noreturn]] void Refuse(MoveColumn column, ImportRule rule, Values values = {}) const {
    Refuse(Column(column).key, rule, std::move(values));
  }
};

RowName NameOfRow(TableFormat format, const MoveRow& row, int index) {
  if (format == TableFormat::Csv) return {ImportPlace::Row, row.number, index};
  if (index >= 0) return {ImportPlace::Move, index};
  return {ImportPlace::MoveEntry, row.number};
}

// A whole number in decimal, or hexadecimal after 0x, with an optional minus sign; held at a
// ceiling far above every column's range instead of overflowing.
std::optional<std::int64_t> CellNumber(std::string_view text) {
  constexpr std::int64_t kCeiling = std::int64_t{1} << 40;
  const std::optional<std::int64_t> value =
      ParseWholeNumber(text, NumberDigits::DecimalOrHex, NumberSign::Minus, kCeiling);
  // Export never writes -0, and JSON's -0 reaches here as written: a sign that says nothing
  // is more likely a slip than a zero, so it is refused rather than guessed at.
  if (value == 0 && text.starts_with('-')) return std::nullopt;
  return value;
}

std::int64_t NumberIn(const RowName& name, std::string_view column, const std::string& cell,
                      std::int64_t low, std::int64_t high) {
  if (cell.empty()) name.Refuse(column, ImportRule::Empty);
  const std::optional<std::int64_t> value = CellNumber(cell);
  if (!value) name.Refuse(column, ImportRule::NotNumber, {QuotedText(cell)});
  if (*value < low || *value > high) {
    name.Refuse(column, ImportRule::OutOfRange,
                {QuotedText(cell), std::to_string(low), std::to_string(high)});
  }
  return *value;
}

std::int64_t NumberCell(const RowName& name, MoveColumn column, const std::string& cell) {
  const ColumnInfo& info = Column(column);
  return NumberIn(name, info.key, cell, info.low, info.high);
}

// One character of the UTF-8 text from p, as the message names it: itself, or U+XXXX when
// Windows-1252 has no byte for it.
std::string CharacterAt(std::string_view utf8, std::size_t p, std::size_t& length) {
  const auto lead = static_cast<unsigned char>(utf8[p]);
  length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  length = std::min(length, utf8.size() - p);
  const std::string_view character = utf8.substr(p, length);
  if (CrossesToWindows1252(character)) return Utf8ToWindows1252(character);
  char32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    code = (code << 6) | (static_cast<unsigned char>(character[k]) & 0x3F);
  }
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(code));
  return buffer;
}

// The cell as a game text of at most room game characters, each of which the game can write
// and read back as it was.
std::string GameText(const RowName& name, MoveColumn column, const std::string& cell, int room,
                     ImportRule tooLong) {
  for (std::size_t p = 0, length = 0; p < cell.size(); p += length) {
    // Pasted in with a copied text, the mark shows as nothing in a spreadsheet: it is named.
    if (cell.substr(p).starts_with(kByteOrderMark)) {
      name.Refuse(column, ImportRule::BadCharacter, {QuotedText(kByteOrderMark)});
    }
    const std::string character = CharacterAt(cell, p, length);
    if (character.starts_with("U+")) name.Refuse(column, ImportRule::BadCharacter, {character});
  }
  const std::string text = Utf8ToWindows1252(cell);
  int count = 0;
  for (std::size_t p = 0; p < text.size(); ++count) {
    const std::size_t length = TokenLength(text, p);
    const std::string_view token(text.data() + p, length);
    const std::uint8_t b = EncodeToken(token);
    // The terminator would end the text there; the fallback byte stands for a token the game
    // has no byte for (or, as "?" itself, for the question mark).
    if (b == Terminator || (b == FallbackByte && token != "?")) {
      // A line break or another control character is named by its code, not shown raw.
      const auto first = static_cast<unsigned char>(token.front());
      std::string shown(token);
      if (length == 1 && (first < 0x20 || first == 0x7F)) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "U+%04X", first);
        shown = buffer;
      }
      name.Refuse(column, ImportRule::BadCharacter, {shown});
    }
    p += length;
  }
  if (count > room) {
    name.Refuse(column, tooLong, {std::to_string(count), std::to_string(std::max(room, 0))});
  }
  return text;
}

// A list this long is named whole in a refusal; a longer one (the effects) by its first names.
constexpr std::size_t kNamesShownWhole = 18;
constexpr std::size_t kNamesShownFirst = 8;

// What a refusal of a name no list item has quotes: the cell, the names the column takes (or
// the first few), how many it takes, the one the cell most likely meant (or nothing), and how
// many are named.
Values NotListedValues(MoveColumn column, const std::string& cell) {
  const std::vector<std::string>& names = ListedNames(column);
  const std::size_t shown = names.size() <= kNamesShownWhole ? names.size() : kNamesShownFirst;
  std::string list;
  for (std::size_t k = 0; k < shown; ++k) {
    if (k > 0) list += ", ";
    list += names[k];
  }
  const std::vector<std::string_view> words(names.begin(), names.end());
  const std::optional<std::string_view> meant = NearestWord(cell, words);
  return {QuotedText(cell), Utf8ToWindows1252(list), std::to_string(names.size()),
          meant ? Utf8ToWindows1252(*meant) : std::string(), std::to_string(shown)};
}

// How many moves pointing where this image has neither a description nor free space make a
// descOffset column another image's: a hand edit repoints one move or a few, while a table of
// another revision moves dozens or all 354.
constexpr int kForeignOffsets = 5;

// The most appeal or jam that, stored as ten times itself, still fits a byte.
constexpr std::int64_t kMaxTenths = 25;

class Planner {
 public:
  Planner(const DescriptionGround& ground, const TableRows& rows, ImportPlan& plan, bool overwrite,
          bool findFreeSpace)
      : ground_(ground),
        overwrite_(overwrite),
        findFreeSpace_(findFreeSpace),
        image_(ground.image),
        rows_(rows),
        plan_(plan),
        contests_(ground.image.Offsets.HasContestTables()) {}

  void Run() {
    plan_.moves = image_.Moves;
    plan_.effects = image_.ContestEffects;
    CheckOffsetsBelong();
    for (const MoveRow& row : rows_.moves) {
      const int index = RowIndex(row);
      const RowName name = NameOfRow(rows_.format, row, index);
      if (rowNames_[static_cast<std::size_t>(index)]) {
        name.Refuse(row.Cell(MoveColumn::Move) ? MoveColumn::Move : MoveColumn::Index,
                    ImportRule::GivenTwice);
      }
      rowNames_[static_cast<std::size_t>(index)] = name;
      ApplyRow(row, index, name);
    }
    std::array<bool, kContestEffectCount> effectSeen{};
    for (const EffectRow& row : rows_.effects) ApplyEffectRow(row, effectSeen);
    CollectChanges();
    CheckDescriptionsApart();
  }

 private:
  // The move a row names: by its number in the games or, in a table written before, by its
  // place in the list; a row that gives both must give the same move.
  int RowIndex(const MoveRow& row) const {
    const RowName name = NameOfRow(rows_.format, row, -1);
    const std::optional<std::string>& moveCell = row.Cell(MoveColumn::Move);
    const std::optional<std::string>& indexCell = row.Cell(MoveColumn::Index);
    if (!moveCell && !indexCell) name.Refuse(MoveColumn::Move, ImportRule::Empty);
    std::optional<int> byMove;
    if (moveCell) byMove = static_cast<int>(NumberCell(name, MoveColumn::Move, *moveCell)) - 1;
    if (!indexCell) return *byMove;
    const auto byIndex = static_cast<int>(NumberCell(name, MoveColumn::Index, *indexCell));
    if (byMove && *byMove != byIndex) {
      name.Refuse(MoveColumn::Index, ImportRule::Disagree, {"move", QuotedText(*moveCell)});
    }
    return byIndex;
  }

  // A table exported from another image or revision points nearly every move where this image
  // holds other bytes. Told row by row, the first offset would be blamed as overwriting data,
  // which leads toward allowing just that; so the column is refused as a whole first, whatever
  // --allow-overwrite says, as long as enough moves point nowhere to tell it from a few
  // deliberate repoints.
  void CheckOffsetsBelong() const {
    int nowhere = 0;
    for (const MoveRow& row : rows_.moves) {
      const std::optional<std::string>& cell = row.Cell(MoveColumn::DescOffset);
      if (!cell) continue;
      int i = 0;
      try {
        i = RowIndex(row);
      } catch (const Refused&) {
        continue;  // told when the row itself is read
      }
      const std::optional<std::int64_t> offset = CellNumber(*cell);
      const ColumnInfo& info = Column(MoveColumn::DescOffset);
      if (!offset || *offset < info.low || *offset > info.high ||
          *offset == image_.Moves[static_cast<std::size_t>(i)].descOffset) {
        continue;
      }
      // The row's text still at the place it names (a table exported before a repoint) is
      // this image's, whatever the place is now.
      const std::optional<std::string>& description = row.Cell(MoveColumn::Description);
      if (description && HoldsText(ground_, static_cast<std::uint32_t>(*offset),
                                   Utf8ToWindows1252(*description))) {
        continue;
      }
      switch (DescriptionPlaceAt(ground_, i, static_cast<std::uint32_t>(*offset))) {
        case DescriptionPlace::OwnDescription:
        case DescriptionPlace::DescriptionStart:
        case DescriptionPlace::FreeSpace:
          break;
        default:
          ++nowhere;
      }
    }
    if (nowhere >= kForeignOffsets) {
      throw Refused{ImportRefusal{ImportPlace::File,
                                  0,
                                  -1,
                                  "descOffset",
                                  ImportRule::ForeignOffsets,
                                  {std::to_string(nowhere)}}};
    }
  }

  // The cell of column when it is an edit: given, and not what export writes for the image.
  const std::string* Edited(const MoveRow& row, int i, const RowName& name, MoveColumn column) {
    const std::optional<std::string>& cell = row.Cell(column);
    if (!cell || *cell == ExportCell(image_, i, column)) return nullptr;
    if (Column(column).contest && !contests_) {
      // The dump of such a game still holds the two contest numbers the editor keeps.
      const MoveClass& move = image_.Moves[static_cast<std::size_t>(i)];
      const int kept = column == MoveColumn::ContestEffect ? move.contestEffect : move.contestType;
      if (*cell == std::to_string(kept)) return nullptr;
      name.Refuse(column, ImportRule::NoContests);
    }
    return &*cell;
  }

  // A value that a number column and, where there is one, its readable column may give: the
  // number column wins where the table has it, and the two must agree where a row gives both.
  std::int64_t Value(const MoveRow& row, int i, const RowName& name, MoveColumn numberColumn,
                     std::optional<MoveColumn> listColumn, std::int64_t current) {
    std::optional<std::int64_t> byNumber;
    const std::optional<std::string>& numberCell = row.Cell(numberColumn);
    if (numberCell) {
      const std::string* edited = Edited(row, i, name, numberColumn);
      byNumber = edited != nullptr ? NumberCell(name, numberColumn, *edited) : current;
    }
    std::optional<std::int64_t> byName;
    if (listColumn) {
      const std::optional<std::string>& cell = row.Cell(*listColumn);
      if (cell && !cell->empty()) {
        if (Column(*listColumn).contest && !contests_)
          name.Refuse(*listColumn, ImportRule::NoContests);
        const std::optional<std::uint8_t> listed = ListedValue(*listColumn, *cell);
        if (!listed)
          name.Refuse(*listColumn, ImportRule::NotListed, NotListedValues(*listColumn, *cell));
        byName = *listed;
      }
    }
    if (byNumber && byName && *byNumber != *byName) {
      name.Refuse(*listColumn, ImportRule::Disagree,
                  {std::string(Column(numberColumn).key), QuotedText(*numberCell)});
    }
    return byNumber ? *byNumber : byName ? *byName : current;
  }

  std::uint8_t Byte(const MoveRow& row, int i, const RowName& name, MoveColumn numberColumn,
                    std::optional<MoveColumn> listColumn, std::uint8_t current) {
    return static_cast<std::uint8_t>(Value(row, i, name, numberColumn, listColumn, current));
  }

  // The flags byte, and the six flag columns that say its bits 0x01 to 0x20 one by one.
  std::uint8_t Flags(const MoveRow& row, int i, const RowName& name, std::uint8_t current) {
    const std::optional<std::string>& byteCell = row.Cell(MoveColumn::Flags);
    std::optional<std::uint8_t> byByte;
    if (byteCell) byByte = Byte(row, i, name, MoveColumn::Flags, std::nullopt, current);
    auto flags = current;
    for (MoveColumn column : {MoveColumn::Contact, MoveColumn::Protect, MoveColumn::MagicCoat,
                              MoveColumn::Snatch, MoveColumn::MirrorMove, MoveColumn::KingsRock}) {
      const std::optional<std::string>& cell = row.Cell(column);
      if (!cell || cell->empty()) continue;
      const bool set = NumberCell(name, column, *cell) != 0;
      const std::uint8_t bit = FlagBit(column);
      if (byByte && ((*byByte & bit) != 0) != set) {
        name.Refuse(column, ImportRule::Disagree, {"flags", QuotedText(*byteCell)});
      }
      flags = static_cast<std::uint8_t>(set ? flags | bit : flags & ~bit);
    }
    return byByte ? *byByte : flags;
  }

  void ApplyRow(const MoveRow& row, int i, const RowName& name) {
    const MoveClass& before = image_.Moves[static_cast<std::size_t>(i)];
    MoveClass& move = plan_.moves[static_cast<std::size_t>(i)];

    if (const std::string* cell = Edited(row, i, name, MoveColumn::Name)) {
      move.name = GameText(name, MoveColumn::Name, *cell, kNameLength, ImportRule::NameTooLong);
    }
    move.effect = Byte(row, i, name, MoveColumn::Effect, MoveColumn::EffectName, before.effect);
    move.power = Byte(row, i, name, MoveColumn::Power, std::nullopt, before.power);
    move.type = Byte(row, i, name, MoveColumn::Type, MoveColumn::TypeName, before.type);
    move.accuracy = Byte(row, i, name, MoveColumn::Accuracy, std::nullopt, before.accuracy);
    move.pp = Byte(row, i, name, MoveColumn::PP, std::nullopt, before.pp);
    move.effectAccuracy =
        Byte(row, i, name, MoveColumn::EffectAccuracy, std::nullopt, before.effectAccuracy);
    move.target = Byte(row, i, name, MoveColumn::Target, MoveColumn::TargetName, before.target);
    move.priority = static_cast<std::int8_t>(
        Value(row, i, name, MoveColumn::Priority, std::nullopt, before.priority));
    move.flags = MoveFlags(Flags(row, i, name, before.flags.Value()));

    if (const std::string* cell = Edited(row, i, name, MoveColumn::DescOffset)) {
      const auto offset =
          static_cast<std::int32_t>(NumberCell(name, MoveColumn::DescOffset, *cell));
      if (offset != before.descOffset) {
        CheckPlace(name, i, static_cast<std::uint32_t>(offset));
        // As the pointer dialog does: the move points at the new offset and shows what lies
        // there, unless the row gives it a description, which must then fit the room there.
        const DescriptionThere span =
            ReadDescription(ground_.image.RomIn, static_cast<std::uint32_t>(offset));
        move.descOffset = offset;
        move.room = span.room;
        move.description = span.text;
        repointedText_[static_cast<std::size_t>(i)] = span.text;
      }
    }
    // A repointed move takes the row's description whatever it holds: the table says what
    // the move shows. Otherwise a description left as exported is no edit.
    const bool repointed = move.descOffset != before.descOffset;
    const std::optional<std::string>& description = row.Cell(MoveColumn::Description);
    const std::string* edited = repointed ? (description ? &*description : nullptr)
                                          : Edited(row, i, name, MoveColumn::Description);
    if (repointed && !overwrite_) {
      // Judged with the text the row gives the move: bytes that already hold it (the old
      // place of a table exported before a repoint) are not written over.
      const std::string text = edited != nullptr
                                   ? GameText(name, MoveColumn::Description, *edited,
                                              kMaxDescriptionRoom, ImportRule::DescriptionTooLong)
                                   : std::string();
      if (WritesOverOtherBytes(ground_, i, static_cast<std::uint32_t>(move.descOffset),
                               edited != nullptr ? &text : nullptr)) {
        name.Refuse(MoveColumn::DescOffset, ImportRule::DescriptionOverData);
      }
    }
    if (edited != nullptr) {
      // A text longer than its room goes to free space, where asked and where the table left
      // the place to the import.
      const bool mayMove = findFreeSpace_ && !repointed;
      move.description =
          GameText(name, MoveColumn::Description, *edited,
                   mayMove ? kMaxDescriptionRoom : move.room, ImportRule::DescriptionTooLong);
      const int characters =
          static_cast<int>(move.description.size()) - BracketOverhead(move.description);
      if (mayMove && characters > move.room) MoveToFreeSpace(name, i, move, characters);
    }

    move.contestEffect =
        Byte(row, i, name, MoveColumn::ContestEffect, std::nullopt, before.contestEffect);
    move.contestType = Byte(row, i, name, MoveColumn::ContestType, MoveColumn::ContestTypeName,
                            before.contestType);
  }

  // As Find Free Space and then OK in the pointer dialog: the move points at the first free
  // place that holds its text and terminator, and is given the room measured there.
  void MoveToFreeSpace(const RowName& name, int i, MoveClass& move, int characters) {
    FreeSpaceQuery query = FreeSpaceQueryFor(ground_.image, ground_.game);
    query.lowest = std::max(query.lowest, freeFrom_);
    query.length = static_cast<std::uint32_t>(characters) + 1;
    const std::optional<std::uint32_t> place =
        FindFreeSpace(ground_.image.RomIn, ground_.game, query);
    if (!place) {
      name.Refuse(MoveColumn::Description, ImportRule::NoFreeSpace,
                  {std::to_string(characters), std::to_string(std::max(move.room, 0))});
    }
    const DescriptionThere span = ReadDescription(ground_.image.RomIn, *place);
    move.descOffset = static_cast<std::int32_t>(*place);
    move.room = span.room;
    repointedText_[static_cast<std::size_t>(i)] = span.text;
    freeFrom_ = *place + static_cast<std::uint32_t>(std::max(span.room, 0)) + 1;
    plan_.movedToFreeSpace.push_back(i);
  }

  // A description never goes into the header or the game's tables, and over bytes that are
  // not free space only when the user said so (ApplyRow): a decimal offset typed as the
  // window's hexadecimal one lands in such places.
  void CheckPlace(const RowName& name, int i, std::uint32_t offset) {
    switch (DescriptionPlaceAt(ground_, i, offset)) {
      case DescriptionPlace::PastEnd:
        name.Refuse(MoveColumn::DescOffset, ImportRule::OutOfRange,
                    {std::to_string(offset), "0",
                     std::to_string(std::max<std::int64_t>(image_.RomIn.FileSize() - 1, 0))});
      case DescriptionPlace::Header:
        name.Refuse(MoveColumn::DescOffset, ImportRule::DescriptionInHeader);
      case DescriptionPlace::GameTables:
        name.Refuse(MoveColumn::DescOffset, ImportRule::DescriptionInTables);
      default:
        // Other bytes are judged once the row's text is known (ApplyRow).
        return;
    }
  }

  void ApplyEffectRow(const EffectRow& row, std::array<bool, kContestEffectCount>& seen) {
    RowName name{ImportPlace::EffectEntry, row.number};
    const std::optional<std::int64_t> given = CellNumber(row.index.value_or(""));
    if (given && *given >= 0 && *given < kContestEffectCount) {
      name = RowName{ImportPlace::Effect, static_cast<int>(*given)};
    }
    if (!contests_) name.Refuse("", ImportRule::NoContests);
    const auto e = static_cast<std::size_t>(
        NumberIn(name, "index", row.index.value_or(""), 0, kContestEffectCount - 1));
    if (seen[e]) name.Refuse("index", ImportRule::GivenTwice);
    seen[e] = true;
    const ContestClass& before = image_.ContestEffects[e];
    if (row.description && *row.description != Windows1252ToUtf8(before.description)) {
      name.Refuse("description", ImportRule::ReadOnly);
    }
    ContestClass& effect = plan_.effects[e];
    effect.appeal = Tenths(name, "appeal", row.appeal, before.appeal);
    effect.jam = Tenths(name, "jam", row.jam, before.jam);
  }

  // Appeal and jam as the dump shows them: 0 to 25, a tenth of the stored byte.
  static std::uint8_t Tenths(const RowName& name, std::string_view key,
                             const std::optional<std::string>& cell, std::uint8_t current) {
    if (!cell || *cell == std::to_string(current)) return current;
    return static_cast<std::uint8_t>(NumberIn(name, key, *cell, 0, kMaxTenths));
  }

  void CollectChanges() {
    for (int i = 0; i < kMoveCount; ++i) {
      const auto k = static_cast<std::size_t>(i);
      const MoveClass& before = image_.Moves[k];
      const MoveClass& after = plan_.moves[k];
      MoveChange change;
      change.index = i;
      change.repoint = after.descOffset != before.descOffset;
      // What the move holds once repointed, before anything else is written.
      MoveClass baseline = before;
      if (change.repoint) baseline.description = repointedText_[k];
      change.name = after.name != baseline.name;
      change.description = after.description != baseline.description;
      change.battle = after.effect != before.effect || after.power != before.power ||
                      after.type != before.type || after.accuracy != before.accuracy ||
                      after.pp != before.pp || after.effectAccuracy != before.effectAccuracy ||
                      after.target != before.target || after.priority != before.priority ||
                      after.flags != before.flags;
      change.contest =
          after.contestEffect != before.contestEffect || after.contestType != before.contestType;
      if (change.repoint || change.name || change.description || change.battle || change.contest) {
        plan_.moveChanges.push_back(change);
      }
      written_[k] = change.description;
    }
    for (int e = 0; e < kContestEffectCount; ++e) {
      if (plan_.effects[static_cast<std::size_t>(e)] !=
          image_.ContestEffects[static_cast<std::size_t>(e)]) {
        plan_.effectChanges.push_back(e);
      }
    }
  }

  // A description is written over its whole room and its terminator; no other move's
  // description may lie in those bytes, unless it is written there with the same text.
  void CheckDescriptionsApart() const {
    const auto span = [this](std::size_t k) {
      const MoveClass& move = plan_.moves[k];
      return std::pair<std::int64_t, std::int64_t>{move.descOffset,
                                                   std::int64_t{move.descOffset} + move.room};
    };
    for (std::size_t k = 0; k < kMoveCount; ++k) {
      if (!written_[k] || plan_.moves[k].room < 0) continue;
      const auto [start, end] = span(k);
      for (std::size_t j = 0; j < kMoveCount; ++j) {
        if (j == k || plan_.moves[j].room < 0) continue;
        const auto [otherStart, otherEnd] = span(j);
        if (otherEnd < start || otherStart > end) continue;
        const bool same = written_[j] && otherStart == start && otherEnd == end &&
                          plan_.moves[j].description == plan_.moves[k].description;
        if (!same) {
          rowNames_[k]->Refuse(
              MoveColumn::Description, ImportRule::SharesDescription,
              {std::to_string(MoveNumber(static_cast<int>(j))) + " " + image_.Moves[j].name});
        }
      }
    }
  }

  const DescriptionGround& ground_;
  const bool overwrite_;
  const bool findFreeSpace_;
  // No description is moved to free space below this offset: each goes past the span of the
  // one moved before it, which the file does not hold yet.
  std::uint32_t freeFrom_ = 0;
  const GameImage& image_;
  const TableRows& rows_;
  ImportPlan& plan_;
  const bool contests_;
  std::array<std::optional<RowName>, kMoveCount> rowNames_;
  std::array<std::string, kMoveCount> repointedText_;
  std::array<bool, kMoveCount> written_{};
};

}  // namespace

ImportPlanning PlanImport(const DescriptionGround& ground, const TableRows& rows, bool overwrite,
                          bool findFreeSpace) {
  ImportPlanning planning;
  try {
    Planner(ground, rows, planning.plan, overwrite, findFreeSpace).Run();
  } catch (const Refused& refused) {
    planning.plan = {};
    planning.refusal = refused.refusal;
  }
  return planning;
}

}  // namespace brastel
