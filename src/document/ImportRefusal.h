#pragma once
// Why a table was refused: where in the file, which column, and which rule, as data, so that
// the window can say it in the user's language and the command line in English.

#include <string>
#include <string_view>
#include <vector>

#include "image/MoveRecords.h"
#include "vocabulary/InterfaceText.h"

namespace brastel {

enum class ImportPlace {
  File,         // the file as a whole
  Line,         // a line of the file
  Row,          // a row of a CSV table (the header is row 1)
  MoveEntry,    // an entry of a JSON "moves" list (from 1) whose index is not known
  EffectEntry,  // an entry of a JSON "contestEffects" list (from 1) whose index is not known
  Move,         // the move of that index
  Effect,       // the contest effect of that index
};

enum class ImportRule {
  NotUtf8,              // the file is not UTF-8 text
  UnclosedQuote,        // a quoted cell runs to the end of the file
  StrayQuote,           // a quote inside a cell that is not quoted whole
  NotJson,              // the text is not JSON
  NotJsonObject,        // the JSON is not one object
  NotList,              // a key that must hold a list
  NotObject,            // a list entry that must be an object
  NoMoveColumn,         // the table has neither a move nor an index column
  UnknownColumn,        // a column or key the table does not have
  DuplicateColumn,      // a column named twice in the header
  UnnamedColumn,        // a column without a name holds values
  CellCount,            // values[0] cells in a row whose header has values[1]
  Empty,                // a number, or an item of a list, is missing
  NotNumber,            // values[0] is not a whole number
  OutOfRange,           // values[0] lies outside values[1]..values[2]
  NotText,              // a JSON value where a text belongs
  NotListed,            // values[0] is no item of the column's list, whose values[2] names
                        // begin with the values[4] of values[1]; values[3], when not empty,
                        // is the nearest one
  BadCharacter,         // values[0] is not a character the game can write
  NameTooLong,          // values[0] game characters, at most values[1]
  DescriptionTooLong,   // values[0] game characters, room values[1]
  NoFreeSpace,          // values[0] game characters, room values[1], and no free space for them
  NoContests,           // a contest value for a game without contest tables
  Disagree,             // column values[0] (holding values[1]) gives another value
  GivenTwice,           // the move or effect is given a second time
  ReadOnly,             // a contest-effect description, which Brastel never writes
  SharesDescription,    // the description written would change move values[0]'s
  DescriptionInHeader,  // a descOffset inside the cartridge header
  DescriptionInTables,  // a descOffset inside the game's own tables
  DescriptionOverData,  // a descOffset over bytes that are not free space
  TooLarge,             // the file is larger than values[0] MiB
  DuplicateKey,         // a JSON object gives its key twice
  NumberTooLarge,       // values[0] is a JSON number too large for any number type to hold
  TooManyMoves,         // more move rows than the values[0] moves of a game
  TooManyEffects,       // more contest-effect entries than the values[0] effects of a game
  NoKnownColumn,        // no name of the CSV header is a column: a sentence of its own
  ForeignOffsets,       // values[0] moves point where the image has no description: the
                        // descOffset column is another image's (a sentence of its own)
};

struct ImportRefusal {
  ImportPlace place = ImportPlace::File;
  // The line, row or entry (from 1), or the place in the list of the move or contest effect.
  int number = 0;
  // For a row or entry: the move (its place in the list, 0 to 353) or contest effect it names,
  // when known; -1 otherwise.
  int index = -1;
  // The column or key, as QuotedText holds it; empty when the rule concerns none.
  std::string column;
  ImportRule rule = ImportRule::NotJson;
  // Windows-1252 texts the rule's message quotes; what comes from the file as QuotedText
  // holds it.
  std::vector<std::string> values;
};

// A text of the file (UTF-8) as a refusal holds it to quote it: in Windows-1252, a NUL byte as
// the two characters "\0" (raw, it cuts a terminal's line or shows as nothing), and a
// byte-order mark, which a spreadsheet shows as nothing and Windows-1252 as "?", as one NUL
// byte, which RefusalText names in the user's language.
std::string QuotedText(std::string_view utf8);

// The refusal as a sentence in language (Windows-1252), e.g. "Row 34 (move 33 TACKLE), column
// power: 300 is outside 0 to 255."; a move is named by its name in moves, when given.
std::string RefusalText(const ImportRefusal& refusal, InterfaceLanguage language,
                        const MoveTable* moves = nullptr);

}  // namespace brastel
