/*
 * Compares two sets of move tables and checks the changes found, both as a list and as text, JSON
 * and Markdown. Most tests open two images built alike, import a small table into the second, and
 * hand both to DiffTables through SideOf. The changes then go straight to DiffJson, or through
 * ReadableChanges to the text and Markdown writers. The left side is the old one, so swapping the
 * arguments would swap every before and after.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "TableTestSupport.h"
#include "document/TableDiff.h"
#include "document/TableDiffReport.h"

namespace brastel::testing {
namespace {

// The third value says whether the contest fields take part in a comparison; tests that need
// another answer build a TableSide by hand.
TableSide SideOf(const ImageDocument& document) {
  return {document.Moves(), document.ContestEffects(), document.HasContestTables()};
}

TEST(TableDiffTest, AnImageAgainstItselfHasNoDifference) {
  for (const SupportedGame& game : SupportedGames) {
    OpenImage rom(MakeGameLikeImage(game));
    EXPECT_TRUE(DiffTables(SideOf(rom.document), SideOf(rom.document)).empty()) << game.code;
  }
}

// The value at a JSON pointer, or null where there is none: a key the diff left out fails the
// comparison instead of reading past the object (operator[] on a const value).
nlohmann::ordered_json At(const nlohmann::ordered_json& json, const std::string& pointer) {
  const nlohmann::ordered_json::json_pointer at(pointer);
  return json.contains(at) ? json[at] : nlohmann::ordered_json();
}

TEST(TableDiffTest, ListsEachFieldThatDiffersWithItsOldAndNewValue) {
  const SupportedGame& emerald = *FindSupportedGame("BPEE", 0);
  OpenImage a(MakeStandardImage(emerald));
  OpenImage b(MakeStandardImage(emerald));
  // The second image's own export is edited, so the rows left alone import as no change. Cell
  // counts rows from 0: row 33 is move 34.
  CsvTable table = CsvTable::Parse(b.ExportCsvText());
  table.Cell(33, "power") = "40";
  table.Cell(33, "priority") = "-1";
  table.Cell(34, "name") = "TACKLE";
  // The quote has to survive the CSV quoting in Text() and comes out escaped, as Q\", in the
  // details below.
  table.Cell(34, "description") = "Q\"";
  ASSERT_FALSE(b.Import(table.Text()).refusal);
  // A contest effect's own fields have no column in the CSV, so this change goes in as JSON. Its
  // index counts from 0.
  ASSERT_FALSE(b.Import(R"({"contestEffects": [{"index": 5, "jam": 2}]})").refusal);

  const std::vector<FieldChange> changes = DiffTables(SideOf(a.document), SideOf(b.document));
  // A move is headed by its old name: move 35 is still MOVE35 although the new side calls it
  // TACKLE. Texts stand in quotes, numbers do not.
  EXPECT_EQ(DiffDetailsText(ReadableChanges(changes, InterfaceLanguage::English),
                            InterfaceLanguage::English),
            "move 34 MOVE34: Power 0 -> 40, Priority 0 -> -1\n"
            "move 35 MOVE35: Name \"MOVE35\" -> \"TACKLE\", Description \"DESC35\" -> \"Q\\\"\"\n"
            "contest effect 5: Jam 0 -> 2\n");

  // Moves carry both numbers, 34 as the games count and 33 as the table index, and the values stay
  // JSON numbers, so -1 is no string.
  const nlohmann::ordered_json json = DiffJson(changes);
  EXPECT_EQ(At(json, "/moves").size(), 2u);
  EXPECT_EQ(At(json, "/moves/0/move"), 34);
  EXPECT_EQ(At(json, "/moves/0/index"), 33);
  EXPECT_EQ(At(json, "/moves/0/name"), "MOVE34");
  EXPECT_EQ(At(json, "/moves/0/changes/priority/old"), 0);
  EXPECT_EQ(At(json, "/moves/0/changes/priority/new"), -1);
  EXPECT_EQ(At(json, "/moves/1/changes/name/new"), "TACKLE");
  EXPECT_EQ(At(json, "/contestEffects/0/index"), 5);
  EXPECT_EQ(At(json, "/contestEffects/0/changes/jam/new"), 2);
}

TEST(TableDiffTest, TheFirstAndLastMovesAndContestEffectsAreCompared) {
  OpenImage rom(MakeGameLikeImage(*FindSupportedGame("BPEE", 0)));
  MoveTable moves = rom.document.Moves();
  ContestEffectTable effects = rom.document.ContestEffects();
  // Adding to the value the image already holds makes a difference whatever that value is: even
  // 255 wraps to 0 in the cast.
  moves.front().power = static_cast<std::uint8_t>(moves.front().power + 1);
  moves.back().power = static_cast<std::uint8_t>(moves.back().power + 1);
  effects.front().appeal = static_cast<std::uint8_t>(effects.front().appeal + 10);
  effects.back().jam = static_cast<std::uint8_t>(effects.back().jam + 10);
  // The new side is put together from the altered copies without an import, so nothing but these
  // four fields can differ.
  const std::vector<FieldChange> changes = DiffTables(SideOf(rom.document), {moves, effects, true});
  std::vector<std::tuple<bool, int, std::string>> found;
  for (const FieldChange& change : changes) {
    found.emplace_back(change.contestEffect, change.index, change.field);
  }
  // The order is part of the check: moves come before contest effects, each by rising index. An
  // off-by-one at either end of a loop would drop an entry.
  EXPECT_EQ(found, (std::vector<std::tuple<bool, int, std::string>>{
                       {false, 0, "power"},
                       {false, kMoveCount - 1, "power"},
                       {true, 0, "appeal"},
                       {true, kContestEffectCount - 1, "jam"},
                   }));
}

TEST(TableDiffTest, ContestFieldsAreComparedOnlyWhenBothSidesHaveThem) {
  const SupportedGame& emerald = *FindSupportedGame("BPEE", 0);
  OpenImage a(MakeGameLikeImage(emerald));
  OpenImage b(MakeGameLikeImage(emerald));
  // The remainder keeps the type within 0 to 4 and still changes it: 4 becomes 0.
  const int other = (a.document.Moves()[3].contestType + 1) % 5;
  // The index column counts from 0, unlike the move column, so this row is Moves()[3], the move
  // read above.
  ASSERT_FALSE(b.Import("index,contestType\r\n3," + std::to_string(other) + "\r\n").refusal);
  const TableSide withContests = SideOf(a.document);
  // The same tables as withContests with only the flag turned off, so the flag alone must account
  // for the missing difference.
  const TableSide without{a.document.Moves(), a.document.ContestEffects(), false};
  EXPECT_EQ(DiffTables(withContests, SideOf(b.document)).size(), 1u);
  EXPECT_TRUE(DiffTables(without, SideOf(b.document)).empty());
}

TEST(TableDiffTest, ARoomThatFollowsFromAnotherChangeIsNoDifference) {
  const SupportedGame& emerald = *FindSupportedGame("BPEE", 0);
  OpenImage a(MakeStandardImage(emerald));
  OpenImage b(MakeStandardImage(emerald));
  // Move 10 shares move 1's description: its offset, text and room change.
  const std::string table = "move,descOffset,description\r\n10," +
                            std::to_string(a.document.Moves()[0].descOffset) + ",DESC1\r\n";
  // The move column counts from 1, so row 10 is Moves()[9]. The offset is given in decimal, which
  // the import takes as well as the export's hexadecimal.
  ASSERT_FALSE(b.Import(table).refusal);
  // Without a room that really changed, the list below would lack it for the wrong reason and the
  // test would prove nothing.
  ASSERT_NE(a.document.Moves()[9].room, b.document.Moves()[9].room);
  std::vector<std::string> fields;
  for (const FieldChange& change : DiffTables(SideOf(a.document), SideOf(b.document))) {
    fields.push_back(change.field);
  }
  EXPECT_EQ(fields, (std::vector<std::string>{"descOffset", "description"}));
}

TEST(TableDiffTest, ReadableChangesAreInTheWindowsTermsAndTheUsersLanguage) {
  const SupportedGame& emerald = *FindSupportedGame("BPEE", 0);
  OpenImage a(MakeStandardImage(emerald));
  OpenImage b(MakeStandardImage(emerald));
  // Effect 2, type 10 Fire, target 0x10 (list item 5), flags: contact set and the unshown bit
  // 0x80; contest type 1 (Beauty).
  ASSERT_FALSE(
      b.Import("move,type,target,flags,contestType,effect\r\n33,10,16,129,1,2\r\n").refusal);
  // Five stored fields change but six readable ones come out: flags 129 is 0x81, split into the
  // contact bit 0x01 and the rest, 0x80.
  const std::vector<FieldChange> changes = DiffTables(SideOf(a.document), SideOf(b.document));
  const std::vector<ReadableChange> english = ReadableChanges(changes, InterfaceLanguage::English);
  ASSERT_EQ(english.size(), 1u);
  std::vector<std::string> fields;
  for (const ReadableField& field : english[0].fields) {
    fields.push_back(field.label + ": " + field.before + " / " + field.after);
  }
  EXPECT_EQ(fields, (std::vector<std::string>{
                        "Effect: Hits Target Normally / Hits and Poisons Target",
                        "Type: Normal / Fire",
                        "Target: Selected Target / User",
                        "Makes Contact: no / yes",
                        "Other flags: 0x00 / 0x80",
                        "Contest Type: Cool / Beauty",
                    }));
  // The language is applied when the readable changes are made, so the French ones come from the
  // same raw changes, not from the English text. Fields keep their order: 1 is the type, 3 the
  // contact flag.
  const std::vector<ReadableChange> french = ReadableChanges(changes, InterfaceLanguage::French);
  EXPECT_EQ(french[0].fields[1].label, "Type");
  EXPECT_EQ(french[0].fields[1].after, "Feu");
  EXPECT_EQ(french[0].fields[3].label, "Fait Contact");
  EXPECT_EQ(french[0].fields[3].after, "oui");
  // The first 22 characters reach just to the end of "Effect".
  EXPECT_EQ(DiffText(english, InterfaceLanguage::English).substr(0, 22), "move 33 MOVE33: Effect");
  EXPECT_TRUE(DiffText(french, InterfaceLanguage::French)
                  .ends_with("1 capacit\xC3\xA9 et 0 effet de concours diff\xC3\xA8rent.\n"));
}

TEST(TableDiffTest, MarkdownEscapesWhatItWouldTakeForMarkup) {
  const SupportedGame& emerald = *FindSupportedGame("BPEE", 0);
  OpenImage a(MakeStandardImage(emerald));
  OpenImage b(MakeStandardImage(emerald));
  // Unescaped, the brackets could be read as a link.
  ASSERT_FALSE(b.Import("move,name\r\n3,A[x]B\r\n").refusal);
  const std::string markdown =
      DiffMarkdown(ReadableChanges(DiffTables(SideOf(a.document), SideOf(b.document)),
                                   InterfaceLanguage::English),
                   InterfaceLanguage::English);
  // Each doubled backslash is one in the output, A\[x\]B, and the three escaped bytes are the
  // UTF-8 arrow. The closing line counts both kinds, with "move" in the singular for 1 and
  // "effects" in the plural for 0.
  EXPECT_EQ(
      markdown,
      "### Texts\n\n| Move | Name |\n|---|---|\n| 3 MOVE3 | MOVE3 \xE2\x86\x92 A\\[x\\]B |\n\n"
      "1 move and 0 contest effects differ.\n");
}

}  // namespace
}  // namespace brastel::testing
