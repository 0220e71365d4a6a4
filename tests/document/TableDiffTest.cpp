#include <gtest/gtest.h>

#include "TableTestSupport.h"
#include "document/TableDiff.h"

namespace brastel::testing {
namespace {

TableSide SideOf(const ImageDocument& document) {
  return {document.Moves(), document.ContestEffects(), document.HasContestTables()};
}

TEST(TableDiffTest, AnImageAgainstItselfHasNoDifference) {
  for (const SupportedGame& game : SupportedGames) {
    OpenImage rom(MakeGameLikeImage(game));
    EXPECT_TRUE(DiffTables(SideOf(rom.document), SideOf(rom.document)).empty()) << game.code;
  }
}

TEST(TableDiffTest, ListsEachFieldThatDiffersWithItsOldAndNewValue) {
  const SupportedGame& emerald = *FindSupportedGame("BPEE", 0);
  OpenImage a(MakeStandardImage(emerald));
  OpenImage b(MakeStandardImage(emerald));
  CsvTable table = CsvTable::Parse(b.ExportCsvText());
  table.Cell(33, "power") = "40";
  table.Cell(33, "priority") = "-1";
  table.Cell(34, "name") = "TACKLE";
  table.Cell(34, "description") = "Q\"";
  ASSERT_FALSE(b.Import(table.Text()).refusal);
  ASSERT_FALSE(b.Import(R"({"contestEffects": [{"index": 5, "jam": 2}]})").refusal);

  const std::vector<FieldChange> changes = DiffTables(SideOf(a.document), SideOf(b.document));
  std::vector<std::string> lines;
  for (const FieldChange& change : changes) lines.push_back(ChangeLine(change));
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "33 MOVE34 power: 0 -> 40",
                       "33 MOVE34 priority: 0 -> -1",
                       "34 MOVE35 name: \"MOVE35\" -> \"TACKLE\"",
                       "34 MOVE35 description: \"DESC35\" -> \"Q\\\"\"",
                       "contest effect 5 jam: 0 -> 2",
                   }));

  const nlohmann::ordered_json json = DiffJson(changes);
  EXPECT_EQ(json["moves"].size(), 2u);
  EXPECT_EQ(json["moves"][0]["index"], 33);
  EXPECT_EQ(json["moves"][0]["name"], "MOVE34");
  EXPECT_EQ(json["moves"][0]["changes"]["priority"]["old"], 0);
  EXPECT_EQ(json["moves"][0]["changes"]["priority"]["new"], -1);
  EXPECT_EQ(json["moves"][1]["changes"]["name"]["new"], "TACKLE");
  EXPECT_EQ(json["contestEffects"][0]["index"], 5);
  EXPECT_EQ(json["contestEffects"][0]["changes"]["jam"]["new"], 2);
}

TEST(TableDiffTest, ContestFieldsAreComparedOnlyWhenBothSidesHaveThem) {
  const SupportedGame& emerald = *FindSupportedGame("BPEE", 0);
  OpenImage a(MakeGameLikeImage(emerald));
  OpenImage b(MakeGameLikeImage(emerald));
  const int other = (a.document.Moves()[3].contestType + 1) % 5;
  ASSERT_FALSE(b.Import("index,contestType\r\n3," + std::to_string(other) + "\r\n").refusal);
  const TableSide withContests = SideOf(a.document);
  const TableSide without{a.document.Moves(), a.document.ContestEffects(), false};
  EXPECT_EQ(DiffTables(withContests, SideOf(b.document)).size(), 1u);
  EXPECT_TRUE(DiffTables(without, SideOf(b.document)).empty());
}

}  // namespace
}  // namespace brastel::testing
