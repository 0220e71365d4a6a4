/*
 * Builds game-like images and wraps them so that tests can import, export and compare tables.
 * MakeGameLikeImage writes names, battle records, descriptions, pointers and, where the game has
 * them, contest tables over the standard image. OpenImage keeps a copy of the bytes it was given,
 * and Changed compares the current file with that copy. SaveRanges gives the byte ranges a save
 * may touch, and Inside tests an offset against them, so a test can tell expected changes from
 * stray ones. CsvTable edits exported text before it is imported again.
 */
#include "TableTestSupport.h"

#include <algorithm>
#include <cstring>
#include <random>
#include <stdexcept>

#include "document/TableExport.h"
#include "document/TableReading.h"
#include "image/ImageLayout.h"
#include "testing/StandardTestImage.h"
#include "text/TokenString.h"

namespace brastel::testing {

namespace {

// There are 11 names and 10 descriptions, each repeated by remainder, so the pairing shifts: move
// 10 has the last name with the first description. The longest names have 12 characters and fill a
// 13-byte slot together with their 0xFF.
constexpr std::string_view kNames[] = {
    "POUND", "KARATE CHOP", "DOUBLESLAP",  "THUNDERPUNCH", "SWORDS DANCE", "VINE WHIP",
    "-",     "SOLARBEAM",   "PETAL DANCE", "FAINT ATTACK", "SKY UPPERCUT"};

// Descriptions as the games write them: short lines joined by "#", the games' own tokens.
constexpr std::string_view kDescriptions[] = {
    "Pounds the foe with#forelegs or tail.",
    "A chopping attack#with a high critical-#hit ratio.",
    "Repeatedly slaps the#foe 2 to 5 times.",
    "An electrified punch#that may paralyze.",
    "A fighting dance that#sharply raises ATTACK.",
    "Strikes the foe with#slender, whiplike vines.",
    "Absorbs light in one#turn, then attacks#next turn.",
    "A rampage of 2 to 3#turns that confuses#the user.",
    "An attack that never#misses. [PK][MN] only!",
    "L'\xE9nergie du#Pok\xE9mon est \xE0 son#comble.",
};

// Overwrites in place and never grows the image, so at plus the size of bytes must stay within it.
void Place(Bytes& image, std::uint32_t at, const std::vector<std::uint8_t>& bytes) {
  std::copy(bytes.begin(), bytes.end(), image.begin() + at);
}

std::vector<std::uint8_t> Terminated(std::string_view text) {
  return EncodeGameString(text, static_cast<int>(text.size()) - BracketOverhead(text));
}

}  // namespace

std::uint8_t VersionOf(const SupportedGame& game) {
  return static_cast<std::uint8_t>(game.version == kAnyVersion ? 0 : game.version);
}

Bytes MakeStandardImage(const SupportedGame& game) {
  return MakeStandardTestImage(game.code, VersionOf(game));
}

Bytes MakeGameLikeImage(const SupportedGame& game) {
  Bytes image = MakeStandardImage(game);
  const TableOffsets& offsets = game.offsets;
  // The seed depends only on the game, so a failing test sees the same bytes on every run.
  std::mt19937 random(static_cast<unsigned>(offsets.NamesOffset));
  const auto below = [&random](int n) { return static_cast<std::uint8_t>(random() % n); };

  for (int i = 0; i < kMoveCount; ++i) {
    // The name, its 0xFF, and zeros up to the 13th byte, as C fills the rest of the array.
    std::vector<std::uint8_t> slot = Terminated(kNames[i % std::size(kNames)]);
    slot.resize(kNameSlotSize, 0x00);
    Place(image, offsets.NamesOffset + kNameSlotSize * i, slot);

    // Braces evaluate their items left to right, which keeps the order of the random draws fixed.
    // The flag byte is 0 for moves 0 and 8, 2 for move 1 and 1 for move 7. The signed byte runs
    // from -7 to 5, with -7 stored as 0xF9.
    std::vector<std::uint8_t> battle{
        below(214), below(251), below(18), below(101), static_cast<std::uint8_t>(5 + below(36)),
        below(101), static_cast<std::uint8_t>(i % 8 == 0 ? 0 : 1 << (i % 7)),
        static_cast<std::uint8_t>(static_cast<std::int8_t>(below(13) - 7)), below(0x40),
        // The three bytes the editor leaves alone.
        0xA5, below(255), 0x5A};
    Place(image, offsets.DataOffset + kBattleRecordSize * i, battle);
  }

  // Packed descriptions, each ended by one 0xFF; move 7's holds byte 0x37, which has no token
  // of its own and reads "_".
  std::uint32_t at = kStandardDescriptionsStart;
  for (int i = 0; i < kMoveCount; ++i) {
    std::vector<std::uint8_t> text = Terminated(kDescriptions[i % std::size(kDescriptions)]);
    // Move 7 starts "A rampage", so the byte lands after "A r". It goes in before the size is
    // added to at, so the next description still starts right after this one's 0xFF.
    if (i == 7) text.insert(text.begin() + 3, 0x37);
    Place(image, at, text);
    // Little-endian pointer into the cartridge area at 0x08000000: offset 0x123456 becomes 56 34
    // 12 08. The three low bytes hold the offset, which must therefore be below 16 MiB.
    Place(image, offsets.DescPointersOffset + kPointerSize * i,
          {static_cast<std::uint8_t>(at), static_cast<std::uint8_t>(at >> 8),
           static_cast<std::uint8_t>(at >> 16), 0x08});
    at += static_cast<std::uint32_t>(text.size());
  }
  std::fill_n(image.begin() + kFreeSpace, kFreeSpaceLength, 0xFF);

  if (offsets.HasContestTables()) {
    for (int i = 0; i < kMoveCount; ++i) {
      // The first byte stays below kContestEffectCount, so it selects a record that the next loop
      // fills.
      Place(image, offsets.ContestDataOffset + kContestRecordSize * i,
            {below(kContestEffectCount), below(5), 0x11, 0x22, 0x33, 0x44, 0x55, 0x66});
    }
    for (int e = 0; e < kContestEffectCount; ++e) {
      Place(image, offsets.ContestEffectsOffset + kContestEffectRecordSize * e,
            {0x77, static_cast<std::uint8_t>(10 * below(9)),
             static_cast<std::uint8_t>(10 * below(9)), 0x88});
    }
  }
  return image;
}

// before must take its copy here, because the body then moves bytes into files.
OpenImage::OpenImage(Bytes bytes) : before(bytes) {
  files.Put(kPath, std::move(bytes));
  // Every test of the tables needs an open image: one that does not open is the fixture's
  // fault, not a difference or a refusal to look for.
  if (document.Open(kPath).game == nullptr)
    throw std::runtime_error("the test image does not open");
}

ImportOutcome OpenImage::Import(std::string_view text, ImportMode mode) {
  const TableReading reading = ReadTableText(text);
  if (reading.refusal) {
    ImportOutcome outcome;
    outcome.refusal = reading.refusal;
    return outcome;
  }
  return document.ImportTable(reading.rows, mode);
}

std::string OpenImage::ExportCsvText() const {
  return ExportCsv(document.Image());
}

std::string OpenImage::ExportJsonText() const {
  return ExportJson(document.Header(), document.Image(), &document.Opened().location);
}

// Offsets come back in ascending order. Only the length common to both images is compared, so a
// change of size alone yields nothing.
std::vector<std::int64_t> OpenImage::Changed() const {
  std::vector<std::int64_t> offsets;
  const Bytes& now = Now();
  const std::size_t size = std::min(now.size(), before.size());
  // Block by block, so that 16 MiB compare quickly in a sanitized debug build too.
  constexpr std::size_t kBlock = 4096;
  for (std::size_t start = 0; start < size; start += kBlock) {
    const std::size_t length = std::min(kBlock, size - start);
    if (std::memcmp(now.data() + start, before.data() + start, length) == 0) continue;
    for (std::size_t k = start; k < start + length; ++k) {
      if (now[k] != before[k]) offsets.push_back(static_cast<std::int64_t>(k));
    }
  }
  return offsets;
}

bool OpenImage::Written() const {
  const MemoryFiles::WriteLog* writes = files.Writes(kPath);
  return writes != nullptr && !writes->empty();
}

CsvTable CsvTable::Parse(const std::string& text) {
  return CsvTable{ReadCsv(text).records};
}

std::string CsvTable::Text() const {
  std::string text;
  for (const CsvRecord& record : records) text += CsvLine(record);
  return text;
}

// A missing key gives the header's size, one past the last column. The table needs at least its
// header row.
std::size_t CsvTable::Column(std::string_view key) const {
  const CsvRecord& header = records.front();
  return static_cast<std::size_t>(std::find(header.begin(), header.end(), key) - header.begin());
}

// Counts rows by position: after KeepMoves({5}), move 5 is reached with i = 0. A row or column out
// of range throws.
std::string& CsvTable::Cell(int i, std::string_view key) {
  return records.at(static_cast<std::size_t>(i) + 1).at(Column(key));
}

void CsvTable::DropColumn(std::string_view key) {
  // Looked up once before the loop, since the header is the first row to lose the cell. The key
  // must exist and every row must reach that column.
  const std::size_t column = Column(key);
  for (CsvRecord& record : records) record.erase(record.begin() + static_cast<long>(column));
}

// Rows follow the order of moves, and a repeated move gives a repeated row. A bad index throws
// before records is replaced.
void CsvTable::KeepMoves(const std::vector<int>& moves) {
  std::vector<CsvRecord> kept{records.front()};
  for (int i : moves) kept.push_back(records.at(static_cast<std::size_t>(i) + 1));
  records = std::move(kept);
}

Ranges SaveRanges(const GameImage& image, int i, bool name, bool description, bool pointer) {
  const TableOffsets& offsets = image.Offsets;
  const MoveClass& move = image.Moves[static_cast<std::size_t>(i)];
  // Covers only the edited battle bytes, so a change in the rest of the record counts as stray.
  Ranges ranges{{offsets.DataOffset + kBattleRecordSize * i,
                 offsets.DataOffset + kBattleRecordSize * i + kBattleBytesEdited}};
  if (name) {
    ranges.emplace_back(offsets.NamesOffset + kNameSlotSize * i,
                        offsets.NamesOffset + kNameSlotSize * (i + 1));
  }
  // The extra byte is for the closing 0xFF: offset 1000 with room 30 gives 1000 up to, but not
  // including, 1031.
  if (description)
    ranges.emplace_back(move.descOffset, std::int64_t{move.descOffset} + move.room + 1);
  if (pointer) {
    ranges.emplace_back(offsets.DescPointersOffset + kPointerSize * i,
                        offsets.DescPointersOffset + kPointerSize * i + kPointerOffsetBytes);
  }
  if (offsets.HasContestTables()) {
    ranges.emplace_back(offsets.ContestDataOffset + kContestRecordSize * i,
                        offsets.ContestDataOffset + kContestRecordSize * i + 2);
    // The effect is the one image holds for the move, so the image passed in decides which record
    // is allowed. Moves with the same effect share that record.
    const std::int64_t effect =
        offsets.ContestEffectsOffset + kContestEffectRecordSize * std::int64_t{move.contestEffect};
    ranges.emplace_back(effect + kAppealByte, effect + kAppealByte + 2);
  }
  return ranges;
}

// The end of a range is outside it, and an empty list contains nothing.
bool Inside(const Ranges& ranges, std::int64_t offset) {
  return std::any_of(ranges.begin(), ranges.end(), [offset](const auto& range) {
    return offset >= range.first && offset < range.second;
  });
}

}  // namespace brastel::testing
