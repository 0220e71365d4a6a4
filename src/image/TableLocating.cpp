#include "image/TableLocating.h"

#include <algorithm>
#include <array>
#include <vector>

#include "image/ImageLayout.h"
#include "image/MoveRecords.h"
#include "image/OwnedBytes.h"
#include "image/TableCheck.h"

namespace brastel {

namespace {

// Where the cartridge lies in the console's memory, and how far it reaches.
constexpr std::uint32_t kImageBase = 0x08000000;
constexpr std::uint32_t kImageEnd = kImageBase + static_cast<std::uint32_t>(kMaxImageSize);

constexpr std::array<GameTable, kGameTableCount> kTables = {
    GameTable::Names,       GameTable::BattleData,     GameTable::DescPointers,
    GameTable::ContestData, GameTable::ContestEffects, GameTable::ContestDescriptions};

std::uint32_t LittleEndianWord(const std::uint8_t* bytes) {
  return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
         std::uint32_t{bytes[3]} << 24;
}

// The word at offset; nullopt past the end of the file.
std::optional<std::uint32_t> WordAt(RomInStream& in, std::uint32_t offset) {
  std::array<std::uint8_t, 4> bytes{};
  if (in.ReadAt(offset, bytes.data(), bytes.size()) != bytes.size()) return std::nullopt;
  return LittleEndianWord(bytes.data());
}

// The words of a row's code, read before they are asked for: words that lie near one another
// (as those of one function's literal pool do) are read together, so that opening makes a
// dozen small reads rather than one a word.
class CodeWords {
 public:
  CodeWords(RomInStream& in, const CodePointerMap& map) {
    std::vector<std::uint32_t> wanted;
    for (const PointerWords& words : map.words) {
      for (const std::uint32_t at : words.Words()) wanted.push_back(at);
    }
    std::sort(wanted.begin(), wanted.end());
    for (std::size_t k = 0; k < wanted.size();) {
      std::size_t last = k;
      while (last + 1 < wanted.size() && wanted[last + 1] - wanted[k] < kNear) ++last;
      Span span;
      span.begin = wanted[k];
      span.bytes.resize(wanted[last] + 4 - wanted[k]);
      span.bytes.resize(in.ReadAt(span.begin, span.bytes.data(), span.bytes.size()));
      spans_.push_back(std::move(span));
      k = last + 1;
    }
  }

  // The word at offset, one of those the map names; nullopt past the end of the file.
  std::optional<std::uint32_t> At(std::uint32_t offset) const {
    for (const Span& span : spans_) {
      if (offset < span.begin || offset - span.begin + 4 > span.bytes.size()) continue;
      return LittleEndianWord(span.bytes.data() + (offset - span.begin));
    }
    return std::nullopt;
  }

 private:
  static constexpr std::uint32_t kNear = 4096;
  struct Span {
    std::uint32_t begin = 0;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<Span> spans_;
};

// The file offset a pointer names, when it names a byte of a cartridge.
std::optional<std::uint32_t> OffsetOf(std::uint32_t word) {
  if (word < kImageBase || word >= kImageEnd) return std::nullopt;
  return word - kImageBase;
}

void SetPointed(TableOffsets& offsets, GameTable table, std::uint32_t pointed) {
  const std::uint32_t offset = TableOffsetAt(table, pointed);
  switch (table) {
    case GameTable::Names:
      offsets.NamesOffset = offset;
      break;
    case GameTable::BattleData:
      offsets.DataOffset = offset;
      break;
    case GameTable::DescPointers:
      offsets.DescPointersOffset = offset;
      break;
    case GameTable::ContestData:
      offsets.ContestDataOffset = offset;
      break;
    case GameTable::ContestEffects:
      offsets.ContestEffectsOffset = offset;
      break;
    case GameTable::ContestDescriptions:
      offsets.ContestDescsOffset = offset;
      break;
  }
}

// The check a table can be given from its own bytes: the names end within their slots and
// the description pointers point into the file. Battle, contest and effect records may hold
// any byte, so only lying inside the file is asked of them.
// No table lies in the cartridge header, whatever its bytes.
bool PassesCheck(RomInStream& in, GameTable table, std::uint32_t offset, std::int64_t fileSize) {
  if (offset < kHeaderRange.end) return false;
  if (table != GameTable::Names && table != GameTable::DescPointers) return true;
  std::vector<std::uint8_t> bytes(RecordsSize(table));
  bytes.resize(in.ReadAt(offset, bytes.data(), bytes.size()));
  return table == GameTable::Names ? NameSlotsEnded(bytes) : PointersIntoFile(bytes, fileSize);
}

bool InsideFile(std::uint64_t offset, std::uint32_t size, std::int64_t fileSize) {
  return offset + size <= static_cast<std::uint64_t>(fileSize);
}

// One mapped table: what its words say, and where it is read.
void LocateMapped(RomInStream& in, const CodeWords& code, GameTable table,
                  const PointerWords& words, std::uint32_t rowPlace, std::int64_t fileSize,
                  TableLocation& location) {
  std::vector<std::uint32_t> held;
  for (const std::uint32_t at : words.Words()) {
    const std::optional<std::uint32_t> word = code.At(at);
    // A word past the end of the file is caught as a file cut short before this.
    if (word) held.push_back(*word);
  }
  if (held.empty()) return;
  TableFinding finding;
  finding.table = table;
  const auto differing =
      std::find_if(held.begin(), held.end(), [&](std::uint32_t w) { return w != held.front(); });
  if (differing != held.end()) {
    finding.trust = TableTrust::WordsDisagree;
    finding.offset = held.front();
    finding.other = *differing;
    location.findings.push_back(finding);
    return;
  }
  const std::optional<std::uint32_t> pointed = OffsetOf(held.front());
  if (!pointed || !InsideFile(TableOffsetAt(table, *pointed), RecordsSize(table), fileSize)) {
    finding.trust = TableTrust::OutsideFile;
    finding.offset = held.front();
    location.findings.push_back(finding);
    return;
  }
  finding.offset = *pointed;
  if (table == GameTable::ContestDescriptions) {
    // The texts lie where the first of the 48 pointers points, wherever the table of them is.
    location.ContestDescPointersOffset = *pointed;
    const std::optional<std::uint32_t> first = OffsetOf(WordAt(in, *pointed).value_or(0));
    if (!first || *first >= fileSize || *pointed < kHeaderRange.end) {
      finding.trust = TableTrust::FailsCheck;
      location.findings.push_back(finding);
      return;
    }
    const bool textsMoved = *first != location.offsets.ContestDescsOffset;
    if (*pointed == rowPlace && !textsMoved) return;
    // What a hack moved: the texts, or only the table of pointers to them.
    finding.offset = textsMoved ? *first : *pointed;
    SetPointed(location.offsets, table, *first);
  } else {
    if (*pointed == rowPlace) return;
    if (!PassesCheck(in, table, TableOffsetAt(table, *pointed), fileSize)) {
      finding.trust = TableTrust::FailsCheck;
      location.findings.push_back(finding);
      return;
    }
    SetPointed(location.offsets, table, *pointed);
  }
  finding.trust = TableTrust::Moved;
  location.findings.push_back(finding);
}

// Without a map: whether any aligned word of the image points at each table. The image is
// read once, in blocks.
void LookForPointers(RomInStream& in, const TableOffsets& offsets, TableLocation& location) {
  std::vector<GameTable> tables;
  std::vector<std::uint32_t> wanted;
  for (const GameTable table : kTables) {
    if (!HasTable(table, offsets)) continue;
    tables.push_back(table);
    wanted.push_back(kImageBase + PointedOffset(table, offsets));
  }
  std::vector<bool> found(tables.size(), false);
  std::vector<std::uint8_t> block(1 << 16);
  std::uint64_t at = 0;
  while (at <= 0xFFFFFFFF) {
    const std::size_t got = in.ReadAt(static_cast<std::uint32_t>(at), block.data(), block.size());
    for (std::size_t k = 0; k + 4 <= got; k += 4) {
      const std::uint32_t word = LittleEndianWord(block.data() + k);
      if (word < kImageBase || word >= kImageEnd) continue;
      for (std::size_t t = 0; t < wanted.size(); ++t) {
        if (word == wanted[t]) found[t] = true;
      }
    }
    if (got < block.size()) break;
    at += got;
  }
  for (std::size_t t = 0; t < tables.size(); ++t) {
    if (found[t]) continue;
    TableFinding finding;
    finding.table = tables[t];
    finding.trust = TableTrust::NotPointedAt;
    finding.offset = PointedOffset(tables[t], offsets);
    location.findings.push_back(finding);
  }
}

}  // namespace

bool Distrusts(TableTrust trust) {
  return trust != TableTrust::Moved && trust != TableTrust::NotPointedAt;
}

bool TableLocation::Trusted() const {
  return !cutShortAt && std::none_of(findings.begin(), findings.end(),
                                     [](const TableFinding& f) { return Distrusts(f.trust); });
}

std::uint64_t EndOfRowTables(const SupportedGame& game) {
  const TableOffsets& offsets = game.offsets;
  std::uint64_t end = 0;
  for (const GameTable table : kTables) {
    if (!HasTable(table, offsets) || table == GameTable::ContestDescriptions) continue;
    const std::uint32_t pointed = PointedOffset(table, offsets);
    end = std::max<std::uint64_t>(
        end, TableOffsetAt(table, pointed) + std::uint64_t{RecordsSize(table)});
  }
  const CodePointerMap* map = CodePointersOf(game);
  if (map != nullptr && map->ContestDescPointersOffset != 0) {
    end = std::max<std::uint64_t>(end, std::uint64_t{map->ContestDescPointersOffset} +
                                           RecordsSize(GameTable::ContestDescriptions));
  }
  return end;
}

TableLocation LocateTables(RomInStream& in, const SupportedGame& game) {
  TableLocation location;
  location.offsets = game.offsets;
  const std::int64_t fileSize = in.FileSize();
  if (static_cast<std::uint64_t>(fileSize) < EndOfRowTables(game)) {
    location.cutShortAt = fileSize;
    return location;
  }
  const CodePointerMap* map = CodePointersOf(game);
  if (map == nullptr) {
    LookForPointers(in, game.offsets, location);
    return location;
  }
  const CodeWords code(in, *map);
  for (const GameTable table : kTables) {
    if (!HasTable(table, game.offsets)) continue;
    const std::uint32_t rowPlace = table == GameTable::ContestDescriptions
                                       ? map->ContestDescPointersOffset
                                       : PointedOffset(table, game.offsets);
    LocateMapped(in, code, table, map->words[static_cast<std::size_t>(table)], rowPlace, fileSize,
                 location);
  }
  return location;
}

}  // namespace brastel
