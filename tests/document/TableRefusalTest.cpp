/*
 * Checks that a move table which breaks a rule is refused with the place, the column and the rule,
 * that nothing is written, and that the refusal reads as expected in English and French. Each
 * entry of a list of cases carries a function that turns an opened image into the table to import:
 * an export with some values changed, or a text written out in full. One parameterized test
 * imports that table twice, as a dry run and as a write, and compares the refusal field by field.
 * The tests after it turn refusals into sentences, first from refusals built by hand, then from
 * small tables imported into a standard image.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string_view>

#include "TableTestSupport.h"
#include "document/ImportRefusal.h"
#include "image/MoveRecords.h"
#include "vocabulary/InterfaceText.h"

namespace brastel::testing {
namespace {

using Json = nlohmann::json;

// One table and the one refusal expected for it. The entries of kCases fill these fields by
// position, so a field added or moved here shifts the meaning of the values in them.
struct RefusalCase {
  // Serves only as a label in the test's output; no check depends on it.
  const char* what;
  bool firered;  // FireRed, which has no contests, instead of Emerald
  // Runs inside the test, once the image is open, because an exported table depends on what that
  // image holds.
  std::function<std::string(OpenImage&)> table;
  ImportRule rule;
  // The name as the table writes it: the header cell " POWER " is expected back with its spaces
  // and capitals, not as the known column it matches.
  std::string column;
  // Decides what the number below counts, so the two are only meaningful together.
  ImportPlace place;
  // Rows count from 1 with the header as row 1, so the move at index 33 is row 35. Lines and
  // entries also count from 1, while Move and Effect carry the index the entry gives, and File
  // goes with 0.
  int number;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RefusalCase. Without it a failing case would be shown as the raw bytes of the struct instead of
// its label.
void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << c.what;
}

// The exported CSV with some cells changed.
std::function<std::string(OpenImage&)> Csv(std::function<void(CsvTable&)> edit) {
  // The edit is captured by value: the returned function is kept in kCases and called long after
  // this parameter is gone.
  return [edit](OpenImage& rom) {
    // The edits see the cells as exported from the image under test, so a case can read a cell and
    // choose a value that differs from it, as the case of the type changed without its name does.
    CsvTable table = CsvTable::Parse(rom.ExportCsvText());
    edit(table);
    return table.Text();
  };
}

// The exported JSON with some values changed.
std::function<std::string(OpenImage&)> JsonTable(std::function<void(Json&)> edit) {
  // Suits only tables that a Json value can hold. A key given twice would be reduced to one, and
  // 1e999 would make the parse throw, so those cases are written out through Text instead.
  return [edit](OpenImage& rom) {
    Json table = Json::parse(rom.ExportJsonText());
    edit(table);
    // The dump writes the keys of an object in alphabetical order, so "appeal" comes before
    // "index" in a contest effect. The case of the appeal over 25 still expects the effect's index
    // as its place.
    return table.dump();
  };
}

// For tables that an export could not yield, such as broken quoting or a missing column. The image
// is ignored, so the text is the same whichever game is open.
std::function<std::string(OpenImage&)> Text(std::string text) {
  return [text](OpenImage&) { return text; };
}

// A CSV table of the index column alone: the header, then a row for each index.
std::string IndexRows(int rows) {
  // With rows = 2 the result is the header, then 0 and 1, each line ending in CR LF. Row i of the
  // data is row i + 2 of the file.
  std::string text = "index\r\n";
  // The index wraps at kMoveCount, so one row too many repeats index 0 rather than naming a move
  // that does not exist. The case built on it expects TooManyMoves at that last row, which means
  // the count is told ahead of the repeated index.
  for (int i = 0; i < rows; ++i) text += std::to_string(i % kMoveCount) + "\r\n";
  return text;
}

// A JSON table whose list holds an entry for each index.
std::string JsonEntries(const char* list, int entries, int indexes) {
  // JsonEntries("moves", 2, 1) gives {"moves": [{"index": 0}, {"index": 0}]}. Asking for more
  // entries than indexes therefore repeats the first ones, as IndexRows does, and keeps each index
  // in range.
  std::string text = std::string("{\"") + list + "\": [";
  for (int i = 0; i < entries; ++i) {
    // The separator goes before an entry, not after it, since JSON allows no comma after the last
    // one. The std::string in the middle is what makes the additions join text rather than add
    // pointers.
    text += (i > 0 ? ", " : "") + std::string("{\"index\": ") + std::to_string(i % indexes) + "}";
  }
  return text + "]}";
}

// The exported CSV with the first `moves` descriptions pointed two bytes into themselves, as a
// table of another revision, whose descriptions lie elsewhere, points them.
std::function<std::string(OpenImage&)> ShiftedOffsets(int moves) {
  // The number of moves shifted decides the refusal expected: five are enough for the whole column
  // to be refused as foreign, while four are told as the fault of the first row among them, move
  // index 0 in row 2.
  return Csv([moves](CsvTable& t) {
    for (int i = 0; i < moves; ++i) {
      // A reference into the table, so that the assignment below changes the cell itself and not a
      // copy.
      std::string& cell = t.Cell(i, "descOffset");
      // The exported offset is read as hexadecimal and written back as decimal: a cell of 0x100
      // becomes 258, which is 256 + 2. Import takes digits without 0x as decimal, so the new cell
      // keeps its value.
      cell = std::to_string(std::stoul(cell, nullptr, 16) + 2);
    }
  });
}

using enum ImportRule;
using P = ImportPlace;

// Each table is meant to break one rule, or to show which of several is told first. Cell(33, ...)
// takes the move's index, so the row expected is that index plus 2. The functions are only stored
// here; no image is opened until the test runs.
const RefusalCase kCases[] = {
    // Offsets of another image: refused as a column, before any row is blamed for one of them;
    // a few are told as the row's own.
    {"a descOffset column of another image", false, ShiftedOffsets(kMoveCount), ForeignOffsets,
     "descOffset", P::File, 0},
    {"five moves pointing where the image has no description", false, ShiftedOffsets(5),
     ForeignOffsets, "descOffset", P::File, 0},
    {"four moves pointing where the image has no description", false, ShiftedOffsets(4),
     DescriptionOverData, "descOffset", P::Row, 2},
    // Values out of their field's range, or not values at all.
    {"a one-byte value over 255", false, Csv([](CsvTable& t) { t.Cell(33, "power") = "256"; }),
     OutOfRange, "power", P::Row, 35},
    {"a priority under -128", false, Csv([](CsvTable& t) { t.Cell(33, "priority") = "-129"; }),
     OutOfRange, "priority", P::Row, 35},
    {"a priority over 127", false, Csv([](CsvTable& t) { t.Cell(33, "priority") = "128"; }),
     OutOfRange, "priority", P::Row, 35},
    {"a flag that is not 0 or 1", false, Csv([](CsvTable& t) {
       // With the flags byte left out, the flag columns alone give the value, so the 2 is judged
       // by its own range and cannot be taken for a disagreement between the two forms.
       t.DropColumn("flags");
       // A new string moved in: GCC 12 at -O3 takes assigning a literal for an overlapping copy.
       t.Cell(2, "snatch") = std::string("2");
     }),
     OutOfRange, "snatch", P::Row, 4},
    {"an offset past three bytes", false,
     Csv([](CsvTable& t) { t.Cell(3, "descOffset") = "16777216"; }), OutOfRange, "descOffset",
     P::Row, 5},
    {"an appeal over 25", false, JsonTable([](Json& t) { t["contestEffects"][4]["appeal"] = 26; }),
     OutOfRange, "appeal", P::Effect, 4},
    {"text in a number column", false, Csv([](CsvTable& t) { t.Cell(33, "pp") = "ten"; }),
     NotNumber, "pp", P::Row, 35},
    {"a decimal fraction", false, Csv([](CsvTable& t) { t.Cell(33, "pp") = "10.5"; }), NotNumber,
     "pp", P::Row, 35},
    {"an emptied number", false, Csv([](CsvTable& t) { t.Cell(33, "accuracy") = ""; }), Empty,
     "accuracy", P::Row, 35},
    {"an index past the last move", false, Text("index,power\r\n354,1\r\n"), OutOfRange, "index",
     P::Row, 2},
    {"a move given twice", false, Text("index,power\r\n5,1\r\n5,2\r\n"), GivenTwice, "index",
     P::Row, 3},
    {"a move number of 0", false, Text("move,power\r\n0,1\r\n"), OutOfRange, "move", P::Row, 2},
    {"a move number past the last move", false, Text("move,power\r\n355,1\r\n"), OutOfRange, "move",
     P::Row, 2},
    {"an emptied index beside a move number", false, Text("move,index,power\r\n6,,1\r\n"), Empty,
     "index", P::Row, 2},
    {"a move given twice by its number and its index", false,
     Text("move;index;power\r\n6;5;1\r\n6;5;2\r\n"), GivenTwice, "move", P::Row, 3},
    {"a move number and an index that disagree", false, Csv([](CsvTable& t) {
       // Adds an index column beside the move column of the export: the name goes into the header
       // record, then each record r gets r - 1, which agrees with its move number r. Only the one
       // cell changed afterwards is wrong.
       t.records[0].push_back("index");
       for (std::size_t r = 1; r < t.records.size(); ++r)
         t.records[r].push_back(std::to_string(r - 1));
       // Record 34 is row 35 and holds move number 34, whose index is 33. Writing 34 here repeats
       // the move number where the index belongs, which points at the next move, so the two
       // columns disagree.
       t.records[34].back() = "34";
     }),
     Disagree, "index", P::Row, 35},
    {"a JSON move number and index that disagree", false,
     Text(R"({"moves": [{"move": 33, "index": 33, "power": 1}]})"), Disagree, "index", P::MoveEntry,
     1},
    // Names from the lists, and the two columns of one value.
    {"a type name the list does not have", false, Csv([](CsvTable& t) {
       // Without the number column the name alone gives the type, so the refusal must come from
       // looking the name up and not from comparing it with a number.
       t.DropColumn("type");
       t.Cell(7, "typeName") = "Sound";
     }),
     NotListed, "typeName", P::Row, 9},
    {"an effect name the list does not have", false,
     Csv([](CsvTable& t) { t.Cell(7, "effectName") = "Hits Target Thrice"; }), NotListed,
     "effectName", P::Row, 9},
    {"a target name the list does not have", false,
     Csv([](CsvTable& t) { t.Cell(7, "targetName") = "Everyone"; }), NotListed, "targetName",
     P::Row, 9},
    {"a type and a type name that disagree", false, Csv([](CsvTable& t) {
       // Both cells are valid by themselves: 11 is Water, and Fire is 10. Only the pair is wrong,
       // and the refusal is expected on the name column.
       t.Cell(7, "type") = "11";
       t.Cell(7, "typeName") = "Fire";
     }),
     Disagree, "typeName", P::Row, 9},
    {"a type changed without its name", false,
     Csv([](CsvTable& t) { t.Cell(7, "type") = t.Cell(7, "type") == "11" ? "10" : "11"; }),
     Disagree, "typeName", P::Row, 9},
    {"a flag changed without the flags byte", false,
     Csv([](CsvTable& t) { t.Cell(7, "contact") = t.Cell(7, "contact") == "1" ? "0" : "1"; }),
     Disagree, "contact", P::Row, 9},
    // Texts.
    {"a name over 12 game characters", false,
     Csv([](CsvTable& t) { t.Cell(10, "name") = "THIRTEEN CHRS"; }), NameTooLong, "name", P::Row,
     12},
    {"a character the game has no byte for", false,
     Csv([](CsvTable& t) { t.Cell(10, "name") = "ARROW \xE2\x86\x92"; }), BadCharacter, "name",
     P::Row, 12},
    {"a token the game has no byte for", false,
     Csv([](CsvTable& t) { t.Cell(10, "description") = "A [ZZ] token"; }), BadCharacter,
     "description", P::Row, 12},
    {"the sign that stands for several bytes", false,
     Csv([](CsvTable& t) { t.Cell(10, "description") = "a_b"; }), BadCharacter, "description",
     P::Row, 12},
    {"the terminator inside a text", false, Csv([](CsvTable& t) {
       // The bytes C2 A7 are the section sign in UTF-8, which stands for the terminator here. The
       // literal is split because a \x escape takes in each hexadecimal digit that follows, and
       // the letter b is one.
       t.Cell(10, "description") =
           "a\xC2\xA7"
           "b";
     }),
     BadCharacter, "description", P::Row, 12},
    {"a description over its room", false,
     Csv([](CsvTable& t) { t.Cell(10, "description") = std::string(200, 'x'); }),
     DescriptionTooLong, "description", P::Row, 12},
    {"a description over the room it is repointed to", false, Csv([](CsvTable& t) {
       // Points four bytes before the end of the free space. One of them is needed for the
       // terminator, which leaves room for three characters, one fewer than "ABCD" has.
       t.Cell(11, "descOffset") = std::to_string(kFreeSpace + kFreeSpaceLength - 4);
       t.Cell(11, "description") = "ABCD";
     }),
     DescriptionTooLong, "description", P::Row, 13},
    {"a description moved onto another move's", false,
     Csv([](CsvTable& t) { t.Cell(50, "descOffset") = t.Cell(51, "descOffset"); }),
     SharesDescription, "description", P::Row, 52},
    {"a description written where a repointed move now points", false, Csv([](CsvTable& t) {
       // Move 50 takes both the place and the text of move 51, which by itself is accepted as a
       // change of pointer. Move 51's new text would then change what move 50 shows, so the
       // refusal falls on move 51, in row 53.
       t.Cell(50, "descOffset") = t.Cell(51, "descOffset");
       t.Cell(50, "description") = t.Cell(51, "description");
       t.Cell(51, "description") = "Shared";
     }),
     SharesDescription, "description", P::Row, 53},
    {"two moves given one place with different texts", false, Csv([](CsvTable& t) {
       // The place is free, so neither text would write over existing data; the conflict is only
       // between the two rows. Both texts are six letters long, so length plays no part, and the
       // first of the two rows, 52, is the one named.
       t.Cell(50, "descOffset") = std::to_string(kFreeSpace);
       t.Cell(51, "descOffset") = std::to_string(kFreeSpace);
       t.Cell(50, "description") = "AAAAAA";
       t.Cell(51, "description") = "BBBBBB";
     }),
     SharesDescription, "description", P::Row, 52},
    // Contests.
    {"a contest value for a game without contests", true,
     // A new string moved in: GCC 12 at -O3 takes assigning a literal for an overlapping copy.
     Csv([](CsvTable& t) { t.Cell(3, "contestType") = std::string("1"); }), NoContests,
     "contestType", P::Row, 5},
    {"a contest effect for a game without contests", true,
     Text(R"({"contestEffects": [{"index": 1, "appeal": 2}]})"), NoContests, "", P::Effect, 1},
    {"a contest-effect description, which is never written", false,
     JsonTable([](Json& t) { t["contestEffects"][2]["description"] = "Changed"; }), ReadOnly,
     "description", P::Effect, 2},
    // The file itself.
    {"a column the table does not have", false, Text("index,speed\r\n1,2\r\n"), UnknownColumn,
     "speed", P::Row, 1},
    {"a column named twice", false, Text("index,power,power\r\n1,2,3\r\n"), DuplicateColumn,
     "power", P::Row, 1},
    {"no move column", false, Text("name,power\r\nA,2\r\n"), NoMoveColumn, "", P::Row, 1},
    {"a header of names joined by another separator", false, Text("move|power\r\n33|40\r\n"),
     NoKnownColumn, "", P::File, 0},
    {"a header of no known name", false, Text("Nummer;Kraft\r\n33;40\r\n"), NoKnownColumn, "",
     P::File, 0},
    {"a header cell named twice in other letter cases", false,
     Text("move,Power, POWER \r\n33,40,40\r\n"), DuplicateColumn, " POWER ", P::Row, 1},
    {"values in a column without a name", false, Text("index,,power\r\n1,x,2\r\n"), UnnamedColumn,
     "", P::Row, 2},
    {"a row longer than the header", false, Text("index,power\r\n1,2,3\r\n"), CellCount, "", P::Row,
     2},
    {"a row shorter than the header", false, Text("index,power,pp\r\n1,2\r\n"), CellCount, "",
     P::Row, 2},
    {"a quoted cell never closed", false, Text("index,name\r\n1,2\r\n3,\"open\r\n"), UnclosedQuote,
     "", P::Line, 3},
    {"a quote inside a cell", false, Text("index,name\r\n1,a\"b\r\n"), StrayQuote, "", P::Line, 2},
    {"a file saved as Windows-1252", false, Text("index,name\r\n1,Pok\xE9mon\r\n"), NotUtf8, "",
     P::Line, 2},
    {"broken JSON", false, Text("{\n\"moves\": [\n{\"index\": 1,}\n]}"), NotJson, "", P::Line, 3},
    {"JSON that is not an object", false, Text("[1, 2]"), NotJsonObject, "", P::File, 0},
    {"moves that are not a list", false, Text(R"({"moves": {"index": 1}})"), NotList, "moves",
     P::File, 0},
    {"a move that is not an object", false, Text(R"({"moves": [3]})"), NotObject, "", P::MoveEntry,
     1},
    {"a key a move does not have", false, Text(R"({"moves": [{"index": 3, "speed": 1}]})"),
     UnknownColumn, "speed", P::Move, 3},
    {"a JSON text where a number belongs", false,
     Text(R"({"moves": [{"index": 3, "power": "40"}]})"), NotNumber, "power", P::Move, 3},
    {"a JSON number where a text belongs", false, Text(R"({"moves": [{"index": 3, "name": 40}]})"),
     NotText, "name", P::Move, 3},
    {"a JSON move without an index", false, Text(R"({"moves": [{"power": 40}]})"), Empty, "move",
     P::MoveEntry, 1},
    {"a list where a move's number belongs", false,
     Text(R"({"moves": [{"index": 3, "power": [40]}]})"), NotNumber, "power", P::Move, 3},
    {"an object where a move's text belongs", false,
     Text(R"({"moves": [{"index": 3, "name": {"text": "A"}}]})"), NotText, "name", P::Move, 3},
    {"a move after values of the dump's keys, which are skipped whatever they hold", false,
     Text(R"({"offsets": [[{"moves": [1]}]], "caption": {"moves": 2},)"
          R"( "moves": [{"index": 3, "power": 300}]})"),
     OutOfRange, "power", P::Move, 3},
    // What a JSON object or a table may give only once.
    {"a key given twice in a move", false,
     Text(R"({"moves": [{"index": 3, "power": 81, "power": 82}]})"), DuplicateKey, "power", P::Move,
     3},
    {"a key given twice before the move's index", false,
     Text(R"({"moves": [{"power": 81, "power": 82, "index": 3}]})"), DuplicateKey, "power", P::Move,
     3},
    {"a key given twice in a contest effect", false,
     Text(R"({"contestEffects": [{"index": 5, "jam": 1, "jam": 2}]})"), DuplicateKey, "jam",
     P::Effect, 5},
    {"two lists of moves", false,
     Text(R"({"moves": [{"index": 3, "power": 81}], "moves": [{"index": 3, "power": 82}]})"),
     DuplicateKey, "moves", P::File, 0},
    {"a key of the dump given twice", false, Text(R"({"caption": "A", "caption": "B"})"),
     DuplicateKey, "caption", P::File, 0},
    {"more rows than a game has moves", false, Text(IndexRows(kMoveCount + 1)), TooManyMoves, "",
     P::Row, kMoveCount + 2},
    {"more JSON moves than a game has", false,
     Text(JsonEntries("moves", kMoveCount + 1, kMoveCount)), TooManyMoves, "", P::MoveEntry,
     kMoveCount + 1},
    {"more contest effects than a game has", false,
     Text(JsonEntries("contestEffects", kContestEffectCount + 1, kContestEffectCount)),
     TooManyEffects, "", P::EffectEntry, kContestEffectCount + 1},
    // Numbers the JSON parser cannot hold.
    {"a move's number too large to read", false,
     Text(R"({"moves": [{"index": 3, "power": 1e999}]})"), NumberTooLarge, "power", P::Move, 3},
    {"a move's number too large to read before its index", false,
     Text(R"({"moves": [{"power": -1e999, "index": 3}]})"), NumberTooLarge, "power", P::MoveEntry,
     1},
    {"a number too large to read in a key of the dump", false, Text(R"({"caption": 1e999})"),
     NumberTooLarge, "caption", P::File, 0},
    {"a number too large to read inside a key of the dump", false,
     Text(R"({"offsets": [1, [2, 1e999]]})"), NumberTooLarge, "offsets", P::File, 0},
};

// Holds no state: each case opens its own image in the test body, so what is checked about writes
// concerns that case alone.
class TableRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

// Importing in both modes shows that a dry run tells the same refusal as a real import. The dry
// run goes first, and as neither mode may write, the second import meets the same image as the
// first.
TEST_P(TableRefusalTest, NamesThePlaceTheColumnAndTheRuleAndWritesNothing) {
  const RefusalCase& c = GetParam();
  // Index 0 of the version goes with both codes. The two contest cases need BPRE, since the same
  // values would be allowed in a game that has contests.
  OpenImage rom(MakeGameLikeImage(*FindSupportedGame(c.firered ? "BPRE" : "BPEE", 0)));
  // Built once, before the loop, so that both modes read exactly the same text.
  const std::string table = c.table(rom);
  for (ImportMode mode : {ImportMode::DryRun, ImportMode::Write}) {
    const ImportOutcome outcome = rom.Import(table, mode);
    // An assertion that ends the test, because the lines below dereference the refusal. The count
    // of moves changed tells what an import that was wrongly accepted would have done.
    ASSERT_TRUE(outcome.refusal) << "moves changed: " << outcome.MovesChanged();
    // Adds the refusal's sentence to each failure in this round of the loop, so that a wrong rule
    // or row can be understood without a debugger. It must come after the assertion above, as it
    // reads the refusal.
    SCOPED_TRACE(RefusalText(*outcome.refusal, InterfaceLanguage::English));
    EXPECT_EQ(outcome.refusal->rule, c.rule);
    EXPECT_EQ(outcome.refusal->column, c.column);
    EXPECT_EQ(outcome.refusal->place, c.place);
    EXPECT_EQ(outcome.refusal->number, c.number);
  }
  // Stronger than comparing bytes: a write of equal bytes would leave the image the same and still
  // count as written. The comparison below then covers the contents.
  EXPECT_FALSE(rom.Written());
  EXPECT_TRUE(rom.Now() == rom.before);
}

// The cases are numbered by their position in kCases, so an entry put in the middle renumbers the
// tests after it. The label printed with a failure is the steadier way to find a case.
INSTANTIATE_TEST_SUITE_P(EveryRule, TableRefusalTest, ::testing::ValuesIn(kCases));

// Needs no image: each refusal is built by hand, which also reaches ones that are awkward to
// provoke by an import, such as the file over 16 MiB.
TEST(RefusalTextTest, SaysThePlaceTheColumnAndTheRuleInTheUsersLanguage) {
  struct Case {
    // Filled in the order place, number, move index, column, rule, values. An index of 32 is told
    // as "move 33", and -1 leaves the move out of the sentence.
    ImportRefusal refusal;
    const char* english;
    // Accented letters are single bytes as in Windows-1252, E9 for an e with an acute accent,
    // unlike the imported tables, which must be UTF-8. Where the next letter is also a hexadecimal
    // digit the literal is split, or the escape would swallow it.
    const char* french;
  };
  // The meaning of the values depends on the rule. For NotListed they are the name given, the
  // names shown, the length of the list, the name likely meant and how many names are shown: 256
  // in the list and 2 shown make "254 more", while 2 and 2 leave that part out. A Move place is an
  // index, so 3 reads "Move 4", but an Effect place of 2 stays "Contest effect 2".
  const Case cases[] = {
      {{P::Row, 34, 32, "power", OutOfRange, {"256", "0", "255"}},
       "Row 34 (move 33), column power: 256 is outside 0 to 255.",
       "Ligne 34 (capacit\xE9 33), colonne power : 256 est hors de 0 \xE0 255."},
      {{P::Line, 4, -1, "", UnclosedQuote, {}},
       "Line 4: a quoted cell is never closed.",
       "Ligne 4 du fichier : une cellule entre guillemets n'est jamais ferm\xE9"
       "e."},
      {{P::Effect, 2, -1, "description", ReadOnly, {}},
       "Contest effect 2, column description: contest-effect descriptions are only shown, never "
       "written.",
       "Effet de concours 2, colonne description : les descriptions d'effets de concours sont "
       "seulement affich\xE9"
       "es, jamais \xE9"
       "crites."},
      {{P::Row, 9, 7, "typeName", Disagree, {"type", "11"}},
       "Row 9 (move 8), column typeName: it does not agree with column type (11); give both the "
       "same value or leave one of the two columns out.",
       "Ligne 9 (capacit\xE9 8), colonne typeName : elle ne s'accorde pas avec la colonne type "
       "(11) ; "
       "donnez-leur la m\xEAme valeur ou retirez l'une des deux colonnes."},
      {{P::Move, 3, -1, "power", DuplicateKey, {}},
       "Move 4, column power: the key appears twice in one object.",
       "Capacit\xE9 4, colonne power : la cl\xE9 appara\xEEt deux fois dans un m\xEAme objet."},
      {{P::File, 0, -1, "", NoKnownColumn, {}},
       "The header holds no known column; is the table separated by commas, semicolons or tabs?",
       "L'en-t\xEAte ne contient aucune colonne connue ; la table est-elle s\xE9par\xE9"
       "e par des virgules, des points-virgules ou des tabulations ?"},
      // A name no list item has: the names the column takes, or the first of a long list,
      // and the one most likely meant.
      {{P::Row, 9, -1, "typeName", NotListed, {"fyre", "Normal, Fire", "2", "Fire", "2"}},
       "Row 9, column typeName: 'fyre' is not in its list; did you mean 'Fire'? It takes Normal, "
       "Fire.",
       "Ligne 9, colonne typeName : \xAB fyre \xBB n'est pas dans sa liste ; vouliez-vous dire "
       "\xAB Fire \xBB ? Elle contient Normal, Fire."},
      {{P::Row, 9, -1, "effectName", NotListed, {"xyz", "A, B", "256", "", "2"}},
       "Row 9, column effectName: 'xyz' is not in its list, which takes A, B and 254 more (the "
       "window's list for that field shows them all).",
       "Ligne 9, colonne effectName : \xAB xyz \xBB n'est pas dans sa liste, qui contient A, B et "
       "254 autres (la liste de ce champ dans la fen\xEAtre les montre tous)."},
      {{P::File, 0, -1, "descOffset", ForeignOffsets, {"354"}},
       "The descOffset column seems to come from another image (354 moves point where this "
       "image has no description): leave the column out to import the rest.",
       "La colonne descOffset semble venir d'une autre image (354 capacit\xE9s pointent l\xE0 "
       "o\xF9 "
       "cette image n'a pas de description) : retirez la colonne pour importer le reste."},
      // The row's count of cells is singular or plural as its figure is in each language.
      {{P::Row, 3, -1, "", CellCount, {"1", "3"}},
       "Row 3: the row has 1 cell and the header 3.",
       "Ligne 3 : la ligne a 1 cellule et l'en-t\xEAte 3."},
      {{P::Row, 3, -1, "", CellCount, {"2", "3"}},
       "Row 3: the row has 2 cells and the header 3.",
       "Ligne 3 : la ligne a 2 cellules et l'en-t\xEAte 3."},
      {{P::File, 0, -1, "", TooLarge, {"16"}},
       "The file: it is larger than 16 MiB, far more than any move table.",
       "Le fichier : il d\xE9passe 16 Mio, bien plus que toute table de capacit\xE9s."},
  };
  // Expectations rather than assertions, so one wrong sentence does not hide the others, and both
  // languages are checked on the same refusal.
  for (const Case& c : cases) {
    EXPECT_EQ(RefusalText(c.refusal, InterfaceLanguage::English), c.english);
    EXPECT_EQ(RefusalText(c.refusal, InterfaceLanguage::French), c.french);
  }
}

// Given the table of moves, the sentence adds the move's name after its number. Without that
// table, as in the test above, the number stands alone.
TEST(RefusalTextTest, NamesAMoveByItsNumberInTheGamesAndItsName) {
  OpenImage rom(MakeStandardImage(*FindSupportedGame("BPEE", 0)));
  // A reference into the document of rom, which must therefore stay open while the sentences are
  // made.
  const MoveTable& moves = rom.document.Moves();
  // Index 32 selects the name and gives the number told, 32 + 1 = 33. The row number 34 only says
  // where in the file the value stands.
  EXPECT_EQ(RefusalText({P::Row, 34, 32, "power", OutOfRange, {"256", "0", "255"}},
                        InterfaceLanguage::English, &moves),
            "Row 34 (move 33 MOVE33), column power: 256 is outside 0 to 255.");
  EXPECT_EQ(
      RefusalText({P::Move, 0, -1, "power", DuplicateKey, {}}, InterfaceLanguage::French, &moves),
      "Capacit\xE9 1 MOVE1, colonne power : la cl\xE9 appara\xEEt deux fois dans un m\xEAme "
      "objet.");
  // What a file says before a row names a move stays as it was.
  EXPECT_EQ(
      RefusalText({P::MoveEntry, 2, -1, "move", Empty, {}}, InterfaceLanguage::English, &moves),
      "Entry 2 of moves, column move: the cell is empty.");
}

TEST(RefusalTextTest, AMoveWhoseDescriptionWouldChangeIsNamedByNumberAndName) {
  OpenImage rom(MakeStandardImage(*FindSupportedGame("BPEE", 0)));
  // Move 6's description written over move 5's, which lies before it in the packed texts.
  const ImportOutcome outcome =
      rom.Import("move,descOffset,description\r\n6," +
                 std::to_string(rom.document.Moves()[4].descOffset) + ",OTHER\r\n");
  // Ends the test if the import went through, since the next line dereferences the refusal.
  ASSERT_TRUE(outcome.refusal);
  // Two moves are named, the one written and the one it would change. The first comes from the 6
  // in the move column, and the second is the move at index 4, told as move 5.
  EXPECT_EQ(RefusalText(*outcome.refusal, InterfaceLanguage::English, &rom.document.Moves()),
            "Row 2 (move 6 MOVE6), column description: the description written would also change "
            "the description of move 5 MOVE5.");
}

// What a terminal or a message box cannot show is named, in the user's language: a NUL byte,
// a byte-order mark left inside a header or a cell (a spreadsheet shows it as nothing,
// Windows-1252 as "?"); and a file that is a JSON value but no object is no CSV header either.
TEST(RefusalTextTest, WhatCannotBeShownIsNamed) {
  OpenImage rom(MakeStandardImage(*FindSupportedGame("BPEE", 0)));
  using namespace std::string_view_literals;
  struct Case {
    // A view with a length, because some tables hold a NUL byte. Those entries need the sv suffix:
    // made from a plain literal, the view would end at the first NUL and the rest of the table
    // would be lost.
    std::string_view table;
    const char* english;
    const char* french;
  };
  // Of two byte-order marks at the start only the first is taken as the file's own; the second
  // becomes part of the header's name. A NUL is told as \0 inside a quoted name or number, so 4,
  // NUL, 0 reads 4\00, but as U+0000 when it is itself the character refused. That input is split
  // in two literals because an octal escape would take in the digit after it.
  const Case cases[] = {
      {"index,na\0me\r\n5,1\r\n"sv, "Row 1, column na\\0me: the table has no such column.",
       "Ligne 1, colonne na\\0me : la table n'a pas cette colonne."},
      {"\xEF\xBB\xBF\xEF\xBB\xBFindex,power\r\n5,1\r\n",
       "Row 1, column (byte-order mark)index: the table has no such column.",
       "Ligne 1, colonne (marque d'ordre des octets)index : la table n'a pas cette colonne."},
      {"move,name\r\n5,AB\xEF\xBB\xBF"
       "C\r\n",
       "Row 2 (move 5), column name: '(byte-order mark)' is not a character the game can write.",
       "Ligne 2 (capacit\xE9 5), colonne name : \xAB (marque d'ordre des octets) \xBB n'est pas un "
       "caract\xE8re que le jeu peut \xE9"
       "crire."},
      {R"({"moves": [{"index": 4, "description": "A\uFEFF"}]})",
       "Move 5, column description: '(byte-order mark)' is not a character the game can write.",
       "Capacit\xE9 5, colonne description : \xAB (marque d'ordre des octets) \xBB n'est pas un "
       "caract\xE8re que le jeu peut \xE9"
       "crire."},
      {"move,name\r\n5,AB\0C\r\n"sv,
       "Row 2 (move 5), column name: 'U+0000' is not a character the game can write.",
       "Ligne 2 (capacit\xE9 5), colonne name : \xAB U+0000 \xBB n'est pas un caract\xE8re que le "
       "jeu peut \xE9"
       "crire."},
      {"move,power\r\n5,\xEF\xBB\xBF"
       "40\r\n",
       "Row 2 (move 5), column power: '(byte-order mark)40' is not a whole number.",
       "Ligne 2 (capacit\xE9 5), colonne power : \xAB (marque d'ordre des octets)40 \xBB n'est pas "
       "un nombre entier."},
      {"move,power\r\n5,4\0"
       "0\r\n"sv,
       "Row 2 (move 5), column power: '4\\00' is not a whole number.",
       "Ligne 2 (capacit\xE9 5), colonne power : \xAB 4\\00 \xBB n'est pas un nombre entier."},
      {"null", "The file: the JSON must be one object.",
       "Le fichier : le JSON doit \xEAtre un seul objet."},
      {"true\n", "The file: the JSON must be one object.",
       "Le fichier : le JSON doit \xEAtre un seul objet."},
      {" false ", "The file: the JSON must be one object.",
       "Le fichier : le JSON doit \xEAtre un seul objet."},
  };
  // One image serves all the tables: a refused import leaves it as it was, so no case affects the
  // next. The check after the loop confirms this for all of them at once.
  for (const Case& c : cases) {
    const ImportOutcome outcome = rom.Import(c.table);
    ASSERT_TRUE(outcome.refusal) << c.english;
    EXPECT_EQ(RefusalText(*outcome.refusal, InterfaceLanguage::English), c.english);
    EXPECT_EQ(RefusalText(*outcome.refusal, InterfaceLanguage::French), c.french);
  }
  EXPECT_FALSE(rom.Written());
}

TEST(RefusalTextTest, ANameNoListHasIsToldWithTheNamesItsColumnTakes) {
  OpenImage rom(MakeStandardImage(*FindSupportedGame("BPEE", 0)));
  const MoveTable& moves = rom.document.Moves();
  // Returns the sentence, or a plain text when the import is accepted, so that a missing refusal
  // shows up as an ordinary difference between strings instead of a read of an empty optional.
  const auto said = [&](const std::string& table) {
    const ImportOutcome outcome = rom.Import(table);
    return outcome.refusal ? RefusalText(*outcome.refusal, InterfaceLanguage::English, &moves)
                           : std::string("no refusal");
  };
  // The names come in the order of their numbers, Normal as 0 and Fire as 10, and are listed to
  // the end. The spelling is one letter away from Fire, so that name is also offered.
  EXPECT_EQ(said("move,typeName\r\n2,Fyre\r\n"),
            "Row 2 (move 2 MOVE2), column typeName: 'Fyre' is not in its list; did you mean "
            "'Fire'? It takes Normal, Fighting, Flying, Poison, Ground, Rock, Bug, Ghost, Steel, "
            "???, Fire, Water, Grass, Electric, Psychic, Ice, Dragon, Dark.");
  // No name in this list is close enough to be offered, so the sentence goes straight on to the
  // names the column takes.
  EXPECT_EQ(said("move,contestTypeName\r\n2,Sweet\r\n"),
            "Row 2 (move 2 MOVE2), column contestTypeName: 'Sweet' is not in its list, which "
            "takes Cool, Beauty, Cute, Smart, Tough.");
  // This list is too long to be told whole. Only the start and the end of the sentence are
  // compared, which leaves open how many names are shown between them.
  const std::string effect = said("move,effectName\r\n2,Hits Target Normaly\r\n");
  EXPECT_TRUE(
      effect.starts_with("Row 2 (move 2 MOVE2), column effectName: 'Hits Target Normaly' "
                         "is not in its list; did you mean 'Hits Target Normally'? It "
                         "takes Hits Target Normally, Puts Target to Sleep, "))
      << effect;
  // The figure is the length of the list less the names shown, so it must be changed here whenever
  // either of them changes.
  EXPECT_TRUE(effect.ends_with(" and 248 more (the window's list for that field shows them all)."))
      << effect;
}

}  // namespace
}  // namespace brastel::testing
