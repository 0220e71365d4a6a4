#pragma once
// The differences between two move tables as people read them: in the window's terms (a type
// by its name, each flag as its box, an offset in hexadecimal as the pointer field shows it),
// in the user's language, without the values that only follow from others (a description's
// room). Text for a terminal or a message, CSV for a spreadsheet, Markdown for a release post.

#include <string>
#include <vector>

#include "document/TableDiff.h"
#include "vocabulary/InterfaceText.h"

namespace brastel {

// Where a field belongs in a release post's tables.
enum class DiffGroup { Battle, Flags, Texts, Contest, ContestEffect };

// One value that changed, as the window would show it before and after (Windows-1252).
struct ReadableField {
  DiffGroup group = DiffGroup::Battle;
  std::string label;
  std::string before;
  std::string after;
  // A game text: shown in quotes in a line, where its spaces would otherwise blur.
  bool text = false;
  // The field's place among all fields, so that tables of several moves order them alike.
  int rank = 0;
};

// The changed values of one move or contest effect, in the window's order.
struct ReadableChange {
  bool contestEffect = false;
  int index = 0;
  std::string name;  // the move's name in the first table (Windows-1252); empty for an effect
  std::vector<ReadableField> fields;
  // A contest effect, when the moves were given: the moves that use it, "used by move 10
  // TACKLE" (Windows-1252), so that a changelog says whom the change reaches.
  std::string usedBy;
};

// users: the moves whose contest effects a changed effect is named with (the second table);
// none: an effect is named by its number only.
std::vector<ReadableChange> ReadableChanges(const std::vector<FieldChange>& changes,
                                            InterfaceLanguage language,
                                            const MoveTable* users = nullptr);

// "move 33 TACKLE: Power 35 -> 40, Type Normal -> Fire" (Windows-1252), one line per move or
// contest effect ("contest effect 5 (used by move 10 TACKLE): Appeal 0 -> 3"), each ended by a
// line feed: what the window lists before an import.
std::string DiffDetailsText(const std::vector<ReadableChange>& changes, InterfaceLanguage language);

// The outputs of `diff`, in UTF-8: the lines of DiffDetailsText with an arrow, then the
// summary "12 moves and 1 contest effect differ."; a CSV table of one row per field (move,
// name, column, old, new); Markdown tables, one per group of fields, then the summary.
std::string DiffLines(const std::vector<ReadableChange>& changes, InterfaceLanguage language);
std::string DiffText(const std::vector<ReadableChange>& changes, InterfaceLanguage language);
std::string DiffCsv(const std::vector<ReadableChange>& changes, InterfaceLanguage language,
                    char separator = ',');
std::string DiffMarkdown(const std::vector<ReadableChange>& changes, InterfaceLanguage language);

}  // namespace brastel
