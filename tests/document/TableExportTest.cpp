/*
 * Checks the CSV and JSON tables exported from an image: their columns, numbering, separators, and
 * whether the two agree. Each test builds an image in memory, opens it, exports it and reads the
 * text back. Rows given to Cell and entries of the dump's moves count from 0, while the move
 * column counts from 1, so row 32 is move 33.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "TableTestSupport.h"
#include "document/MoveColumns.h"
#include "document/TableExport.h"
#include "image/ImageLayout.h"

namespace brastel::testing {
namespace {

// Throws where there is no such game, since a function that returns a reference cannot use ASSERT;
// the test then fails instead of reading through a null pointer.
const SupportedGame& Game(const std::string& code, std::uint8_t version = 0) {
  const SupportedGame* game = FindSupportedGame(code, version);
  if (game == nullptr) throw std::runtime_error("no such game");
  return *game;
}

TEST(TableExportTest, TheHeaderNamesTheDumpKeysInOrderAndThenTheReadableColumns) {
  OpenImage rom(MakeStandardImage(Game("BPEE")));
  const CsvTable table = CsvTable::Parse(rom.ExportCsvText());
  // The ten columns from typeName on are the readable ones; those before them carry the dump's
  // keys.
  const CsvRecord expected{
      "move",       "name",           "effect",        "power",       "type",     "accuracy",
      "pp",         "effectAccuracy", "target",        "priority",    "flags",    "descOffset",
      "room",       "description",    "contestEffect", "contestType", "typeName", "effectName",
      "targetName", "contact",        "protect",       "magicCoat",   "snatch",   "mirrorMove",
      "kingsRock",  "contestTypeName"};
  EXPECT_EQ(table.records.front(), expected);
  // One header record and one for each move. This stops the test before the loop indexes records
  // that are not there.
  ASSERT_EQ(table.records.size(), 1u + kMoveCount);
  // The games' numbers: the first move is 1, and move 33 is the 33rd name slot's.
  for (int i = 0; i < kMoveCount; ++i) {
    EXPECT_EQ(table.records[static_cast<std::size_t>(i) + 1].at(0), std::to_string(i + 1));
  }
  EXPECT_EQ(table.records[33].at(1), "MOVE33");
}

TEST(TableExportTest, TheJsonNamesEachMoveByItsNumberFirst) {
  OpenImage rom(MakeStandardImage(Game("BPEE")));
  // The ordered type keeps the keys as written; plain nlohmann::json sorts them by name, and
  // begin() would no longer show which came first.
  const nlohmann::ordered_json dump = nlohmann::ordered_json::parse(rom.ExportJsonText());
  const nlohmann::ordered_json& move = dump["moves"][32];
  EXPECT_EQ(move.begin().key(), "move");
  EXPECT_EQ(move["move"], 33);
  EXPECT_EQ(move["name"], "MOVE33");
  EXPECT_FALSE(move.contains("index"));
  // A contest effect is no move: it keeps its number from 0.
  EXPECT_EQ(dump["contestEffects"][5]["index"], 5);
}

TEST(TableExportTest, WritesTheSeparatorOfOtherSpreadsheetsAndQuotesCellsHoldingIt) {
  const SupportedGame& emerald = Game("BPEE");
  OpenImage rom(MakeGameLikeImage(emerald));
  const std::string commas = ExportCsv(rom.document.Image());
  for (const char separator : {';', '\t'}) {
    const std::string text = ExportCsv(rom.document.Image(), separator);
    // Looks at the raw text, so the separator itself is checked and not only that the table can be
    // read back.
    EXPECT_TRUE(text.starts_with(std::string("move") + separator + "name" + separator));
    // Read back with its separator, the table holds the cells of the comma one.
    EXPECT_EQ(ReadCsv(text, separator).records, ReadCsv(commas).records);
  }
}

TEST(TableExportTest, CellsHoldWhatTheDumpHolds) {
  const SupportedGame& emerald = Game("BPEE");
  OpenImage rom(MakeGameLikeImage(emerald));
  // The loop below goes by the dump's keys, so the readable columns, which only the CSV has, are
  // left to the next test.
  CsvTable table = CsvTable::Parse(rom.ExportCsvText());
  const nlohmann::json dump = nlohmann::json::parse(rom.ExportJsonText());
  for (int i : {0, 1, 7, 8, 9, 200, 353}) {
    const nlohmann::json& move = dump["moves"][static_cast<std::size_t>(i)];
    for (const auto& [key, value] : move.items()) {
      const std::string cell = table.Cell(i, key);
      if (key == "descOffset") {
        // The same offset, in hexadecimal as the window shows it.
        char hex[16];
        // The dump holds the offset as a number: 7340032 there is 0x700000 in the cell. Sixteen
        // characters are ample for the prefix, eight digits and the closing zero.
        std::snprintf(hex, sizeof hex, "0x%X", value.get<unsigned>());
        EXPECT_EQ(cell, hex) << "move " << i;
        continue;
      }
      // A string is compared by its content, because dump() would put it in quotes and escape it.
      EXPECT_EQ(cell, value.is_string() ? value.get<std::string>() : value.dump())
          << "move " << i << " " << key;
    }
  }
  // The game's tokens as the window shows them, and the byte without a token of its own.
  EXPECT_EQ(table.Cell(8, "description"), "An attack that never#misses. [PK][MN] only!");
  EXPECT_EQ(table.Cell(9, "description"),
            "L'\xC3\xA9nergie du#Pok\xC3\xA9mon est \xC3\xA0 son#comble.");
  EXPECT_EQ(table.Cell(7, "description").substr(0, 4), "A r_");
}

TEST(TableExportTest, ReadableColumnsNameTheValuesInEnglish) {
  const SupportedGame& emerald = Game("BPEE");
  Bytes image = MakeStandardImage(emerald);
  // Move index 5's battle record. The bytes are set before the image is opened, so the export
  // reads them as if the game held them.
  const std::uint32_t record = emerald.offsets.DataOffset + kBattleRecordSize * 5;
  // effect 1, type 11, target 4, priority -3, flags 0x21 (contact, King's Rock)
  image[record] = 1;
  image[record + 2] = 11;
  image[record + 6] = 4;
  // The priority is a signed byte: 0xFD is 253, and 253 - 256 = -3.
  image[record + 7] = 0xFD;
  image[record + 8] = 0x21;
  // Byte 1 of a contest record holds the contest type; 2 reads as Cute below.
  image[emerald.offsets.ContestDataOffset + kContestRecordSize * 5 + 1] = 2;
  // A type and a target byte that no item of their lists stands for.
  image[emerald.offsets.DataOffset + kBattleRecordSize * 6 + 2] = 18;
  image[emerald.offsets.DataOffset + kBattleRecordSize * 6 + 6] = 3;
  OpenImage rom(std::move(image));
  CsvTable table = CsvTable::Parse(rom.ExportCsvText());

  EXPECT_EQ(table.Cell(5, "effectName"), "Puts Target to Sleep");
  EXPECT_EQ(table.Cell(5, "typeName"), "Water");
  EXPECT_EQ(table.Cell(5, "targetName"), "Random Target");
  EXPECT_EQ(table.Cell(5, "priority"), "-3");
  // The raw byte stays in decimal beside its readable bits: 0x21 is 32 + 1 = 33, so kingsRock and
  // contact are 1 and the other four are 0.
  EXPECT_EQ(table.Cell(5, "flags"), "33");
  for (const auto& [key, value] : {std::pair{"contact", "1"},
                                   {"protect", "0"},
                                   {"magicCoat", "0"},
                                   {"snatch", "0"},
                                   {"mirrorMove", "0"},
                                   {"kingsRock", "1"}}) {
    EXPECT_EQ(table.Cell(5, key), value) << key;
  }
  EXPECT_EQ(table.Cell(5, "contestTypeName"), "Cute");
  // A value without a name leaves its cell empty; the export neither fails nor puts the number
  // there.
  EXPECT_EQ(table.Cell(6, "typeName"), "");
  EXPECT_EQ(table.Cell(6, "targetName"), "");
}

TEST(TableExportTest, AGameWithoutContestsLeavesItsContestCellsEmpty) {
  OpenImage rom(MakeGameLikeImage(Game("BPRE", 1)));
  CsvTable table = CsvTable::Parse(rom.ExportCsvText());
  for (int i : {0, 100, 353}) {
    for (const char* key : {"contestEffect", "contestType", "contestTypeName"}) {
      EXPECT_EQ(table.Cell(i, key), "") << i << " " << key;
    }
    // Shows that the rows themselves are filled, so the empty contest cells do not come from an
    // empty table.
    EXPECT_NE(table.Cell(i, "power"), "");
  }
  const nlohmann::json dump = nlohmann::json::parse(rom.ExportJsonText());
  EXPECT_TRUE(dump["contestEffects"].empty());
}

}  // namespace
}  // namespace brastel::testing
