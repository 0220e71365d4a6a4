/*
 * Turns the raw field changes between two move tables into labelled before-and-after values, and
 * prints those as lines, CSV or Markdown. ReadableChanges does the conversion once: it gathers
 * neighbouring changes of the same move or contest effect into one entry and has AddFields fill
 * it. The output functions work from those entries alone and never go back to the tables. Text
 * stays in Windows-1252 inside the entries; the UTF-8 outputs convert each piece as they join it,
 * because their arrow has no Windows-1252 form. Nothing is kept between calls.
 */
#include "document/TableDiffReport.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>

#include "document/ImportRefusal.h"
#include "text/Csv.h"
#include "text/TextUtilities.h"
#include "text/Windows1252.h"
#include "vocabulary/CountedText.h"
#include "vocabulary/GameVocabulary.h"

namespace brastel {

namespace {

// The window's labels start with a space that sets them off their frame.
std::string Label(TextId id, InterfaceLanguage language) {
  // For a label that is empty or all spaces, find_first_not_of gives npos, and substr would throw
  // on that position.
  std::string label = InterfaceText(id, language);
  const std::size_t first = label.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : label.substr(first);
}

// A value that holds text counts as 0. AddFields calls this on both sides before it looks at the
// key, so texts pass through here too, and their 0 is not shown.
std::int64_t Number(const TableValue& value) {
  const auto* number = std::get_if<std::int64_t>(&value);
  return number != nullptr ? *number : 0;
}

// The converse of Number: a value that holds a number gives an empty text. The change carries
// UTF-8, and the readable fields hold Windows-1252.
std::string Text(const TableValue& value) {
  const auto* text = std::get_if<std::string>(&value);
  return text != nullptr ? Utf8ToWindows1252(*text) : std::string();
}

// Item k of a list as the window shows it; the number for a value the list has no item for,
// which the window cannot show either.
std::string Item(const VocabularyList& list, std::int64_t k, InterfaceLanguage language) {
  const std::vector<std::string>& names = ShownNames(list, language);
  // k is tested while still signed, since a negative one cast to size_t would become a huge index.
  // With 18 names, 17 gives the last name and 18 gives the text "18".
  if (k < 0 || k >= static_cast<std::int64_t>(names.size())) return std::to_string(k);
  return names[static_cast<std::size_t>(k)];
}

std::string Offset(std::int64_t offset) {
  const std::string hex = ToHex(static_cast<std::uint32_t>(offset));
  // An empty result from ToHex is written as 0, so that the value does not vanish from a line or a
  // table cell.
  return hex.empty() ? "0" : hex;
}

// One bit of the flags byte and the label of the box that shows it.
struct FlagBox {
  std::uint8_t bit;
  TextId label;
};
// The six boxes of the window, in its order; bits 0x40 and 0x80 have none.
constexpr std::array<FlagBox, 6> kFlagBoxes{{{0x01, TextId::Contact},
                                             {0x02, TextId::Protect},
                                             {0x04, TextId::MagicCoat},
                                             {0x08, TextId::Snatch},
                                             {0x10, TextId::MirrorMove},
                                             {0x20, TextId::KingsRock}}};
// The union of the bits in kFlagBoxes, and it must stay so: a bit in the list but not here would
// be reported twice, a bit here but not in the list not at all.
constexpr std::uint8_t kBoxedFlags = 0x3F;

std::string YesNo(bool set, InterfaceLanguage language) {
  return InterfaceText(set ? TextId::ValueYes : TextId::ValueNo, language);
}

// The mask keeps the result at two digits, so it fits the buffer. It also cuts off the high bits
// that a negative value would bring along.
std::string HexByte(std::int64_t value) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "0x%02X", static_cast<unsigned>(value & 0xFF));
  return buffer;
}

// The fields of one change of the dump's key `field`, as the window shows them.
void AddFields(const FieldChange& change, InterfaceLanguage language,
               std::vector<ReadableField>& fields) {
  const std::string& key = change.field;
  const std::int64_t before = Number(change.before);
  const std::int64_t after = Number(change.after);
  // The dump's order of keys, and within the flags the window's order of boxes.
  const std::optional<MoveColumn> column = FindMoveColumn(key);
  // Columns lie 16 ranks apart, which leaves the flags room for their boxes. If the flags were
  // column 10, the boxes would take 160 to 165, the bits without a box 166, and the next column
  // would start at 176.
  const int base = 16 * (column ? static_cast<int>(*column) : 0);
  int rank = base;
  // rank is captured by reference, so each field gets the value rank has at the moment of the
  // call; code that changes rank must do so before it adds the field.
  const auto add = [&](DiffGroup group, TextId label, std::string old, std::string now,
                       bool text = false) {
    fields.push_back({group, Label(label, language), std::move(old), std::move(now), text, rank});
  };
  const auto number = [&](DiffGroup group, TextId label) {
    add(group, label, std::to_string(before), std::to_string(after));
  };
  const auto listed = [&](DiffGroup group, TextId label, const VocabularyList& list) {
    add(group, label, Item(list, before, language), Item(list, after, language));
  };
  const auto text = [&](DiffGroup group, TextId label) {
    add(group, label, Text(change.before), Text(change.after), true);
  };

  // Handled before the chain below and left by a return, because a move has a "description" key as
  // well and would otherwise claim this one for its own group and rank.
  if (change.contestEffect) {
    // The window's order: appeal and jam, then the description.
    rank = key == "appeal" ? 0 : key == "jam" ? 1 : 2;
    if (key == "appeal") number(DiffGroup::ContestEffect, TextId::AppealLabel);
    if (key == "jam") number(DiffGroup::ContestEffect, TextId::JamLabel);
    if (key == "description") text(DiffGroup::ContestEffect, TextId::DescriptionLabel);
    return;
  }
  // A key that matches no branch adds no field.
  if (key == "name") {
    text(DiffGroup::Texts, TextId::NameLabel);
  } else if (key == "effect") {
    listed(DiffGroup::Battle, TextId::EffectLabel, EffectNames);
  } else if (key == "power") {
    number(DiffGroup::Battle, TextId::PowerLabel);
  } else if (key == "type") {
    listed(DiffGroup::Battle, TextId::TypeLabel, TypeNames);
  } else if (key == "accuracy") {
    number(DiffGroup::Battle, TextId::AccuracyLabel);
  } else if (key == "pp") {
    number(DiffGroup::Battle, TextId::PPLabel);
  } else if (key == "effectAccuracy") {
    number(DiffGroup::Battle, TextId::EffectAccuracyLabel);
  } else if (key == "target") {
    // The target byte is not itself a place in the list: GetTargetInt turns it into one. A byte it
    // answers with kTargetError is shown as its plain number.
    const auto item = [&](std::int64_t target) {
      const int k = GetTargetInt(static_cast<std::uint8_t>(target));
      return k == kTargetError ? std::to_string(target) : Item(TargetNames, k, language);
    };
    add(DiffGroup::Battle, TextId::TargetLabel, item(before), item(after));
  } else if (key == "priority") {
    number(DiffGroup::Battle, TextId::PriorityLabel);
  } else if (key == "flags") {
    // Only boxes that differ become fields. From 0x03 to 0x06, Contact goes from yes to no and
    // MagicCoat from no to yes, while Protect is set on both sides and left out.
    for (const FlagBox& box : kFlagBoxes) {
      const bool was = (before & box.bit) != 0;
      const bool is = (after & box.bit) != 0;
      if (was != is) add(DiffGroup::Flags, box.label, YesNo(was, language), YesNo(is, language));
      // Counts the unchanged boxes too, so that a box has the same rank in every move.
      // DiffMarkdown merges columns by rank and label, and would otherwise show one box as several
      // columns.
      ++rank;
    }
    // The exclusive or leaves the bits that differ, and the masks keep 0x40 and 0x80 of them. From
    // 0x41 to 0x81 this writes 0x40 and 0x80; bit 0x01 is masked out, as its box speaks for it.
    if (((before ^ after) & ~kBoxedFlags & 0xFF) != 0) {
      add(DiffGroup::Flags, TextId::FieldFlags, HexByte(before & ~kBoxedFlags),
          HexByte(after & ~kBoxedFlags));
    }
  } else if (key == "descOffset") {
    add(DiffGroup::Texts, TextId::FieldDescriptionOffset, Offset(before), Offset(after));
  } else if (key == "description") {
    text(DiffGroup::Texts, TextId::DescriptionLabel);
  } else if (key == "contestEffect") {
    number(DiffGroup::Contest, TextId::FieldContestEffect);
  } else if (key == "contestType") {
    listed(DiffGroup::Contest, TextId::ContestTypeLabel, ContestTypeNames);
  }
}

// "move 33 TACKLE", "contest effect 5 (used by move 10 TACKLE)".
std::string Subject(const ReadableChange& change, InterfaceLanguage language) {
  if (change.contestEffect) {
    // An effect goes by its index as it stands, while a move's index goes through MoveNumber
    // first. Without a usedBy text the effect is named by its number alone.
    const std::string effect =
        InterfaceText(TextId::EffectNumbered, language, {std::to_string(change.index)});
    return change.usedBy.empty() ? effect : effect + " " + change.usedBy;
  }
  return InterfaceText(TextId::MoveNamed, language,
                       {std::to_string(MoveNumber(change.index)), change.name});
}

// The backslash is escaped along with the quote, so that a text ending in a backslash does not
// seem to escape the closing quote. It runs on Windows-1252, where each byte is a whole character.
std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

using Encode = std::string (*)(std::string_view windows1252);

// Changes nothing; it gives Line an Encode for output that stays in Windows-1252.
std::string AsWindows1252(std::string_view text) {
  return std::string(text);
}

// One line of changes, its pieces put into the line's encoding, the arrow already in it. The
// pattern that joins the subject and the fields is ASCII in every language.
std::string Line(const ReadableChange& change, InterfaceLanguage language, std::string_view arrow,
                 Encode encode) {
  std::string fields;
  for (const ReadableField& field : change.fields) {
    if (!fields.empty()) fields += ", ";
    fields += encode(field.label);
    fields += ' ';
    // Quotes go on before the conversion, while the text still has one byte per character.
    fields += encode(field.text ? Quoted(field.before) : field.before);
    // The arrow bypasses encode: converting the UTF-8 arrow again would turn its three bytes into
    // three separate characters.
    fields += arrow;
    fields += encode(field.text ? Quoted(field.after) : field.after);
  }
  return InterfaceText(TextId::ChangesOf, language, {encode(Subject(change, language)), fields});
}

std::string Summary(const std::vector<ReadableChange>& changes, InterfaceLanguage language) {
  int moves = 0;
  int effects = 0;
  // The conditional picks the counter itself, which is then incremented. An entry counts once
  // however many fields it has, so a move must have a single entry for the total to be right.
  for (const ReadableChange& change : changes) ++(change.contestEffect ? effects : moves);
  return InterfaceText(
      TextId::DiffSummary, language,
      {CountedText(moves, TextId::CountMoveOne, TextId::CountMoveMany, language),
       CountedText(effects, TextId::CountEffectOne, TextId::CountEffectMany, language)});
}

// A changelog names the first few moves that use an effect and counts the rest, so that the
// line of an effect that half the moves use stays a line.
constexpr std::size_t kUsersNamed = 3;

// "(used by move 10 TACKLE)", "(used by 40 moves: 1 POUND, 3 DOUBLESLAP, 4 COMET PUNCH and 37
// more)", "(used by no move)".
std::string UsedBy(int effect, const MoveTable& moves, InterfaceLanguage language) {
  std::vector<int> users;
  for (int i = 0; i < kMoveCount; ++i) {
    if (moves[static_cast<std::size_t>(i)].contestEffect == effect) users.push_back(i);
  }
  const auto named = [&](int i) {
    // The name in a move table is already Windows-1252, unlike the name in a FieldChange, so it is
    // joined without conversion.
    return std::to_string(MoveNumber(i)) + " " + moves[static_cast<std::size_t>(i)].name;
  };
  if (users.empty()) return InterfaceText(TextId::UsedByNone, language);
  if (users.size() == 1) return InterfaceText(TextId::UsedByOne, language, {named(users[0])});
  // Four names take no more room than three and "1 more".
  const std::size_t shown = users.size() <= kUsersNamed + 1 ? users.size() : kUsersNamed;
  std::string list;
  for (std::size_t k = 0; k < shown; ++k) {
    if (k > 0) list += ", ";
    list += named(users[k]);
  }
  // Five users give three names and "2 more". Since four are named in full, the rest is never a
  // single move.
  if (shown < users.size()) {
    list =
        InterfaceText(TextId::ListAndMore, language, {list, std::to_string(users.size() - shown)});
  }
  return InterfaceText(TextId::UsedByMany, language,
                       {CountedText(static_cast<long long>(users.size()), TextId::CountMoveOne,
                                    TextId::CountMoveMany, language),
                        list});
}

// U+2192, which Windows-1252 has no byte for: it is put into UTF-8 text only.
constexpr std::string_view kArrowUtf8 = " \xE2\x86\x92 ";
constexpr std::string_view kArrowWindows1252 = " -> ";

// A cell of a Markdown table: what Markdown would take for markup is escaped, so that a
// description shows as the game writes it.
std::string MarkdownCell(const std::string& utf8) {
  std::string cell;
  for (const char c : utf8) {
    // Searching byte by byte is sound in UTF-8, because every byte of a longer character is 0x80
    // or above and cannot equal one of these ASCII signs. An unescaped | would end the cell early.
    if (std::string_view("\\`*_[]<>|~").find(c) != std::string_view::npos) cell += '\\';
    cell += c;
  }
  return cell;
}

}  // namespace

std::vector<ReadableChange> ReadableChanges(const std::vector<FieldChange>& changes,
                                            InterfaceLanguage language, const MoveTable* users) {
  std::vector<ReadableChange> readable;
  for (const FieldChange& change : changes) {
    // Only the last entry is compared, so all changes of one move must arrive together: indexes 9,
    // 9, 12 give two entries, but 9, 12, 9 would give three. The kind is compared too, as move 5
    // and contest effect 5 share an index.
    if (readable.empty() || readable.back().contestEffect != change.contestEffect ||
        readable.back().index != change.index) {
      readable.push_back(
          {change.contestEffect, change.index, Utf8ToWindows1252(change.name), {}, {}});
      // Worked out once, when the entry is opened, because it scans all the moves. Without users
      // the text stays empty, which Subject and DiffMarkdown test for.
      if (change.contestEffect && users != nullptr) {
        readable.back().usedBy = UsedBy(change.index, *users, language);
      }
    }
    AddFields(change, language, readable.back().fields);
  }
  return readable;
}

namespace {

std::string Lines(const std::vector<ReadableChange>& changes, InterfaceLanguage language,
                  std::string_view arrow, Encode encode) {
  std::string text;
  for (const ReadableChange& change : changes) {
    text += Line(change, language, arrow, encode);
    text += '\n';
  }
  return text;
}

}  // namespace

std::string DiffDetailsText(const std::vector<ReadableChange>& changes,
                            InterfaceLanguage language) {
  // Arrow and encoder are chosen as a pair and must stand for the same encoding, since Line joins
  // what they give byte for byte.
  return Lines(changes, language, kArrowWindows1252, AsWindows1252);
}

std::string DiffLines(const std::vector<ReadableChange>& changes, InterfaceLanguage language) {
  return Lines(changes, language, kArrowUtf8, Windows1252ToUtf8);
}

std::string DiffText(const std::vector<ReadableChange>& changes, InterfaceLanguage language) {
  // The summary is converted by itself, because the lines are UTF-8 already. With no changes the
  // lines are empty and the summary, counting zero of both, is all there is.
  return DiffLines(changes, language) + Windows1252ToUtf8(Summary(changes, language)) + "\n";
}

std::string DiffCsv(const std::vector<ReadableChange>& changes, InterfaceLanguage language,
                    char separator) {
  // The header words stay the same in every language; the labels and values in the rows follow the
  // language.
  std::string text = CsvLine({"move", "name", "column", "old", "new"}, separator);
  for (const ReadableChange& change : changes) {
    // An effect leaves this cell empty and puts its number in the name cell, so that it cannot be
    // taken for the number of a move.
    const std::string move =
        change.contestEffect ? std::string() : std::to_string(MoveNumber(change.index));
    const std::string name =
        Windows1252ToUtf8(change.contestEffect ? InterfaceText(TextId::EffectNumbered, language,
                                                               {std::to_string(change.index)})
                                               : change.name);
    for (const ReadableField& field : change.fields) {
      text += CsvLine({move, name, Windows1252ToUtf8(field.label), Windows1252ToUtf8(field.before),
                       Windows1252ToUtf8(field.after)},
                      separator);
    }
  }
  return text;
}

std::string DiffMarkdown(const std::vector<ReadableChange>& changes, InterfaceLanguage language) {
  // The order here is the order of the tables. A DiffGroup value missing from this list would have
  // its fields appear in no table.
  const std::pair<DiffGroup, TextId> groups[] = {
      {DiffGroup::Battle, TextId::GroupBattle},
      {DiffGroup::Flags, TextId::GroupFlags},
      {DiffGroup::Texts, TextId::GroupTexts},
      {DiffGroup::Contest, TextId::GroupContest},
      {DiffGroup::ContestEffect, TextId::GroupContestEffects}};
  const auto utf8 = [](const std::string& text) { return Windows1252ToUtf8(text); };
  std::string text;
  for (const auto& [group, heading] : groups) {
    // The columns: every field of the group that changed in some row, in the window's order.
    std::vector<std::pair<int, std::string>> ranked;
    for (const ReadableChange& change : changes) {
      for (const ReadableField& field : change.fields) {
        if (field.group == group) ranked.emplace_back(field.rank, field.label);
      }
    }
    // Sorting brings equal pairs together, as unique removes only neighbours. Ranks 80, 32, 80
    // from three moves become the columns 32 and 80.
    std::sort(ranked.begin(), ranked.end());
    ranked.erase(std::unique(ranked.begin(), ranked.end()), ranked.end());
    std::vector<std::string> columns;
    for (auto& [rank, label] : ranked) columns.push_back(std::move(label));
    // A group in which nothing changed gets no heading and no table.
    if (columns.empty()) continue;
    const bool effects = group == DiffGroup::ContestEffect;
    text +=
        "### " + utf8(InterfaceText(heading, language)) + "\n\n| " +
        utf8(InterfaceText(effects ? TextId::FieldContestEffect : TextId::ColumnMove, language));
    for (const std::string& column : columns) text += " | " + MarkdownCell(utf8(column));
    text += " |\n|---";
    // One rule for each column after the one for the move or effect: two columns give
    // |---|---|---|.
    for (std::size_t k = 0; k < columns.size(); ++k) text += "|---";
    text += "|\n";
    for (const ReadableChange& change : changes) {
      // A cell for every column, so that a field this move did not change stays an empty cell and
      // the later ones keep their place.
      std::vector<std::string> cells(columns.size());
      bool any = false;
      for (const ReadableField& field : change.fields) {
        if (field.group != group) continue;
        // The search finds its label every time, because the columns were gathered from these same
        // fields; that keeps the index below within cells.
        const auto column = static_cast<std::size_t>(
            std::find(columns.begin(), columns.end(), field.label) - columns.begin());
        cells[column] = MarkdownCell(utf8(field.before)) + std::string(kArrowUtf8) +
                        MarkdownCell(utf8(field.after));
        any = true;
      }
      // A move that changed only in other groups gets no row here.
      if (!any) continue;
      const std::string effect = change.usedBy.empty()
                                     ? std::to_string(change.index)
                                     : std::to_string(change.index) + " " + change.usedBy;
      text += "| " +
              MarkdownCell(utf8(
                  effects ? effect : std::to_string(MoveNumber(change.index)) + " " + change.name));
      for (const std::string& cell : cells) text += " | " + cell;
      text += " |\n";
    }
    // The blank line ends the table; without it Markdown would read what follows as another row.
    text += "\n";
  }
  return text + utf8(Summary(changes, language)) + "\n";
}

}  // namespace brastel
