#include "image/ImageLoading.h"

#include <algorithm>
#include <cstring>

#include "image/ImageLayout.h"
#include "image/RomAccess.h"
#include "text/TokenString.h"

namespace brastel {

namespace {

// The last offset a block read can start at.
constexpr std::uint64_t kMaxFileOffset = 0xFFFFFFFF;

// A missing byte (end of file) reads as 0xFF, as every table read does.
std::uint8_t NextByte(RomInStream& in) {
  return static_cast<std::uint8_t>(in.Get() & 0xFF);
}

// Stored appeal and jam are ten times what the player sees. The end of the file reads as -1
// here, which divides to 0.
std::uint8_t StoredTenths(RomInStream& in) {
  return static_cast<std::uint8_t>(in.Get() / 10);
}

void ReadBattleRecord(RomInStream& in, MoveClass& move, bool skipTail) {
  move.effect = NextByte(in);
  move.power = NextByte(in);
  move.type = NextByte(in);
  move.accuracy = NextByte(in);
  move.pp = NextByte(in);
  move.effectAccuracy = NextByte(in);
  move.target = NextByte(in);
  move.priority = static_cast<std::int8_t>(NextByte(in));
  move.flags = MoveFlags(NextByte(in));
  if (skipTail) {
    for (int k = kBattleBytesEdited; k < kBattleRecordSize; ++k) in.Get();
  }
}

void ReadContestRecord(RomInStream& in, MoveClass& move, bool skipTail) {
  move.contestEffect = NextByte(in);
  move.contestType = NextByte(in);
  if (skipTail) {
    for (int k = 2; k < kContestRecordSize; ++k) in.Get();
  }
}

void ReadContestEffectRecord(RomInStream& in, ContestClass& effect, bool skipTail) {
  in.Get();
  effect.appeal = StoredTenths(in);
  effect.jam = StoredTenths(in);
  if (skipTail) in.Get();
}

// The 48 texts follow one another, each ended by one 0xFF: finding where one ends takes its
// whole length, however long, but only the first kMaxDescriptionRoom characters are kept.
// Searched in blocks, so that a table that runs into megabytes without a terminator costs a
// few reads rather than a call per byte.
void ReadContestDescriptions(RomInStream& in, std::uint32_t offset, ContestEffectTable& effects,
                             RoomScanCache& cache) {
  std::uint64_t at = offset;
  for (ContestClass& effect : effects) {
    effect.description.clear();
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
      at += text;
      if (hit != nullptr) {
        ++at;
        break;
      }
    }
  }
}

}  // namespace

int DescriptionRoom(RomInStream& in, std::uint32_t offset, RoomScanCache* cache) {
  return MeasureRoom(in, offset, cache, kMaxDescriptionRoom);
}

ImageHeader ReadHeader(RomInStream& in) {
  ImageHeader header;
  in.Seek(kCodeOffset);
  for (int k = 0; k < kCodeLength; ++k) header.code.push_back(static_cast<char>(NextByte(in)));
  in.Seek(kVersionOffset);
  header.version = NextByte(in);
  return header;
}

std::string RevisionText(std::uint8_t version) {
  return version == 0 ? "1.0" : "1.1";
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

void ReadMoveNames(GameImage& image, RoomScanCache& cache) {
  for (int i = 0; i < kMoveCount; ++i) {
    image.Moves[i].name = ReadGameString(image.RomIn, image.Offsets.NamesOffset + kNameSlotSize * i,
                                         kNameLength, cache);
  }
}

}  // namespace

void LoadTables(GameImage& image) {
  RomInStream& in = image.RomIn;
  const TableOffsets& offsets = image.Offsets;

  in.Seek(offsets.DataOffset);
  for (MoveClass& move : image.Moves) ReadBattleRecord(in, move, true);

  in.Seek(offsets.DescPointersOffset);
  for (MoveClass& move : image.Moves) {
    std::uint32_t descOffset = 0;
    for (int k = 0; k < kPointerSize; ++k) {
      const std::uint32_t b = NextByte(in);
      if (k < kPointerOffsetBytes) descOffset |= b << (8 * k);
    }
    move.descOffset = static_cast<std::int32_t>(descOffset);
  }

  RoomScanCache cache;
  ReadDescriptions(image, cache);
  ReadMoveNames(image, cache);

  if (!offsets.HasContestTables()) return;
  ReadContestDescriptions(in, offsets.ContestDescsOffset, image.ContestEffects, cache);
  in.Seek(offsets.ContestDataOffset);
  for (MoveClass& move : image.Moves) ReadContestRecord(in, move, true);
  in.Seek(offsets.ContestEffectsOffset);
  for (ContestClass& effect : image.ContestEffects) ReadContestEffectRecord(in, effect, true);
}

OpenOutcome OpenImage(GameImage& image, const std::string& path, ImageFiles& files) {
  image.RomIn.Open(path, files);
  return LoadImage(image);
}

OpenOutcome LoadImage(GameImage& image) {
  OpenOutcome outcome;
  outcome.readable = image.RomIn.IsOpen();
  outcome.header = ReadHeader(image.RomIn);
  outcome.game = FindSupportedGame(outcome.header.code, outcome.header.version);
  if (outcome.game == nullptr) return outcome;
  image.Offsets = outcome.game->offsets;
  LoadTables(image);
  return outcome;
}

}  // namespace brastel
