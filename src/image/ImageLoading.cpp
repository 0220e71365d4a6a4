#include "image/ImageLoading.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "image/ImageLayout.h"
#include "image/RomAccess.h"
#include "image/TableCheck.h"
#include "text/TokenString.h"

namespace brastel {

namespace {

// The last offset a block read can start at.
constexpr std::uint64_t kMaxFileOffset = 0xFFFFFFFF;

// A whole table read at once. A byte past the end of the file reads as -1, as RomIn's do.
class TableBytes {
 public:
  TableBytes(RomInStream& in, std::uint32_t offset, std::size_t size)
      : bytes_(std::make_unique_for_overwrite<std::uint8_t[]>(size)),
        present_(in.ReadAt(offset, bytes_.get(), size)) {}
  int At(std::size_t k) const { return k < present_ ? bytes_[k] : -1; }
  // A missing byte reads as 0xFF, as every table read does.
  std::uint8_t Byte(std::size_t k) const { return static_cast<std::uint8_t>(At(k) & 0xFF); }
  // The bytes from k; Present(k, n) of the n wanted are in the file.
  const std::uint8_t* Data(std::size_t k) const { return bytes_.get() + k; }
  std::size_t Present(std::size_t k, std::size_t n) const {
    return k < present_ ? std::min(n, present_ - k) : 0;
  }
  // The bytes the file held.
  std::span<const std::uint8_t> Held() const { return {bytes_.get(), present_}; }

 private:
  std::unique_ptr<std::uint8_t[]> bytes_;
  std::size_t present_;
};

// The records of a table that are to be read: all of them when opening, and after a write only
// those whose bytes it touched. No table has more records than there are moves.
class Rows {
  static_assert(kContestEffectCount <= kMoveCount);

 public:
  using Set = MoveSet;
  static Rows All() { return Rows(Set().set()); }
  explicit Rows(Set rows) : rows_(rows) {}
  // The records of size bytes from offset that share a byte with a range of written.
  Rows(std::uint32_t offset, std::size_t count, std::size_t size,
       std::span<const ByteRange> written) {
    const std::uint64_t end = offset + std::uint64_t{count} * size;
    for (const ByteRange& range : written) {
      if (range.end <= offset || range.begin >= end) continue;
      const std::uint64_t first = (std::max<std::uint64_t>(range.begin, offset) - offset) / size;
      const std::uint64_t last = (std::min<std::uint64_t>(range.end, end) - 1 - offset) / size;
      for (std::uint64_t i = first; i <= last; ++i) rows_.set(static_cast<std::size_t>(i));
    }
  }
  bool Has(std::size_t i) const { return rows_.test(i); }
  bool Any() const { return rows_.any(); }

 private:
  Set rows_;
};

void ReadBattleRecords(RomInStream& in, std::uint32_t offset, MoveTable& moves, const Rows& rows) {
  const TableBytes table(in, offset, std::size_t{kMoveCount} * kBattleRecordSize);
  for (std::size_t i = 0; i < moves.size(); ++i) {
    if (!rows.Has(i)) continue;
    MoveClass& move = moves[i];
    const std::size_t k = i * kBattleRecordSize;
    move.effect = table.Byte(k);
    move.power = table.Byte(k + 1);
    move.type = table.Byte(k + 2);
    move.accuracy = table.Byte(k + 3);
    move.pp = table.Byte(k + 4);
    move.effectAccuracy = table.Byte(k + 5);
    move.target = table.Byte(k + 6);
    move.priority = static_cast<std::int8_t>(table.Byte(k + 7));
    move.flags = MoveFlags(table.Byte(k + 8));
  }
}

// True when every pointer is one the game could follow: an image pointer to a byte of the
// file.
bool ReadDescriptionPointers(RomInStream& in, std::uint32_t offset, std::int64_t fileSize,
                             MoveTable& moves, const Rows& rows) {
  const TableBytes table(in, offset, std::size_t{kMoveCount} * kPointerSize);
  for (std::size_t i = 0; i < moves.size(); ++i) {
    if (!rows.Has(i)) continue;
    const std::size_t k = i * kPointerSize;
    std::uint32_t descOffset = 0;
    for (int b = 0; b < kPointerOffsetBytes; ++b) {
      descOffset |= std::uint32_t{table.Byte(k + static_cast<std::size_t>(b))} << (8 * b);
    }
    moves[i].descOffset = static_cast<std::int32_t>(descOffset);
  }
  return PointersIntoFile(table.Held(), fileSize);
}

// True when every slot holds its terminator within its 13 bytes, as the game's own do.
bool ReadMoveNames(RomInStream& in, std::uint32_t offset, MoveTable& moves, const Rows& rows) {
  const TableBytes table(in, offset, std::size_t{kMoveCount} * kNameSlotSize);
  for (std::size_t i = 0; i < moves.size(); ++i) {
    if (!rows.Has(i)) continue;
    MoveClass& move = moves[i];
    const std::size_t k = i * kNameSlotSize;
    const std::uint8_t* slot = table.Data(k);
    const std::size_t present = table.Present(k, kNameSlotSize);
    const auto* terminator =
        static_cast<const std::uint8_t*>(std::memchr(slot, Terminator, present));
    const std::size_t text =
        terminator != nullptr ? static_cast<std::size_t>(terminator - slot) : present;
    move.name.clear();
    AppendDecoded(move.name, slot, std::min<std::size_t>(text, kNameLength));
  }
  return NameSlotsEnded(table.Held());
}

void ReadContestRecords(RomInStream& in, std::uint32_t offset, MoveTable& moves, const Rows& rows) {
  const TableBytes table(in, offset, std::size_t{kMoveCount} * kContestRecordSize);
  for (std::size_t i = 0; i < moves.size(); ++i) {
    if (!rows.Has(i)) continue;
    const std::size_t k = i * kContestRecordSize;
    moves[i].contestEffect = table.Byte(k);
    moves[i].contestType = table.Byte(k + 1);
  }
}

// Stored appeal and jam are ten times what the player sees. The end of the file reads as -1
// here, which divides to 0.
void ReadContestEffectRecords(RomInStream& in, std::uint32_t offset, ContestEffectTable& effects,
                              const Rows& rows) {
  const TableBytes table(in, offset, std::size_t{kContestEffectCount} * kContestEffectRecordSize);
  for (std::size_t e = 0; e < effects.size(); ++e) {
    if (!rows.Has(e)) continue;
    const std::size_t k = e * kContestEffectRecordSize;
    effects[e].appeal = static_cast<std::uint8_t>(table.At(k + 1) / 10);
    effects[e].jam = static_cast<std::uint8_t>(table.At(k + 2) / 10);
  }
}

// The 48 texts follow one another, each ended by one 0xFF: finding where one ends takes its
// whole length, however long, but only the first kMaxDescriptionRoom characters are kept.
// Searched in blocks, so that a table that runs into megabytes without a terminator costs a
// few reads rather than a call per byte. True when every text ends in the file within
// kMaxDescriptionRoom characters, as the game's own do by far.
bool ReadContestDescriptions(RomInStream& in, std::uint32_t offset, ContestEffectTable& effects,
                             RoomScanCache& cache, std::uint64_t& end) {
  bool everyEnded = true;
  std::uint64_t at = offset;
  for (ContestClass& effect : effects) {
    effect.description.clear();
    bool ended = false;
    std::uint64_t textLength = 0;
    int length = 0;
    while (at <= kMaxFileOffset) {
      const std::uint8_t* data = nullptr;
      const std::size_t available = cache.Bytes(in, static_cast<std::uint32_t>(at), data);
      if (available == 0) {
        at = kMaxFileOffset + 1;
        break;
      }
      const void* hit = std::memchr(data, Terminator, available);
      const std::size_t text =
          hit != nullptr ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(hit) - data)
                         : available;
      const std::size_t kept =
          std::min(text, static_cast<std::size_t>(kMaxDescriptionRoom - length));
      AppendDecoded(effect.description, data, kept);
      length += static_cast<int>(kept);
      textLength += text;
      at += text;
      if (hit != nullptr) {
        ended = true;
        ++at;
        break;
      }
    }
    everyEnded = everyEnded && ended && textLength <= kMaxDescriptionRoom;
  }
  end = at;
  return everyEnded;
}

}  // namespace

int DescriptionRoom(RomInStream& in, std::uint32_t offset, RoomScanCache* cache) {
  return MeasureRoom(in, offset, cache, kMaxDescriptionRoom);
}

DescriptionThere ReadDescription(RomInStream& in, std::uint32_t offset, RoomScanCache* cache) {
  RoomScanCache local;
  RoomScanCache& known = cache ? *cache : local;
  DescriptionThere there;
  there.room = DescriptionRoom(in, offset, &known);
  there.text = ReadGameString(in, offset, there.room, known);
  return there;
}

ImageHeader ReadHeader(RomInStream& in) {
  ImageHeader header;
  const TableBytes code(in, kCodeOffset, kCodeLength);
  for (int k = 0; k < kCodeLength; ++k) {
    header.code.push_back(static_cast<char>(code.Byte(static_cast<std::size_t>(k))));
  }
  header.version = TableBytes(in, kVersionOffset, 1).Byte(0);
  return header;
}

std::string RevisionText(std::uint8_t version) {
  return "1." + std::to_string(version);
}

std::string GameAndRevisionText(const ImageHeader& header) {
  return header.code + " " + RevisionText(header.version);
}

namespace {

// One cache for the whole reading: descriptions that share a long run of 0xFF bytes are
// scanned once between them, and texts that lie together are read together.
void ReadDescriptions(GameImage& image, RoomScanCache& cache, const Rows& rows) {
  for (std::size_t i = 0; i < image.Moves.size(); ++i) {
    if (!rows.Has(i)) continue;
    MoveClass& move = image.Moves[i];
    DescriptionThere there =
        ReadDescription(image.RomIn, static_cast<std::uint32_t>(move.descOffset), &cache);
    move.room = there.room;
    move.description = std::move(there.text);
  }
}

// The bytes a description's room and text were measured from: its span and the byte that
// ended it (MeasureRoom reads no further, whether the span ended there or at the limit).
bool ReadFrom(const MoveClass& move, std::span<const ByteRange> written) {
  if (move.room < 0) return false;
  const std::uint64_t begin = static_cast<std::uint32_t>(move.descOffset);
  const std::uint64_t end = begin + static_cast<std::uint64_t>(move.room) + 2;
  return std::any_of(written.begin(), written.end(), [&](const ByteRange& range) {
    return range.begin < end && begin < range.end;
  });
}

// Reads the records that rows name of every table, and checks each table whose rows it read.
// Each check looks at the whole table, as opening's does. Without descriptions every
// description is read, the contest-effect descriptions too; with them, those moves'
// descriptions and those whose pointer changed, which are added to the set.
void ReadTables(GameImage& image, const Rows& battle, const Rows& pointers, const Rows& names,
                const Rows& contest, const Rows& effects, MoveSet* descriptions) {
  RomInStream& in = image.RomIn;
  const TableOffsets& offsets = image.Offsets;
  RoomScanCache cache;
  bool checked = true;

  if (battle.Any()) ReadBattleRecords(in, offsets.DataOffset, image.Moves, battle);
  std::array<std::int32_t, kMoveCount> before{};
  for (std::size_t i = 0; i < before.size(); ++i) before[i] = image.Moves[i].descOffset;
  if (pointers.Any()) {
    checked = ReadDescriptionPointers(in, offsets.DescPointersOffset, cache.FileSize(in),
                                      image.Moves, pointers);
  }
  if (descriptions == nullptr) {
    ReadDescriptions(image, cache, Rows::All());
  } else {
    // A description is read again where its pointer changed or its bytes were written.
    for (std::size_t i = 0; i < image.Moves.size(); ++i) {
      if (image.Moves[i].descOffset != before[i]) descriptions->set(i);
    }
    const Rows rows(*descriptions);
    if (rows.Any()) ReadDescriptions(image, cache, rows);
  }
  if (names.Any()) {
    checked = ReadMoveNames(in, offsets.NamesOffset, image.Moves, names) && checked;
  }

  if (offsets.HasContestTables()) {
    if (descriptions == nullptr) {
      checked = ReadContestDescriptions(in, offsets.ContestDescsOffset, image.ContestEffects, cache,
                                        image.ContestDescriptionsEnd) &&
                checked;
    }
    if (contest.Any()) ReadContestRecords(in, offsets.ContestDataOffset, image.Moves, contest);
    if (effects.Any()) {
      ReadContestEffectRecords(in, offsets.ContestEffectsOffset, image.ContestEffects, effects);
    }
  }
  image.TablesChecked = checked;
}

}  // namespace

void LoadTables(GameImage& image) {
  const Rows all = Rows::All();
  ReadTables(image, all, all, all, all, all, nullptr);
}

std::optional<MoveSet> RefreshTables(GameImage& image, std::span<const ByteRange> written) {
  const TableOffsets& offsets = image.Offsets;
  const bool contestDescriptions =
      offsets.HasContestTables() &&
      std::any_of(written.begin(), written.end(), [&](const ByteRange& range) {
        return range.begin < image.ContestDescriptionsEnd && offsets.ContestDescsOffset < range.end;
      });
  // Tables that failed their check are read whole: which of them failed is not kept.
  if (!image.TablesChecked || contestDescriptions) {
    LoadTables(image);
    return std::nullopt;
  }
  MoveSet descriptions;
  for (std::size_t i = 0; i < image.Moves.size(); ++i) {
    if (ReadFrom(image.Moves[i], written)) descriptions.set(i);
  }
  const auto rows = [&](std::uint32_t offset, std::size_t count, std::size_t size) {
    return Rows(offset, count, size, written);
  };
  // A game without contest tables has no contest rows to read, whatever these name.
  ReadTables(image, rows(offsets.DataOffset, kMoveCount, kBattleRecordSize),
             rows(offsets.DescPointersOffset, kMoveCount, kPointerSize),
             rows(offsets.NamesOffset, kMoveCount, kNameSlotSize),
             rows(offsets.ContestDataOffset, kMoveCount, kContestRecordSize),
             rows(offsets.ContestEffectsOffset, kContestEffectCount, kContestEffectRecordSize),
             &descriptions);
  return descriptions;
}

OpenOutcome OpenImage(GameImage& image, const std::string& path, ImageFiles& files) {
  OpenOutcome outcome;
  image.RomIn.Close();
  // Asked before opening, so that a FIFO never waits for a writer, and a huge file is never
  // read.
  const std::optional<FileIdentity> named = files.Identify(path);
  if (!named) {
    outcome.refusal = PathRefusal::NotAFile;
    return outcome;
  }
  if (named->size > kMaxImageSize) {
    outcome.refusal = PathRefusal::TooLarge;
    outcome.readable = true;
    return outcome;
  }
  image.RomIn.Open(path, files);
  outcome.readable = image.RomIn.IsOpen();
  // A file that cannot be opened for reading (no right to, or replaced since it was asked
  // about) cannot be read as an image either.
  if (!outcome.readable) {
    outcome.refusal = PathRefusal::NotAFile;
    return outcome;
  }
  if (image.RomIn.FileSize() > kMaxImageSize) {
    image.RomIn.Close();
    outcome.refusal = PathRefusal::TooLarge;
    return outcome;
  }
  outcome.header = ReadHeader(image.RomIn);
  outcome.game = FindSupportedGame(outcome.header.code, outcome.header.version);
  if (outcome.game == nullptr) return outcome;
  outcome.location = LocateTables(image.RomIn, *outcome.game);
  image.Offsets = outcome.location.offsets;
  image.ContestDescPointersOffset = outcome.location.ContestDescPointersOffset;
  LoadTables(image);
  outcome.tablesChecked = image.TablesChecked;
  return outcome;
}

}  // namespace brastel
