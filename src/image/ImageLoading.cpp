#include "image/ImageLoading.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <span>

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

void ReadBattleRecords(RomInStream& in, std::uint32_t offset, MoveTable& moves) {
  const TableBytes table(in, offset, std::size_t{kMoveCount} * kBattleRecordSize);
  std::size_t k = 0;
  for (MoveClass& move : moves) {
    move.effect = table.Byte(k);
    move.power = table.Byte(k + 1);
    move.type = table.Byte(k + 2);
    move.accuracy = table.Byte(k + 3);
    move.pp = table.Byte(k + 4);
    move.effectAccuracy = table.Byte(k + 5);
    move.target = table.Byte(k + 6);
    move.priority = static_cast<std::int8_t>(table.Byte(k + 7));
    move.flags = MoveFlags(table.Byte(k + 8));
    k += kBattleRecordSize;
  }
}

// True when every pointer is one the game could follow: an image pointer to a byte of the
// file.
bool ReadDescriptionPointers(RomInStream& in, std::uint32_t offset, std::int64_t fileSize,
                             MoveTable& moves) {
  const TableBytes table(in, offset, std::size_t{kMoveCount} * kPointerSize);
  std::size_t k = 0;
  for (MoveClass& move : moves) {
    std::uint32_t descOffset = 0;
    for (int b = 0; b < kPointerOffsetBytes; ++b) {
      descOffset |= std::uint32_t{table.Byte(k + static_cast<std::size_t>(b))} << (8 * b);
    }
    move.descOffset = static_cast<std::int32_t>(descOffset);
    k += kPointerSize;
  }
  return PointersIntoFile(table.Held(), fileSize);
}

// True when every slot holds its terminator within its 13 bytes, as the game's own do.
bool ReadMoveNames(RomInStream& in, std::uint32_t offset, MoveTable& moves) {
  const TableBytes table(in, offset, std::size_t{kMoveCount} * kNameSlotSize);
  std::size_t k = 0;
  for (MoveClass& move : moves) {
    const std::uint8_t* slot = table.Data(k);
    const std::size_t present = table.Present(k, kNameSlotSize);
    const auto* terminator =
        static_cast<const std::uint8_t*>(std::memchr(slot, Terminator, present));
    const std::size_t text =
        terminator != nullptr ? static_cast<std::size_t>(terminator - slot) : present;
    move.name.clear();
    AppendDecoded(move.name, slot, std::min<std::size_t>(text, kNameLength));
    k += kNameSlotSize;
  }
  return NameSlotsEnded(table.Held());
}

void ReadContestRecords(RomInStream& in, std::uint32_t offset, MoveTable& moves) {
  const TableBytes table(in, offset, std::size_t{kMoveCount} * kContestRecordSize);
  std::size_t k = 0;
  for (MoveClass& move : moves) {
    move.contestEffect = table.Byte(k);
    move.contestType = table.Byte(k + 1);
    k += kContestRecordSize;
  }
}

// Stored appeal and jam are ten times what the player sees. The end of the file reads as -1
// here, which divides to 0.
void ReadContestEffectRecords(RomInStream& in, std::uint32_t offset, ContestEffectTable& effects) {
  const TableBytes table(in, offset, std::size_t{kContestEffectCount} * kContestEffectRecordSize);
  std::size_t k = 0;
  for (ContestClass& effect : effects) {
    effect.appeal = static_cast<std::uint8_t>(table.At(k + 1) / 10);
    effect.jam = static_cast<std::uint8_t>(table.At(k + 2) / 10);
    k += kContestEffectRecordSize;
  }
}

// The 48 texts follow one another, each ended by one 0xFF: finding where one ends takes its
// whole length, however long, but only the first kMaxDescriptionRoom characters are kept.
// Searched in blocks, so that a table that runs into megabytes without a terminator costs a
// few reads rather than a call per byte. True when every text ends in the file within
// kMaxDescriptionRoom characters, as the game's own do by far.
bool ReadContestDescriptions(RomInStream& in, std::uint32_t offset, ContestEffectTable& effects,
                             RoomScanCache& cache) {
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
  return everyEnded;
}

}  // namespace

int DescriptionRoom(RomInStream& in, std::uint32_t offset, RoomScanCache* cache) {
  return MeasureRoom(in, offset, cache, kMaxDescriptionRoom);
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
void ReadDescriptions(GameImage& image, RoomScanCache& cache) {
  for (MoveClass& move : image.Moves) {
    const auto descOffset = static_cast<std::uint32_t>(move.descOffset);
    move.room = DescriptionRoom(image.RomIn, descOffset, &cache);
    move.description = ReadGameString(image.RomIn, descOffset, move.room, cache);
  }
}

}  // namespace

void LoadTables(GameImage& image) {
  RomInStream& in = image.RomIn;
  const TableOffsets& offsets = image.Offsets;
  RoomScanCache cache;

  // The check looks only at bytes the reading takes anyway, as it takes them.
  ReadBattleRecords(in, offsets.DataOffset, image.Moves);
  bool checked =
      ReadDescriptionPointers(in, offsets.DescPointersOffset, cache.FileSize(in), image.Moves);
  ReadDescriptions(image, cache);
  checked = ReadMoveNames(in, offsets.NamesOffset, image.Moves) && checked;

  if (offsets.HasContestTables()) {
    checked =
        ReadContestDescriptions(in, offsets.ContestDescsOffset, image.ContestEffects, cache) &&
        checked;
    ReadContestRecords(in, offsets.ContestDataOffset, image.Moves);
    ReadContestEffectRecords(in, offsets.ContestEffectsOffset, image.ContestEffects);
  }
  image.TablesChecked = checked;
}

OpenOutcome OpenImage(GameImage& image, const std::string& path, ImageFiles& files) {
  image.RomIn.Open(path, files);
  OpenOutcome outcome;
  outcome.readable = image.RomIn.IsOpen();
  outcome.header = ReadHeader(image.RomIn);
  outcome.game = FindSupportedGame(outcome.header.code, outcome.header.version);
  if (outcome.game == nullptr) return outcome;
  image.Offsets = outcome.game->offsets;
  LoadTables(image);
  outcome.tablesChecked = image.TablesChecked;
  return outcome;
}

}  // namespace brastel
