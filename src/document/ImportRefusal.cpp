/*
 * Turns a refusal held as data into one finished Windows-1252 sentence. QuotedText does its part
 * early, while a refusal is being filled: it converts the file's text and leaves a NUL byte where
 * a byte-order mark stood. RefusalText runs later, when the language is known: it first replaces
 * those NUL bytes by a name for the mark, then builds the place and the rule separately and joins
 * them, with the column between them if there is one. Two rules skip that joining and stand as
 * sentences of their own.
 */
#include "document/ImportRefusal.h"

#include "document/MoveNaming.h"
#include "text/ByteOrderMark.h"
#include "text/Windows1252.h"
#include "vocabulary/CountedText.h"
#include "vocabulary/InterfaceText.h"

namespace brastel {

namespace {

// The switch has no default label, so a compiler that warns about unhandled enumerators can point
// at a rule added without its text.
TextId RuleText(ImportRule rule) {
  switch (rule) {
    case ImportRule::NotUtf8:
      return TextId::RuleNotUtf8;
    case ImportRule::UnclosedQuote:
      return TextId::RuleUnclosedQuote;
    case ImportRule::StrayQuote:
      return TextId::RuleStrayQuote;
    case ImportRule::NotJson:
      return TextId::RuleNotJson;
    case ImportRule::NotJsonObject:
      return TextId::RuleNotJsonObject;
    case ImportRule::NotList:
      return TextId::RuleNotList;
    case ImportRule::NotObject:
      return TextId::RuleNotObject;
    case ImportRule::NoMoveColumn:
      return TextId::RuleNoMoveColumn;
    case ImportRule::UnknownColumn:
      return TextId::RuleUnknownColumn;
    case ImportRule::DuplicateColumn:
      return TextId::RuleDuplicateColumn;
    case ImportRule::UnnamedColumn:
      return TextId::RuleUnnamedColumn;
    case ImportRule::CellCount:
      return TextId::RuleCellCount;
    case ImportRule::Empty:
      return TextId::RuleEmpty;
    case ImportRule::NotNumber:
      return TextId::RuleNotNumber;
    case ImportRule::OutOfRange:
      return TextId::RuleOutOfRange;
    case ImportRule::NotText:
      return TextId::RuleNotText;
    case ImportRule::NotListed:
      return TextId::RuleNotListed;
    case ImportRule::BadCharacter:
      return TextId::RuleBadCharacter;
    case ImportRule::NameTooLong:
      return TextId::RuleNameTooLong;
    case ImportRule::DescriptionTooLong:
      return TextId::RuleDescriptionTooLong;
    case ImportRule::NoFreeSpace:
      return TextId::RuleNoFreeSpace;
    case ImportRule::NoContests:
      return TextId::RuleNoContests;
    case ImportRule::Disagree:
      return TextId::RuleDisagree;
    case ImportRule::GivenTwice:
      return TextId::RuleGivenTwice;
    case ImportRule::ReadOnly:
      return TextId::RuleReadOnly;
    case ImportRule::SharesDescription:
      return TextId::RuleSharesDescription;
    case ImportRule::DescriptionInHeader:
      return TextId::RuleDescriptionInHeader;
    case ImportRule::DescriptionInTables:
      return TextId::RuleDescriptionInTables;
    case ImportRule::DescriptionOverData:
      return TextId::RuleDescriptionOverData;
    case ImportRule::TooLarge:
      return TextId::RuleTooLarge;
    case ImportRule::DuplicateKey:
      return TextId::RuleDuplicateKey;
    case ImportRule::NumberTooLarge:
      return TextId::RuleNumberTooLarge;
    case ImportRule::TooManyMoves:
      return TextId::RuleTooManyMoves;
    case ImportRule::TooManyEffects:
      return TextId::RuleTooManyEffects;
    case ImportRule::NoKnownColumn:
      return TextId::RuleNoKnownColumn;
    case ImportRule::ForeignOffsets:
      return TextId::RuleForeignOffsets;
  }
  // Reached only by a value that is none of the enumerators above.
  return TextId::RuleNotJson;
}

// The sentence starts with the place: its first letter is a capital.
std::string Capitalized(std::string text) {
  // Only ASCII a to z is changed, by the fixed distance of 32 to its capital: 'm' (109) becomes
  // 'M' (77). A digit, a capital or an accented Windows-1252 letter stays as it is.
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 32);
  return text;
}

std::string PlaceText(const ImportRefusal& refusal, InterfaceLanguage language,
                      const MoveTable* moves) {
  // For ImportPlace::Move the number itself is the move's place in the list; a row or entry keeps
  // its own position in number and the move in index. Row 34 with index 33 therefore names move
  // 33, not 34.
  const int index = refusal.place == ImportPlace::Move ? refusal.number : refusal.index;
  // An unknown index (-1) or one past the last move gives an empty name instead of reaching
  // MoveNameText.
  const std::string move =
      index >= 0 && index < kMoveCount ? MoveNameText(index, moves, language) : std::string();
  const std::vector<std::string> numbers{std::to_string(refusal.number), move};
  switch (refusal.place) {
    case ImportPlace::File:
      return InterfaceText(TextId::PlaceFile, language);
    case ImportPlace::Line:
      return InterfaceText(TextId::PlaceLine, language, numbers);
    case ImportPlace::Row:
      // The wording that names a move is chosen only when the row's move is known.
      return InterfaceText(refusal.index >= 0 ? TextId::PlaceRowMove : TextId::PlaceRow, language,
                           numbers);
    case ImportPlace::MoveEntry:
      return InterfaceText(TextId::PlaceMoveEntry, language, numbers);
    case ImportPlace::EffectEntry:
      return InterfaceText(TextId::PlaceEffectEntry, language, numbers);
    case ImportPlace::Move:
      return Capitalized(move);
    case ImportPlace::Effect:
      return InterfaceText(TextId::PlaceEffect, language, numbers);
  }
  return {};
}

// "'fyre' is not in its list; did you mean 'Fire'? It takes Normal, Fighting, …": the names a
// column takes, so that the user need not look them up, or the first of a long list and where
// the rest are shown.
std::string NotListedText(const std::vector<std::string>& values, InterfaceLanguage language) {
  // The steps below read up to values[4], so a shorter list gets the plain rule text with its
  // values as they stand.
  if (values.size() < 5) return InterfaceText(TextId::RuleNotListed, language, values);
  const std::string& total = values[2];
  const std::string& shown = values[4];
  std::string names = values[1];
  // The counts are compared as text and parsed only when they differ; both must then be decimal
  // numbers, since std::stoi throws on anything else. With a total of "354" and "10" shown, the
  // names are followed by a mention of 344 more.
  if (shown != total) {
    names = InterfaceText(TextId::NamesAndMore, language,
                          {names, std::to_string(std::stoi(total) - std::stoi(shown))});
  }
  // An empty values[3] means no near match was found, and the wording without a suggestion is
  // used.
  return InterfaceText(values[3].empty() ? TextId::RuleNotListed : TextId::RuleNotListedMeant,
                       language, {values[0], names, total, values[3]});
}

// A byte-order mark of a quoted text, named.
std::string Shown(std::string text, InterfaceLanguage language) {
  // A NUL here can only stand for a mark in text that came through QuotedText, which has already
  // spelled out the file's own NUL bytes.
  if (text.find('\0') == std::string::npos) return text;
  const std::string mark = InterfaceText(TextId::ByteOrderMarkShown, language);
  std::string shown;
  for (const char c : text) {
    if (c == '\0') {
      shown += mark;
    } else {
      shown += c;
    }
  }
  return shown;
}

}  // namespace

std::string QuotedText(std::string_view utf8) {
  std::string held;
  for (std::size_t p = 0; p < utf8.size(); ++p) {
    if (utf8[p] == '\0') {
      // Two characters, a backslash and a zero: an "a", a NUL and a "b" become four characters.
      // This keeps the raw NUL free to stand for the byte-order mark.
      held += "\\0";
    } else if (utf8.substr(p).starts_with(kByteOrderMark)) {
      held += '\0';
      // One less than the mark's length, because the loop's own step adds the last byte.
      p += kByteOrderMark.size() - 1;
    } else {
      held += utf8[p];
    }
  }
  // The NUL bytes held cross unchanged.
  return Utf8ToWindows1252(held);
}

std::string RefusalText(const ImportRefusal& quoted, InterfaceLanguage language,
                        const MoveTable* moves) {
  // Worked on as a copy: the marks are named in one language, and the caller's refusal stays
  // usable for another.
  ImportRefusal refusal = quoted;
  refusal.column = Shown(refusal.column, language);
  for (std::string& value : refusal.values) value = Shown(value, language);
  // A sentence of its own: where it stands is the whole header.
  if (refusal.rule == ImportRule::NoKnownColumn || refusal.rule == ImportRule::ForeignOffsets) {
    return InterfaceText(RuleText(refusal.rule), language, refusal.values);
  }
  const std::string place = PlaceText(refusal, language, moves);
  // A general text for the rule, replaced below for the two rules whose values need more shaping.
  std::string rule = InterfaceText(RuleText(refusal.rule), language, refusal.values);
  if (refusal.rule == ImportRule::NotListed) rule = NotListedText(refusal.values, language);
  // The cell count is swapped for a counted phrase, so that one cell and several cells each read
  // correctly. values[0] has to be a number here, as std::stoll throws otherwise.
  if (refusal.rule == ImportRule::CellCount && !refusal.values.empty()) {
    std::vector<std::string> values = refusal.values;
    values[0] =
        CountedText(std::stoll(values[0]), TextId::CountCellOne, TextId::CountCellMany, language);
    rule = InterfaceText(TextId::RuleCellCount, language, values);
  }
  if (refusal.column.empty()) {
    return InterfaceText(TextId::RefusalWithoutColumn, language, {place, rule});
  }
  return InterfaceText(TextId::RefusalWithColumn, language, {place, refusal.column, rule});
}

}  // namespace brastel
