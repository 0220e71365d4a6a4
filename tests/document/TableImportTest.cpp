#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>

#include "TableTestSupport.h"
#include "document/ImportRefusal.h"
#include "document/TableReading.h"
#include "image/ImageLayout.h"
#include "testing/FaultInjectingFiles.h"
#include "vocabulary/InterfaceText.h"

namespace brastel {

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SupportedGame, outside the testing namespace below. Without it a failing parameter would not be
// shown by code and version.
void PrintTo(const SupportedGame& game, std::ostream* os) {
  *os << game.code << " " << game.version;
}

namespace testing {
namespace {

// Gives the refusal's text for failure messages, or an empty string when the import was not
// refused, so that an empty optional is never dereferenced.
std::string Why(const ImportOutcome& outcome) {
  return outcome.refusal ? RefusalText(*outcome.refusal, InterfaceLanguage::English) : "";
}

class EveryGame : public ::testing::TestWithParam<SupportedGame> {};

TEST_P(EveryGame, ExportThenImportChangesNoByte) {
  for (bool gameLike : {false, true}) {
    OpenImage rom(gameLike ? MakeGameLikeImage(GetParam()) : MakeStandardImage(GetParam()));
    EXPECT_TRUE(rom.document.Image().TablesChecked);
    // Both texts are exported before the first import runs, because the braced list is built whole
    // when the loop starts.
    for (const std::string& text : {rom.ExportCsvText(), rom.ExportJsonText()}) {
      const ImportOutcome outcome = rom.Import(text);
      ASSERT_FALSE(outcome.refusal) << Why(outcome);
      EXPECT_EQ(outcome.MovesChanged(), 0);
      EXPECT_EQ(outcome.EffectsChanged(), 0);
      EXPECT_EQ(outcome.bytesWritten, 0);
    }
    // Not even a write of equal bytes: no write was opened.
    EXPECT_FALSE(rom.Written());
    EXPECT_TRUE(rom.Now() == rom.before);
  }
}

// One edit of an exported table and the move it must produce. The flags name, description and
// pointer go to SaveRanges and widen the bytes the edit may touch; with all three false, the
// move's battle and contest values may still change. contestsOnly skips the edit for games without
// contest tables.
struct OneCell {
  const char* what;
  int move;
  std::function<void(CsvTable&)> edit;
  // The move before and after.
  std::function<void(const MoveClass&, const MoveClass&)> check;
  bool name = false;
  bool description = false;
  bool pointer = false;
  bool contestsOnly = false;
};

const std::vector<OneCell>& OneCellEdits() {
  static const std::vector<OneCell> edits{
      {"power", 33, [](CsvTable& t) { t.Cell(33, "power") = "40"; },
       [](const MoveClass&, const MoveClass& m) { EXPECT_EQ(m.power, 40); }},
      {"a negative priority", 34, [](CsvTable& t) { t.Cell(34, "priority") = "-3"; },
       [](const MoveClass&, const MoveClass& m) { EXPECT_EQ(m.priority, -3); }},
      {"a name of twelve characters", 35, [](CsvTable& t) { t.Cell(35, "name") = "GIGA IMPACT!"; },
       [](const MoveClass&, const MoveClass& m) { EXPECT_EQ(m.name, "GIGA IMPACT!"); }, true},
      {"a description that fits", 36, [](CsvTable& t) { t.Cell(36, "description") = "Hit#[PK]"; },
       [](const MoveClass&, const MoveClass& m) { EXPECT_EQ(m.description, "Hit#[PK]"); }, false,
       true},
      {"a description repointed into free space", 37,
       [](CsvTable& t) {
         t.Cell(37, "descOffset") = std::to_string(kFreeSpace);
         t.Cell(37, "description") = "Moved here,#with room.";
       },
       [](const MoveClass&, const MoveClass& m) {
         EXPECT_EQ(m.descOffset, static_cast<std::int32_t>(kFreeSpace));
         EXPECT_EQ(m.room, std::min(kFreeSpaceLength - 1, kMaxDescriptionRoom));
         EXPECT_EQ(m.description, "Moved here,#with room.");
       },
       false, true, true},
      {"a pointer alone: the description moves with it", 38,
       [](CsvTable& t) { t.Cell(38, "descOffset") = std::to_string(kFreeSpace); },
       [](const MoveClass& b, const MoveClass& m) {
         EXPECT_EQ(m.descOffset, static_cast<std::int32_t>(kFreeSpace));
         EXPECT_EQ(m.description, b.description);
       },
       false, true, true},
      // The types set differ from the ones the game-like image drew for these moves.
      {"type and its name together", 39,
       [](CsvTable& t) {
         const bool water = t.Cell(39, "type") == "11";
         t.Cell(39, "type") = water ? "10" : "11";
         t.Cell(39, "typeName") = water ? "Fire" : "Water";
       },
       [](const MoveClass& b, const MoveClass& m) { EXPECT_EQ(m.type, b.type == 11 ? 10 : 11); }},
      {"a type by name, the number column left out", 40,
       [](CsvTable& t) {
         const bool dragon = t.Cell(40, "type") == "16";
         t.DropColumn("type");
         t.Cell(40, "typeName") = dragon ? "Ice" : "Dragon";
       },
       [](const MoveClass& b, const MoveClass& m) { EXPECT_EQ(m.type, b.type == 16 ? 15 : 16); }},
      {"a target by name, the number column left out", 41,
       [](CsvTable& t) {
         t.DropColumn("target");
         t.Cell(41, "targetName") = "User";
       },
       [](const MoveClass&, const MoveClass& m) { EXPECT_EQ(m.target, 16); }},
      // A name is typed as readily in other letters as a header is.
      {"names in any letter case", 41,
       [](CsvTable& t) {
         t.DropColumn("target");
         t.DropColumn("type");
         t.DropColumn("effect");
         t.Cell(41, "targetName") = "both FOES";
         t.Cell(41, "typeName") = "fire";
         t.Cell(41, "effectName") = "HITS AND BURNS TARGET";
       },
       [](const MoveClass&, const MoveClass& m) {
         EXPECT_EQ(m.target, 8);
         EXPECT_EQ(m.type, 10);
         EXPECT_EQ(m.effect, 4);
       }},
      {"every flag as 0 or 1, the flags byte left out", 42,
       [](CsvTable& t) {
         t.DropColumn("flags");
         for (const char* key :
              {"contact", "protect", "magicCoat", "snatch", "mirrorMove", "kingsRock"}) {
           // A new string moved in: GCC 12 at -O3 takes assigning a literal for an
           // overlapping copy.
           t.Cell(42, key) = std::string(t.Cell(42, key) == "1" ? "0" : "1");
         }
       },
       [](const MoveClass& b, const MoveClass& m) {
         EXPECT_EQ(m.flags.Value(), b.flags.Value() ^ 0x3F);
       }},
      {"the flags byte, the flag columns left out", 43,
       [](CsvTable& t) {
         for (const char* key :
              {"contact", "protect", "magicCoat", "snatch", "mirrorMove", "kingsRock"}) {
           t.DropColumn(key);
         }
         t.Cell(43, "flags") = "255";
       },
       [](const MoveClass&, const MoveClass& m) { EXPECT_EQ(m.flags.Value(), 255); }},
      {"a contest type and its name", 44,
       [](CsvTable& t) {
         const bool cute = t.Cell(44, "contestType") == "2";
         // New strings moved in, as above: GCC 12 at -O3 takes assigning a literal for an
         // overlapping copy.
         t.Cell(44, "contestType") = std::string(cute ? "3" : "2");
         t.Cell(44, "contestTypeName") = std::string(cute ? "Smart" : "Cute");
       },
       [](const MoveClass& b, const MoveClass& m) {
         EXPECT_EQ(m.contestType, b.contestType == 2 ? 3 : 2);
       },
       false, false, false, true},
  };
  return edits;
}

TEST_P(EveryGame, OneCellChangedWritesOnlyThatMovesOwnedBytes) {
  // Built once and copied into each OpenImage, so every edit starts from the same bytes and none
  // sees the one before it.
  const Bytes image = MakeGameLikeImage(GetParam());
  for (const OneCell& edit : OneCellEdits()) {
    SCOPED_TRACE(edit.what);
    OpenImage rom(image);
    if (edit.contestsOnly && !rom.document.HasContestTables()) continue;
    // A copy, because the import below changes the document's moves and the checks need the old
    // values.
    const MoveClass before = rom.document.Moves()[static_cast<std::size_t>(edit.move)];
    CsvTable table = CsvTable::Parse(rom.ExportCsvText());
    edit.edit(table);
    const ImportOutcome outcome = rom.Import(table.Text());
    ASSERT_FALSE(outcome.refusal) << Why(outcome);
    ASSERT_EQ(outcome.write, WriteOutcome::Written);
    EXPECT_EQ(outcome.MovesChanged(), 1);
    EXPECT_EQ(outcome.EffectsChanged(), 0);

    // Asked for after the import, when the image already holds the new pointer, so a repointed
    // description is looked for at its new place.
    const Ranges owned =
        SaveRanges(rom.document.Image(), edit.move, edit.name, edit.description, edit.pointer);
    const std::vector<std::int64_t> changed = rom.Changed();
    // Without this, an import that wrote nothing would pass the loop below, which would have no
    // offsets to check.
    EXPECT_FALSE(changed.empty());
    for (std::int64_t offset : changed) EXPECT_TRUE(Inside(owned, offset)) << std::hex << offset;

    // What the document shows is what the file holds.
    edit.check(before, rom.document.Moves()[static_cast<std::size_t>(edit.move)]);
    // A second document over the same files has only the stored bytes to go by, so an edit kept in
    // memory but not written would show up here.
    ImageDocument fresh(rom.files);
    fresh.Open(OpenImage::kPath);
    edit.check(before, fresh.Moves()[static_cast<std::size_t>(edit.move)]);
    EXPECT_EQ(fresh.Moves(), rom.document.Moves());
    EXPECT_NE(fresh.Moves()[static_cast<std::size_t>(edit.move)], before);

    // The same table again: nothing left to change.
    const ImportOutcome again = rom.Import(table.Text());
    ASSERT_FALSE(again.refusal) << Why(again);
    EXPECT_EQ(again.MovesChanged(), 0);
  }
}

TEST_P(EveryGame, AJsonTableSetsAnAppealAndAMove) {
  OpenImage rom(MakeGameLikeImage(GetParam()));
  nlohmann::json table = nlohmann::json::parse(rom.ExportJsonText());
  table["moves"][33]["accuracy"] = 55;
  const bool contests = rom.document.HasContestTables();
  // The number of the contest effect that move 33 uses. Effects count from 0, so it is also the
  // position in the JSON list.
  const int e = rom.document.Moves()[33].contestEffect;
  // The guard matters: operator[] on a JSON value that can be changed creates entries that are not
  // there, so a game without contests would get a table with an effect in it.
  if (contests) table["contestEffects"][e]["appeal"] = 17;
  const ImportOutcome outcome = rom.Import(table.dump());
  ASSERT_FALSE(outcome.refusal) << Why(outcome);
  EXPECT_EQ(outcome.MovesChanged(), 1);
  EXPECT_EQ(outcome.EffectsChanged(), contests ? 1 : 0);
  EXPECT_EQ(rom.document.Moves()[33].accuracy, 55);
  // All three flags are false, yet the ranges must also cover the appeal byte of the move's
  // effect, which changes here together with the accuracy.
  const Ranges owned = SaveRanges(rom.document.Image(), 33, false, false, false);
  for (std::int64_t offset : rom.Changed())
    EXPECT_TRUE(Inside(owned, offset)) << std::hex << offset;
  if (contests) {
    EXPECT_EQ(rom.document.ContestEffects()[static_cast<std::size_t>(e)].appeal, 17);
    const std::uint32_t appeal =
        GetParam().offsets.ContestEffectsOffset + kContestEffectRecordSize * e + kAppealByte;
    // The image stores ten times the appeal shown: 17 is held as 170.
    EXPECT_EQ(rom.Now()[appeal], 170);
  }
}

// Test names must be unique, and one code can stand for several versions, so the parameter's index
// is added to the code.
INSTANTIATE_TEST_SUITE_P(SupportedGames, EveryGame, ::testing::ValuesIn(SupportedGames),
                         [](const auto& info) {
                           return std::string(info.param.code) + "_" + std::to_string(info.index);
                         });

// Relies on the list of games holding BPEE version 0. The tests below need a game with contest
// tables.
const SupportedGame& Emerald() {
  return *FindSupportedGame("BPEE", 0);
}

TEST(TableImportTest, AnAppealAloneChangesOnlyItsByte) {
  OpenImage rom(MakeGameLikeImage(Emerald()));
  // The table has no moves at all, and what it leaves out stays as it was. One byte is written: 13
  // is stored as 130.
  const ImportOutcome outcome = rom.Import(R"({"contestEffects": [{"index": 5, "appeal": 13}]})");
  ASSERT_FALSE(outcome.refusal) << Why(outcome);
  EXPECT_EQ(outcome.MovesChanged(), 0);
  EXPECT_EQ(outcome.EffectsChanged(), 1);
  EXPECT_EQ(outcome.bytesWritten, 1);
  const std::int64_t record = Emerald().offsets.ContestEffectsOffset + kContestEffectRecordSize * 5;
  EXPECT_EQ(rom.Changed(), std::vector<std::int64_t>{record + kAppealByte});
  EXPECT_EQ(rom.document.ContestEffects()[5].appeal, 13);
  EXPECT_EQ(rom.Now()[static_cast<std::size_t>(record + kAppealByte)], 130);
}

// Each flag column sets its own bit and no other, the bits as the games' code tests them
// (written out here again, not taken from the program's own flag table): one column at a
// time, into a move whose flags are all clear, and read back by export.
TEST(TableImportTest, EachFlagColumnIsItsOwnBitOfTheFlagsByte) {
  const struct {
    const char* column;
    std::uint8_t bit;
  } flags[] = {
      {"contact", 0x01}, {"protect", 0x02},    {"magicCoat", 0x04},
      {"snatch", 0x08},  {"mirrorMove", 0x10}, {"kingsRock", 0x20},
  };
  constexpr int kMove = 7;
  // The battle record's ninth byte holds the flags.
  constexpr std::uint32_t kFlagsByte = 8;
  for (const auto& flag : flags) {
    SCOPED_TRACE(flag.column);
    OpenImage rom(MakeStandardImage(Emerald()));
    ASSERT_EQ(rom.document.Moves()[kMove].flags.Value(), 0);
    const ImportOutcome outcome =
        rom.Import("index," + std::string(flag.column) + "\n" + std::to_string(kMove) + ",1\n");
    ASSERT_FALSE(outcome.refusal) << Why(outcome);
    const std::uint32_t flagsByte =
        Emerald().offsets.DataOffset + kBattleRecordSize * kMove + kFlagsByte;
    EXPECT_EQ(rom.Changed(), std::vector<std::int64_t>{flagsByte});
    EXPECT_EQ(rom.Now()[flagsByte], flag.bit);
    CsvTable exported = CsvTable::Parse(rom.ExportCsvText());
    for (const auto& other : flags) {
      EXPECT_EQ(exported.Cell(kMove, other.column), other.bit == flag.bit ? "1" : "0")
          << other.column;
    }
  }
}

TEST(TableImportTest, ASpreadsheetsHabitsReadBackAsTheTableExported) {
  OpenImage rom(MakeGameLikeImage(Emerald()));
  CsvTable table = CsvTable::Parse(rom.ExportCsvText());
  // The one change: a description holding a comma and quotes.
  table.Cell(20, "description") = "Say \"hi\", then#go.";
  // A line break in a cell import only shows, and two empty columns at the end.
  table.Cell(3, "room") = "12\r\n(twelve)";
  // The header is widened like the rows, so the added columns have neither a name nor a value.
  for (CsvRecord& record : table.records) record.insert(record.end(), {"", ""});
  // A byte-order mark, every cell quoted, and LF line ends.
  std::string text = "\xEF\xBB\xBF";
  for (const CsvRecord& record : table.records) {
    for (std::size_t k = 0; k < record.size(); ++k) {
      std::string quoted;
      // A quote inside a quoted cell is doubled: Say "hi" is written as "Say ""hi""".
      for (char c : record[k]) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
      text += (k ? ",\"" : "\"") + quoted + "\"";
    }
    text += "\n";
  }
  const ImportOutcome outcome = rom.Import(text);
  ASSERT_FALSE(outcome.refusal) << Why(outcome);
  // Only the description counts. The altered room cell of row 3, the empty columns, the byte-order
  // mark and the quoting change no move.
  EXPECT_EQ(outcome.MovesChanged(), 1);
  EXPECT_EQ(rom.document.Moves()[20].description, "Say \"hi\", then#go.");
  const Ranges owned = SaveRanges(rom.document.Image(), 20, false, true, false);
  for (std::int64_t offset : rom.Changed())
    EXPECT_TRUE(Inside(owned, offset)) << std::hex << offset;
}

TEST(TableImportTest, PointingAtAnotherMovesDescriptionWithItsTextWritesThePointerAlone) {
  OpenImage rom(MakeGameLikeImage(Emerald()));
  CsvTable table = CsvTable::Parse(rom.ExportCsvText());
  table.Cell(50, "descOffset") = table.Cell(51, "descOffset");
  // The text has to be the one already stored at the new offset. Then no description byte needs
  // writing, and move 51, which now shares the text, keeps its own.
  table.Cell(50, "description") = table.Cell(51, "description");
  const ImportOutcome outcome = rom.Import(table.Text());
  ASSERT_FALSE(outcome.refusal) << Why(outcome);
  EXPECT_EQ(outcome.MovesChanged(), 1);
  // The bytes that differ: the pointers of 50 and 51 share their high bytes.
  EXPECT_EQ(outcome.bytesWritten, static_cast<std::int64_t>(rom.Changed().size()));
  const std::int64_t pointer = Emerald().offsets.DescPointersOffset + kPointerSize * 50;
  for (std::int64_t offset : rom.Changed()) {
    // Only the first kPointerOffsetBytes bytes of the entry may change. They hold the offset; the
    // rest of the pointer stays.
    EXPECT_TRUE(offset >= pointer && offset < pointer + kPointerOffsetBytes) << std::hex << offset;
  }
  EXPECT_EQ(rom.document.Moves()[50].descOffset, rom.document.Moves()[51].descOffset);
  EXPECT_EQ(rom.document.Moves()[50].description, rom.document.Moves()[51].description);
}

TEST(TableImportTest, ADryRunWritesNothingAndCountsWhatTheImportWrites) {
  OpenImage rom(MakeGameLikeImage(Emerald()));
  CsvTable table = CsvTable::Parse(rom.ExportCsvText());
  // Gives powers from 1 to 200, which fit a byte: move 0 gets 1, move 199 gets 200 and move 200
  // starts again at 1.
  for (int i = 0; i < kMoveCount; ++i) table.Cell(i, "power") = std::to_string(i % 200 + 1);
  table.Cell(12, "name") = "RENAMED";
  const MoveTable moves = rom.document.Moves();

  const ImportOutcome dry = rom.Import(table.Text(), ImportMode::DryRun);
  ASSERT_FALSE(dry.refusal) << Why(dry);
  EXPECT_FALSE(rom.Written());
  EXPECT_EQ(rom.document.Moves(), moves);
  // The plan holds the moves as the import would leave them, though the document still shows the
  // old ones.
  EXPECT_EQ(dry.plan.moves[12].name, "RENAMED");

  const ImportOutcome real = rom.Import(table.Text());
  ASSERT_FALSE(real.refusal) << Why(real);
  EXPECT_EQ(real.MovesChanged(), dry.MovesChanged());
  EXPECT_EQ(real.bytesWritten, dry.bytesWritten);
  // The figure is of the bytes whose value changed, as the file shows them.
  EXPECT_EQ(real.bytesWritten, static_cast<std::int64_t>(rom.Changed().size()));
  // A real import must leave the document exactly as its plan said.
  EXPECT_EQ(rom.document.Moves(), real.plan.moves);
}

TEST(TableImportTest, AFileChangedByAnotherProgramIsNotWritten) {
  OpenImage rom(MakeGameLikeImage(Emerald()));
  CsvTable table = CsvTable::Parse(rom.ExportCsvText());
  table.Cell(33, "power") = "99";
  // Written straight to the files, behind the document's back, so the document's copy of the image
  // is out of date when the import starts.
  rom.files.Write(OpenImage::kPath, 0xF00000, {0x42});
  const ImportOutcome outcome = rom.Import(table.Text());
  EXPECT_EQ(outcome.write, WriteOutcome::FileChanged);
  // The other program's byte is the only difference, so it was kept and the new power was not
  // written.
  EXPECT_EQ(rom.Changed(), std::vector<std::int64_t>{0xF00000});
}

TEST(TableImportTest, AWriteThatFailsHalfWayLeavesMemoryAsTheFile) {
  MemoryFiles memory;
  memory.Put(OpenImage::kPath, MakeGameLikeImage(Emerald()));
  // The document works through this wrapper, which passes on to memory, so memory must outlive it.
  // The fresh document below reads memory directly and sees what was really stored.
  FaultInjectingFiles files(memory);
  ImageDocument document(files);
  ASSERT_TRUE(document.Open(OpenImage::kPath).game);
  const std::uint8_t lastPowerBefore = document.Moves()[9].power;
  nlohmann::json table = nlohmann::json::object();
  // The index key counts from 0, unlike the exported move number. The powers run from 250 for move
  // 0 down to 241 for move 9.
  for (int i = 0; i < 10; ++i) table["moves"].push_back({{"index", i}, {"power", 250 - i}});
  TableReading reading = ReadTableText(table.dump());
  // Set only after the image is open, just before the import whose write is to break off.
  files.plan.failAtByte = 40;
  const ImportOutcome outcome = document.ImportTable(reading.rows);
  EXPECT_EQ(outcome.write, WriteOutcome::Incomplete);
  EXPECT_LT(outcome.bytesWritten, 10 * kBattleBytesEdited);
  ImageDocument fresh(memory);
  fresh.Open(OpenImage::kPath);
  // The heart of the test: after a partial write, the document must show the moves as stored,
  // neither all old nor all new. Move 0 has its new power and move 9 still has its old one.
  EXPECT_EQ(fresh.Moves(), document.Moves());
  EXPECT_EQ(document.Moves()[0].power, 250);
  EXPECT_EQ(document.Moves()[9].power, lastPowerBefore) << "the write stopped before the last move";
}

// As Find Free Space and then OK would, for each description too long for its room: the
// first place past the game's tables and every description's span, the next one past the room
// of the one before, all in one write that one undo takes back.
TEST(TableImportTest, FindFreeSpaceMovesEachTextTooLongForItsRoomInTheOneWrite) {
  OpenImage rom(MakeGameLikeImage(*FindSupportedGame("BPEE", 0)));
  const std::string longer = "A TEXT FAR LONGER THAN THE ROOM IT HAD";
  const TableReading reading =
      ReadTableText("move,description\r\n9," + longer + "\r\n3," + longer + " TOO\r\n");
  ASSERT_FALSE(reading.refusal);
  const ImportOutcome unasked = rom.document.ImportTable(reading.rows);
  ASSERT_TRUE(unasked.refusal);
  EXPECT_EQ(unasked.refusal->rule, ImportRule::DescriptionTooLong);

  const ImportOutcome dry = rom.document.ImportTable(reading.rows, ImportMode::DryRun, false, true);
  ASSERT_FALSE(dry.refusal);
  EXPECT_EQ(dry.plan.movedToFreeSpace, (std::vector<int>{8, 2}));
  EXPECT_FALSE(rom.Written());

  const ImportOutcome outcome =
      rom.document.ImportTable(reading.rows, ImportMode::Write, false, true);
  ASSERT_FALSE(outcome.refusal);
  ASSERT_EQ(outcome.write, WriteOutcome::Written);
  EXPECT_EQ(outcome.plan.movedToFreeSpace, dry.plan.movedToFreeSpace);
  const MoveClass& first = rom.document.Moves()[8];
  const MoveClass& second = rom.document.Moves()[2];
  EXPECT_EQ(first.description, longer);
  EXPECT_EQ(second.description, longer + " TOO");
  EXPECT_GE(first.descOffset, static_cast<std::int32_t>(kFreeSpace));
  EXPECT_GT(second.descOffset, first.descOffset + static_cast<std::int32_t>(longer.size()));
  // Only the two pointers and the two texts with their terminators changed.
  const std::uint32_t pointers = rom.document.Offsets().DescPointersOffset;
  for (const std::int64_t offset : rom.Changed()) {
    const bool pointer = (offset >= pointers + 4 * 8 && offset < pointers + 4 * 9) ||
                         (offset >= pointers + 4 * 2 && offset < pointers + 4 * 3);
    const auto inText = [offset](const MoveClass& move) {
      return offset >= move.descOffset &&
             offset <= move.descOffset + static_cast<std::int64_t>(move.description.size());
    };
    EXPECT_TRUE(pointer || inText(first) || inText(second)) << offset;
  }
  ASSERT_TRUE(rom.document.CanUndo());
  EXPECT_EQ(rom.document.Undo(), WriteOutcome::Written);
  EXPECT_TRUE(rom.Now() == rom.before);
  EXPECT_FALSE(rom.document.CanUndo());
}

TEST(TableImportTest, FindFreeSpaceLeavesAPlaceTheTableGivesAndRefusesWhenNoneIsLeft) {
  OpenImage rom(MakeGameLikeImage(*FindSupportedGame("BPEE", 0)));
  std::string longer;
  for (int k = 0; k < 4; ++k) longer += "A TEXT FAR LONGER THAN ANY ROOM OF THE GAME ";
  // The row names another place (move 4's description): the text must fit there.
  const ImportOutcome placed = rom.document.ImportTable(
      ReadTableText("move,descOffset,description\r\n3," +
                    CsvTable::Parse(rom.ExportCsvText()).Cell(3, "descOffset") + "," + longer +
                    "\r\n")
          .rows,
      ImportMode::Write, false, true);
  ASSERT_TRUE(placed.refusal);
  EXPECT_EQ(placed.refusal->rule, ImportRule::DescriptionTooLong);
  // The free space of the image holds a few rooms of the most a description is given, not ten.
  std::string table = "move,description\r\n";
  for (int move = 1; move <= 10; ++move) table += std::to_string(move) + "," + longer + "\r\n";
  const ImportOutcome full =
      rom.document.ImportTable(ReadTableText(table).rows, ImportMode::Write, false, true);
  ASSERT_TRUE(full.refusal);
  EXPECT_EQ(full.refusal->rule, ImportRule::NoFreeSpace);
  EXPECT_EQ(full.refusal->column, "description");
  EXPECT_FALSE(rom.Written());
}

// A table exported before some moves were repointed names their old places, which still hold
// exactly their texts: importing it points them back and writes over nothing, however many
// moves it repoints; an old place whose text has changed since is other data.
TEST(ImportAfterRepoint, AnOldExportPointsBackAtTextsStillInPlace) {
  const SupportedGame& game = *FindSupportedGame("BPEE", 0);
  struct Case {
    const char* what;
    bool changeOldText;
    std::optional<ImportRule> refusal;
  };
  const Case cases[] = {
      {"texts still in place", false, std::nullopt},
      {"a text changed at its old place", true, ImportRule::DescriptionOverData},
  };
  for (const Case& c : cases) {
    OpenImage rom(MakeGameLikeImage(game));
    const std::string exported = rom.ExportCsvText();
    const MoveTable moves = rom.document.Moves();
    // Six moves, one more than marks a descOffset column as another image's.
    std::uint32_t place = kFreeSpace + 0x20;
    for (int i = 1; i <= 6; ++i) {
      const std::string shown = moves[static_cast<std::size_t>(i)].description;
      ASSERT_EQ(rom.document.Repoint(i, place, false, &shown), WriteOutcome::Written) << i;
      place += 0x80;
    }
    const Bytes repointed = rom.Now();
    if (c.changeOldText) {
      // Another move's edit went into move 3's old bytes (its first byte, 1 → 2 as text).
      const auto at = static_cast<std::size_t>(moves[3].descOffset);
      Bytes bytes = repointed;
      bytes[at] = static_cast<std::uint8_t>(bytes[at] == 0xA1 ? 0xA2 : 0xA1);
      rom.files.Write(OpenImage::kPath, at, {bytes[at]});
      rom.document.Reload();
    }
    const ImportOutcome outcome = rom.Import(exported);
    if (c.refusal) {
      ASSERT_TRUE(outcome.refusal) << c.what;
      EXPECT_EQ(outcome.refusal->rule, *c.refusal) << c.what;
      EXPECT_EQ(outcome.refusal->index, 3) << c.what;
      continue;
    }
    ASSERT_FALSE(outcome.refusal) << c.what << ": " << Why(outcome);
    ASSERT_EQ(outcome.write, WriteOutcome::Written) << c.what;
    EXPECT_EQ(outcome.MovesChanged(), 6);
    for (int i = 1; i <= 6; ++i) {
      const auto k = static_cast<std::size_t>(i);
      EXPECT_EQ(rom.document.Moves()[k].descOffset, moves[k].descOffset) << i;
      EXPECT_EQ(rom.document.Moves()[k].description, moves[k].description) << i;
    }
    // Only the six pointers changed: the texts in free space stay, unused.
    const Bytes& now = rom.Now();
    for (std::size_t at = 0; at < now.size(); ++at) {
      const bool pointer = at >= game.offsets.DescPointersOffset + kPointerSize &&
                           at < game.offsets.DescPointersOffset + kPointerSize * 7;
      if (!pointer) {
        ASSERT_EQ(now[at], repointed[at]) << std::hex << at;
      }
    }
  }
}

// Move 1's description starts inside move 0's room. Saving move 0 with another text needs
// leave, as import refuses the same change; move 2's, apart from both, needs none.
TEST(OverlappingDescriptions, SaveAndImportRefuseAWriteOverAnotherMovesText) {
  const SupportedGame& game = *FindSupportedGame("BPEE", 0);
  Bytes bytes = MakeStandardImage(game);
  // Move 1 points at 0x700002: the "SC1" of move 0's "DESC1".
  const std::uint32_t pointer = game.offsets.DescPointersOffset + kPointerSize;
  bytes[pointer] = 0x02;
  bytes[pointer + 1] = 0x00;
  bytes[pointer + 2] = 0x70;
  struct Case {
    int move;
    const char* text;
    bool overMove1;
  };
  const Case cases[] = {
      {0, "DXSC1", true},  // the text and terminator written reach over move 1's start
      {0, "DEXC1", true},  // 0x700002 is move 1's first byte
      {0, "DES", true},    // shorter: 0x700003 becomes the terminator
      {2, "DESC9", false},
  };
  for (const Case& c : cases) {
    OpenImage rom(bytes);
    ASSERT_FALSE(rom.document.IsReadOnly());
    ASSERT_EQ(rom.document.Moves()[1].descOffset, 0x700002);
    MoveClass edited = rom.document.Moves()[static_cast<std::size_t>(c.move)];
    edited.description = c.text;
    CsvTable table = CsvTable::Parse(rom.ExportCsvText());
    table.Cell(c.move, "description") = c.text;
    const ImportOutcome imported = rom.Import(table.Text(), ImportMode::DryRun);
    EXPECT_EQ(imported.refusal.has_value(), c.overMove1) << c.text << ": " << Why(imported);
    if (c.overMove1) {
      EXPECT_EQ(rom.document.SaveMove(c.move, edited, nullptr), WriteOutcome::Refused) << c.text;
      EXPECT_EQ(rom.document.LastWrite().rule, WriteRule::OtherDescription) << c.text;
      EXPECT_TRUE(rom.Now() == rom.before) << c.text;
    }
    // With leave (the window's Yes) the text is written.
    EXPECT_EQ(rom.document.SaveMove(c.move, edited, nullptr, c.overMove1), WriteOutcome::Written)
        << c.text;
    EXPECT_EQ(rom.document.Moves()[static_cast<std::size_t>(c.move)].description, c.text);
  }
}
}  // namespace
}  // namespace testing
}  // namespace brastel
