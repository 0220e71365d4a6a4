#include "document/JsonTableReading.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "image/MoveRecords.h"

namespace brastel {

namespace {

using Json = nlohmann::json;

// The keys of the dump object that describe the image, not its tables: a dump read back as a
// table carries them, and import has nothing to do with them.
constexpr std::string_view kDumpHeaderKeys[] = {"code",    "version", "supported", "tablesChecked",
                                                "caption", "offsets", "moved"};

// The parser's code for a number it cannot hold in a double (1e999).
constexpr int kNumberOverflow = 406;

// Where a field of an entry goes: its cell (nullptr for a column that is only shown, whose
// value is skipped), how the value is read, and a number of its own among the entry's fields,
// by which a field given twice is known.
struct CellSlot {
  std::optional<std::string>* cell;
  CellKind kind;
  bool flag;
  std::size_t field;
};

std::optional<CellSlot> MoveSlot(MoveRow& row, const std::string& key) {
  const std::optional<MoveColumn> column = FindMoveColumn(key);
  if (!column) return std::nullopt;
  const auto field = static_cast<std::size_t>(*column);
  const ColumnInfo& info = Column(*column);
  return CellSlot{info.kind == CellKind::Shown ? nullptr : &row.cells[field], info.kind,
                  FlagBit(*column) != 0, field};
}

std::optional<CellSlot> EffectSlot(EffectRow& row, const std::string& key) {
  if (key == "index") return CellSlot{&row.index, CellKind::Number, false, 0};
  if (key == "description") return CellSlot{&row.description, CellKind::Text, false, 1};
  if (key == "appeal") return CellSlot{&row.appeal, CellKind::Number, false, 2};
  if (key == "jam") return CellSlot{&row.jam, CellKind::Number, false, 3};
  return std::nullopt;
}

// A rule an entry breaks, said once the whole entry is read: by then the entry's index, which
// names it in the message, is known wherever it stands among the keys.
struct EntryProblem {
  std::string column;
  ImportRule rule;
  std::vector<std::string> values;
};

// The parser's events, read straight into rows: no tree of the document is built, so a file
// costs its rows and nothing for what it holds beside them. Keys are checked as they come, so
// that a key given twice, which a tree would keep only once, is refused.
class TableEvents {
 public:
  using number_integer_t = Json::number_integer_t;
  using number_unsigned_t = Json::number_unsigned_t;
  using number_float_t = Json::number_float_t;
  using string_t = Json::string_t;
  using binary_t = Json::binary_t;

  explicit TableEvents(std::string_view text) : text_(text) {
    reading_.rows.format = TableFormat::Json;
    // As the CSV reader does: the rows are written in place, never copied as the list grows.
    reading_.rows.moves.reserve(kMoveCount);
  }

  TableReading Reading() && {
    if (!reading_.refusal && !finished_)
      return RefusedReading(ImportPlace::Line, 1, "", ImportRule::NotJson);
    return std::move(reading_);
  }

  // The parser's number tokens, as the file writes them, so that a number is checked by the
  // rules a CSV cell is: an unsigned token is a whole number written without a sign, a signed
  // one has its minus sign (only -0 comes out as 0), and any other keeps its text.
  bool number_unsigned(number_unsigned_t value) {
    return Scalar(std::to_string(value), Token::Number);
  }
  bool number_integer(number_integer_t value) {
    return Scalar(value == 0 ? "-0" : std::to_string(value), Token::Number);
  }
  bool number_float(number_float_t, const string_t& text) { return Scalar(text, Token::Number); }
  bool boolean(bool value) { return Scalar(value ? "true" : "false", Token::Boolean); }
  bool null() { return Scalar("null", Token::Null); }
  bool string(string_t& value) { return Scalar(value, Token::String); }
  bool binary(binary_t&) { return Scalar("", Token::Null); }

  bool start_object(std::size_t) {
    if (Skipping()) return Open();
    switch (depth_) {
      case 0:
        return Open();
      case 1:
        return TopValue(false) && Open();
      case 2:
        return StartEntry() && Open();
      default:
        EntryValue("{...}", Token::Container);
        skipFrom_ = depth_;
        return Open();
    }
  }

  bool start_array(std::size_t) {
    if (Skipping()) return Open();
    switch (depth_) {
      case 0:
        return Refuse(ImportPlace::File, 0, "", ImportRule::NotJsonObject);
      case 1:
        return TopValue(true) && Open();
      case 2:
        return Refuse(entryPlace_, entries_ + 1, "", ImportRule::NotObject);
      default:
        EntryValue("[...]", Token::Container);
        skipFrom_ = depth_;
        return Open();
    }
  }

  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  bool key(string_t& key) {
    if (Skipping()) return true;
    if (depth_ == 1) return TopKey(key);
    return EntryKey(key);
  }

  bool parse_error(std::size_t position, const std::string& token, const Json::exception& error) {
    if (error.id != kNumberOverflow) {
      return Refuse(ImportPlace::Line, LineAt(text_, position == 0 ? 0 : position - 1), "",
                    ImportRule::NotJson);
    }
    // A number the parser cannot hold stops it: whatever the entry said before is all there is
    // to name it by.
    if (depth_ == 0) return Refuse(ImportPlace::File, 0, "", ImportRule::NotJsonObject);
    if (depth_ == 1 || (Skipping() && skipFrom_ == 1)) {
      return Refuse(ImportPlace::File, 0, topKey_, ImportRule::NumberTooLarge, {token});
    }
    if (depth_ == 2) return Refuse(entryPlace_, entries_ + 1, "", ImportRule::NotObject);
    if (!problem_) problem_ = EntryProblem{entryKey_, ImportRule::NumberTooLarge, {token}};
    return RefuseEntry();
  }

 private:
  enum class List { None, Moves, Effects };
  enum class Token { Number, Boolean, Null, String, Container };

  bool Skipping() const { return skipFrom_ > 0; }

  bool Open() {
    ++depth_;
    return true;
  }

  bool Close() {
    --depth_;
    if (Skipping()) {
      if (depth_ == skipFrom_) skipFrom_ = 0;
      return true;
    }
    if (depth_ == 2) return EndEntry();
    if (depth_ == 1) list_ = List::None;
    if (depth_ == 0) finished_ = true;
    return true;
  }

  bool Refuse(ImportPlace place, int number, std::string_view column, ImportRule rule,
              std::vector<std::string> values = {}) {
    reading_ = RefusedReading(place, number, column, rule, std::move(values));
    return false;
  }

  // --- the top object: the dump's keys about the image, and the two lists ---------------

  bool TopKey(const std::string& key) {
    if (std::find(topKeys_.begin(), topKeys_.end(), key) != topKeys_.end()) {
      return Refuse(ImportPlace::File, 0, key, ImportRule::DuplicateKey);
    }
    topKeys_.push_back(key);
    topKey_ = key;
    if (key == "moves") {
      list_ = List::Moves;
    } else if (key == "contestEffects") {
      list_ = List::Effects;
    } else if (std::find(std::begin(kDumpHeaderKeys), std::end(kDumpHeaderKeys), key) !=
               std::end(kDumpHeaderKeys)) {
      list_ = List::None;
    } else {
      return Refuse(ImportPlace::File, 0, key, ImportRule::UnknownColumn);
    }
    return true;
  }

  // The value of a top key opens: a list or an object. A dump key's value is skipped whole.
  bool TopValue(bool isList) {
    if (list_ == List::None) {
      skipFrom_ = depth_;
      return true;
    }
    if (!isList) return Refuse(ImportPlace::File, 0, topKey_, ImportRule::NotList);
    entries_ = 0;
    entryPlace_ = list_ == List::Moves ? ImportPlace::MoveEntry : ImportPlace::EffectEntry;
    return true;
  }

  bool Scalar(const std::string& text, Token token) {
    if (Skipping()) return true;
    switch (depth_) {
      case 0:
        return Refuse(ImportPlace::File, 0, "", ImportRule::NotJsonObject);
      case 1:
        if (list_ != List::None) return Refuse(ImportPlace::File, 0, topKey_, ImportRule::NotList);
        return true;
      case 2:
        return Refuse(entryPlace_, entries_ + 1, "", ImportRule::NotObject);
      default:
        EntryValue(text, token);
        return true;
    }
  }

  // --- an entry of a list -----------------------------------------------------------------

  bool StartEntry() {
    const bool moves = list_ == List::Moves;
    const std::size_t most = moves ? kMoveCount : kContestEffectCount;
    const std::size_t given = moves ? reading_.rows.moves.size() : reading_.rows.effects.size();
    ++entries_;
    if (given == most) {
      return Refuse(entryPlace_, entries_, "",
                    moves ? ImportRule::TooManyMoves : ImportRule::TooManyEffects,
                    {std::to_string(most)});
    }
    move_ = MoveRow{};
    effect_ = EffectRow{};
    move_.number = effect_.number = entries_;
    fields_ = {};
    index_ = -1;
    problem_.reset();
    slot_.reset();
    return true;
  }

  bool EntryKey(const std::string& key) {
    entryKey_ = key;
    slot_ = list_ == List::Moves ? MoveSlot(move_, key) : EffectSlot(effect_, key);
    if (problem_) return true;
    if (!slot_) {
      problem_ = EntryProblem{key, ImportRule::UnknownColumn, {}};
    } else if (fields_[slot_->field]) {
      problem_ = EntryProblem{key, ImportRule::DuplicateKey, {}};
    } else {
      fields_[slot_->field] = true;
    }
    return true;
  }

  void EntryValue(const std::string& text, Token token) {
    // A move is named by its number in the games, or by its place in the list (index).
    const bool byNumber = list_ == List::Moves && entryKey_ == "move";
    if ((entryKey_ == "index" || byNumber) && token == Token::Number && index_ < 0 &&
        !text.starts_with('-')) {
      const int first = byNumber ? 1 : 0;
      const int count = list_ == List::Moves ? kMoveCount : kContestEffectCount;
      int value = -1;
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
      if (error == std::errc() && end == text.data() + text.size() && value >= first &&
          value < first + count) {
        index_ = value - first;
      }
    }
    if (problem_ || !slot_ || slot_->cell == nullptr) return;
    if (slot_->kind == CellKind::Number) {
      if (token == Token::Number) {
        *slot_->cell = text;
      } else if (token == Token::Boolean && slot_->flag) {
        slot_->cell->emplace(1, text == "true" ? '1' : '0');
      } else {
        // A text is shown in its quotes, so that "40" is not taken for 40.
        const std::string shown =
            token == Token::String ? Json(text).dump(-1, ' ', false, Json::error_handler_t::replace)
                                   : text;
        problem_ = EntryProblem{entryKey_, ImportRule::NotNumber, {shown}};
      }
    } else if (token == Token::String) {
      *slot_->cell = text;
    } else {
      problem_ = EntryProblem{entryKey_, ImportRule::NotText, {}};
    }
  }

  // The entry names itself by the index it gives, when it gives a valid one, and otherwise by
  // its place in the list.
  bool RefuseEntry() {
    const bool indexed = index_ >= 0;
    const ImportPlace place = !indexed               ? entryPlace_
                              : list_ == List::Moves ? ImportPlace::Move
                                                     : ImportPlace::Effect;
    return Refuse(place, indexed ? index_ : entries_, problem_->column, problem_->rule,
                  std::move(problem_->values));
  }

  bool EndEntry() {
    const bool moves = list_ == List::Moves;
    const bool hasIndex = moves ? move_.Cell(MoveColumn::Move) || move_.Cell(MoveColumn::Index)
                                : effect_.index.has_value();
    if (!problem_ && !hasIndex) {
      problem_ = EntryProblem{moves ? "move" : "index", ImportRule::Empty, {}};
    }
    if (problem_) return RefuseEntry();
    if (moves) {
      reading_.rows.moves.push_back(std::move(move_));
    } else {
      reading_.rows.effects.push_back(std::move(effect_));
    }
    return true;
  }

  std::string_view text_;
  TableReading reading_;
  bool finished_ = false;
  // Containers open around the parser; 1 is the top object, 2 a list, 3 an entry.
  int depth_ = 0;
  // The depth at which a value being skipped opened; 0 when none is.
  int skipFrom_ = 0;

  std::vector<std::string> topKeys_;
  std::string topKey_;
  List list_ = List::None;
  ImportPlace entryPlace_ = ImportPlace::MoveEntry;
  int entries_ = 0;  // of the current list, counting the one being read

  MoveRow move_;
  EffectRow effect_;
  std::array<bool, kMoveColumnCount> fields_{};
  std::string entryKey_;
  std::optional<CellSlot> slot_;
  int index_ = -1;
  std::optional<EntryProblem> problem_;
};

}  // namespace

TableReading ReadJsonTable(std::string_view text) {
  TableEvents events(text);
  Json::sax_parse(text, &events);
  return std::move(events).Reading();
}

}  // namespace brastel
