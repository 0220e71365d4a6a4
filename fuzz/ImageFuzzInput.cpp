#include "ImageFuzzInput.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "image/ImageLayout.h"
#include "image/ImageLoading.h"
#include "image/RomAccess.h"
#include "testing/StandardTestImage.h"
#include "text/CharTable.h"
#include "text/TokenString.h"

namespace brastel::fuzz {

namespace {

// The harness's own loops over megabytes of image are not what the fuzzer should learn from,
// and their comparisons, traced, would cost more than the code under test.
#define HARNESS __attribute__((no_sanitize("coverage")))
// The reference reads walk every byte of every text twice a run, within bounds they check
// themselves: checking each of their reads too would cost more than the reading under test.
#define HARNESS_READS __attribute__((no_sanitize("coverage", "address")))

[[noreturn]] void Fail(const char* what, long long a = 0, long long b = 0) {
  std::fprintf(stderr, "invariant broken: %s (%lld, %lld)\n", what, a, b);
  std::abort();
}

}  // namespace

void Check(bool condition, const char* what, long long a, long long b) {
  if (!condition) Fail(what, a, b);
}

namespace {

// The bytes of the standard image that are not zero, as runs: copying only these over the
// zeroed storage gives the whole image at a fraction of the cost of 16 MiB per input.
struct Run {
  std::uint32_t at;
  std::vector<std::uint8_t> bytes;
};
using Runs = std::vector<Run>;

HARNESS bool WordIsZero(const std::uint8_t* at) {
  std::uint64_t word = 0;
  std::memcpy(&word, at, sizeof word);
  return word == 0;
}

HARNESS const Runs& StandardRuns(std::size_t row) {
  static std::array<std::unique_ptr<Runs>, SupportedGames.size()> cache;
  if (!cache[row]) {
    const SupportedGame& game = SupportedGames[row];
    static std::vector<std::uint8_t> image;
    MakeStandardTestImage(
        image, game.code,
        static_cast<std::uint8_t>(game.version == kAnyVersion ? 0 : game.version));
    auto runs = std::make_unique<Runs>();
    std::size_t p = 0;
    while (p < image.size()) {
      // Most of the image is zero: whole words of it are passed over at a time.
      if (p + sizeof(std::uint64_t) <= image.size() && WordIsZero(image.data() + p)) {
        p += sizeof(std::uint64_t);
        continue;
      }
      if (image[p] == 0) {
        ++p;
        continue;
      }
      // Short stretches of zeros stay inside a run so that the runs are few.
      std::size_t end = p;
      std::size_t zeros = 0;
      while (end < image.size() && zeros < 64) {
        zeros = image[end] == 0 ? zeros + 1 : 0;
        ++end;
      }
      end -= zeros;
      runs->push_back(
          {static_cast<std::uint32_t>(p),
           std::vector<std::uint8_t>(image.begin() + static_cast<std::ptrdiff_t>(p),
                                     image.begin() + static_cast<std::ptrdiff_t>(end))});
      p = end;
    }
    cache[row] = std::move(runs);
  }
  return *cache[row];
}

// The bytes of one image as they are built. The storage is kept from one input to the next
// and only the bytes written last time are cleared: a fresh 16 MiB buffer for every input
// would cost more than everything else together.
class ImageBuilder {
 public:
  // The storage only grows: a file shorter than it uses its first bytes, the rest stay zero.
  HARNESS explicit ImageBuilder(std::size_t size) : size_(size) {
    if (Storage().size() < size) Storage().resize(size);
    for (const auto& [begin, end] : Dirty()) {
      std::fill(Storage().begin() + static_cast<std::ptrdiff_t>(begin),
                Storage().begin() + static_cast<std::ptrdiff_t>(end), 0);
    }
    Dirty().clear();
  }

  HARNESS void Put(std::uint32_t at, const std::uint8_t* data, std::size_t count) {
    if (at >= size_) return;
    const std::size_t n = std::min<std::size_t>(count, size_ - at);
    std::copy(data, data + n, Storage().begin() + at);
    Dirty().emplace_back(at, at + n);
  }

  // Hands the bytes to files at path; Return takes them back with every write made since.
  void Lend(MemoryFiles& files, const std::string& path) {
    files.Put(path, std::move(Storage()), size_);
  }
  static void Return(MemoryFiles& files, const std::string& path) {
    if (const auto* writes = files.Writes(path)) {
      Dirty().insert(Dirty().end(), writes->begin(), writes->end());
    }
    Storage() = files.Take(path);
  }

 private:
  static std::vector<std::uint8_t>& Storage() {
    static std::vector<std::uint8_t> storage;
    return storage;
  }
  static std::vector<std::pair<std::uint64_t, std::uint64_t>>& Dirty() {
    static std::vector<std::pair<std::uint64_t, std::uint64_t>> dirty;
    return dirty;
  }
  std::size_t size_;
};

// The file's bytes as the reference reads take them: the end of the file reads as -1.
class Image {
 public:
  Image(const MemoryFiles& files, const std::string& path)
      : data_(files.Find(path)->data()), size_(files.Size(path)) {}
  std::size_t Size() const { return size_; }
  const std::uint8_t* Data() const { return data_; }
  HARNESS int Get(std::uint64_t at) const { return at < size_ ? data_[at] : -1; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
};

ImageBuilder BuildImage(Input& in, std::size_t row) {
  const TableOffsets& offsets = SupportedGames[row].offsets;
  const std::uint8_t sizeClass = in.Byte();
  const std::uint32_t r =
      (std::uint32_t{in.Byte()} << 16) | (std::uint32_t{in.Byte()} << 8) | in.Byte();
  std::size_t size = kStandardImageSize;
  switch (sizeClass % 5) {
    case 0:
      break;
    case 1:  // cut anywhere between the first table and the end of the descriptions
      size = offsets.NamesOffset + r % (kStandardDescriptionsStart + 0x1000 - offsets.NamesOffset);
      break;
    case 2:  // short: often not even a header
      size = r & 0xFFFF;
      break;
    case 3:  // the descriptions run into the end of the file
      size = kStandardDescriptionsStart + (r & 0xFFF);
      break;
    case 4:  // longer than any pointer can reach
      size = kStandardImageSize + (r & 0xFFFF);
      break;
  }
  ImageBuilder image(size);
  for (const Run& run : StandardRuns(row)) image.Put(run.at, run.bytes.data(), run.bytes.size());

  const std::uint32_t tables[] = {offsets.NamesOffset,        offsets.DataOffset,
                                  offsets.DescPointersOffset, offsets.ContestDataOffset,
                                  offsets.ContestDescsOffset, offsets.ContestEffectsOffset,
                                  kStandardDescriptionsStart};
  while (in.Remaining() >= 4) {
    const std::uint8_t table = in.Byte();
    std::uint32_t at = (std::uint32_t{in.Byte()} << 8) | in.Byte();
    if (table % 8 == 7) {
      at = (at << 8) | in.Byte();  // anywhere, the header included
    } else {
      const std::uint32_t base = tables[table % 7];
      at += base != 0 ? base : kStandardDescriptionsStart;
    }
    std::vector<std::uint8_t> patch(std::min<std::size_t>(in.Byte(), in.Remaining()));
    for (std::uint8_t& b : patch) b = in.Byte();
    image.Put(at, patch.data(), patch.size());
  }
  return image;
}

// The room of a description found on its own, from the definition: the span from offset to
// the first byte other than 0xFF after the first 0xFF, ending at 0xFFFFFF or the last byte of
// the file, less one; nullopt when the span is longer than this check is willing to walk.
HARNESS std::optional<int> ReferenceRoom(const Image& image, std::uint32_t offset) {
  const std::int64_t size = static_cast<std::int64_t>(image.Size());
  if (offset >= size || offset > kMaxOffset) return -1;
  const std::int64_t last = std::min<std::int64_t>(kMaxOffset, size - 1);
  // Past the limit the room is the limit whatever the span: no need to walk further.
  const std::int64_t walkEnd = std::min<std::int64_t>(last, offset + kMaxDescriptionRoom + 2);
  const std::uint8_t* const data = image.Data();
  const auto* terminator = static_cast<const std::uint8_t*>(
      std::memchr(data + offset, 0xFF, static_cast<std::size_t>(walkEnd - offset)));
  if (terminator == nullptr) {
    return walkEnd == last ? std::optional<int>(static_cast<int>(last - offset) - 1) : std::nullopt;
  }
  std::int64_t p = terminator - data;
  while (p < walkEnd && data[p] == 0xFF) ++p;
  if (p == walkEnd && walkEnd < last) return std::nullopt;
  return static_cast<int>(p - offset) - 1;
}

// How each byte reads, for the reference reading: most bytes read as one character.
struct ShownByte {
  char single = 0;
  std::size_t length = 0;
};

HARNESS const std::array<ShownByte, 256>& ShownBytes() {
  static const auto table = [] {
    std::array<ShownByte, 256> shown{};
    for (std::size_t b = 0; b < shown.size(); ++b) {
      shown[b] = {CharTable[b].front(), CharTable[b].size()};
    }
    return shown;
  }();
  return table;
}

// Whether text is what at most n bytes from offset read as, up to the first 0xFF; compared
// token by token, so that the check builds no string of its own.
HARNESS_READS bool ReadsAs(const Image& image, std::uint64_t offset, int n,
                           const std::string& text) {
  // Plain pointers: what they would call is checked by AddressSanitizer and is not inlined.
  const ShownByte* const shownBytes = ShownBytes().data();
  const std::uint8_t* const data = image.Data();
  const char* const shown = text.data();
  const std::size_t length = text.size();
  std::size_t at = 0;
  const std::uint64_t end =
      std::min<std::uint64_t>(image.Size(), offset + static_cast<std::uint64_t>(std::max(n, 0)));
  for (std::uint64_t p = offset; p < end; ++p) {
    const std::uint8_t b = data[p];
    if (b == Terminator) break;
    const ShownByte& byte = shownBytes[b];
    if (length - at < byte.length) return false;
    if (byte.length == 1) {
      if (shown[at++] != byte.single) return false;
      continue;
    }
    if (std::string_view(shown + at, byte.length) != CharTable[b]) return false;
    at += byte.length;
  }
  return at == length;
}

// Whether the tables at offsets pass the check opening makes, from its definition: every name
// slot holds a 0xFF within its 13 bytes, every description pointer has 0x08 in its high byte
// and leads below the end of the file, and each of the 48 contest-effect descriptions meets
// its 0xFF in the file within kMaxDescriptionRoom characters.
HARNESS bool ReferenceCheck(const Image& image, const TableOffsets& offsets) {
  for (int i = 0; i < kMoveCount; ++i) {
    bool ended = false;
    for (int k = 0; k < kNameSlotSize; ++k) {
      ended = ended || image.Get(offsets.NamesOffset + 13ull * i + k) == 0xFF;
    }
    if (!ended) return false;
    const std::uint64_t pointer = offsets.DescPointersOffset + 4ull * i;
    if (image.Get(pointer + 3) != 0x08) return false;
    std::uint64_t target = 0;
    for (int k = 0; k < 3; ++k) target |= std::uint64_t(image.Get(pointer + k) & 0xFF) << (8 * k);
    if (target >= image.Size()) return false;
  }
  if (!offsets.HasContestTables()) return true;
  std::uint64_t at = offsets.ContestDescsOffset;
  for (int e = 0; e < kContestEffectCount; ++e) {
    if (at >= image.Size()) return false;
    const std::size_t walk =
        std::min<std::size_t>(image.Size() - at, std::size_t{kMaxDescriptionRoom} + 1);
    const auto* terminator =
        static_cast<const std::uint8_t*>(std::memchr(image.Data() + at, 0xFF, walk));
    if (terminator == nullptr) return false;
    at = static_cast<std::uint64_t>(terminator - image.Data()) + 1;
  }
  return true;
}

HARNESS void CheckLoadedFrom(const Image& image, const GameImage& rom) {
  const TableOffsets& offsets = rom.Offsets;
  Check(rom.TablesChecked == ReferenceCheck(image, offsets), "table check", rom.TablesChecked);
  for (int i = 0; i < kMoveCount; ++i) {
    const MoveClass& move = rom.Moves[static_cast<std::size_t>(i)];
    Check(ReadsAs(image, offsets.NamesOffset + 13ull * i, kNameLength, move.name), "name", i);
    const std::uint64_t battle = offsets.DataOffset + 12ull * i;
    const std::uint8_t fields[] = {move.effect,       move.power,
                                   move.type,         move.accuracy,
                                   move.pp,           move.effectAccuracy,
                                   move.target,       static_cast<std::uint8_t>(move.priority),
                                   move.flags.Value()};
    for (int k = 0; k < 9; ++k) {
      Check(fields[k] == (image.Get(battle + static_cast<std::uint64_t>(k)) & 0xFF), "battle", i,
            k);
    }
    std::uint32_t pointer = 0;
    for (int k = 0; k < 3; ++k) {
      pointer |=
          static_cast<std::uint32_t>(image.Get(offsets.DescPointersOffset + 4ull * i + k) & 0xFF)
          << (8 * k);
    }
    Check(move.descOffset == static_cast<std::int32_t>(pointer), "pointer", i, move.descOffset);
    Check(move.room >= -1, "room below -1", i, move.room);
    // The span the description may be written back into never reaches past the file.
    Check(move.room < 0 || pointer + static_cast<std::int64_t>(move.room) + 1 <
                               static_cast<std::int64_t>(image.Size()),
          "room past the end", i, move.room);
    // A span longer than the walk is longer than any room a description is given.
    const int room =
        std::min(ReferenceRoom(image, pointer).value_or(kMaxDescriptionRoom), kMaxDescriptionRoom);
    Check(move.room == room, "room", move.room, room);
    Check(ReadsAs(image, pointer, room, move.description), "description", i);
    if (offsets.HasContestTables()) {
      const std::uint64_t contest = offsets.ContestDataOffset + 8ull * i;
      Check(move.contestEffect == (image.Get(contest) & 0xFF), "contest effect", i);
      Check(move.contestType == (image.Get(contest + 1) & 0xFF), "contest type", i);
    }
  }
  if (!offsets.HasContestTables()) return;
  for (int e = 0; e < kContestEffectCount; ++e) {
    const ContestClass& effect = rom.ContestEffects[static_cast<std::size_t>(e)];
    const std::uint64_t record = offsets.ContestEffectsOffset + 4ull * e;
    Check(effect.appeal == static_cast<std::uint8_t>(image.Get(record + 1) / 10), "appeal", e);
    Check(effect.jam == static_cast<std::uint8_t>(image.Get(record + 2) / 10), "jam", e);
  }
}

}  // namespace

const SupportedGame* LendImage(const std::uint8_t* data, std::size_t size, MemoryFiles& files) {
  Input in(data, size);
  const std::uint8_t first = in.Byte();
  const std::size_t row = first % SupportedGames.size();
  // A header from the input: most such images are not supported and must load nothing.
  std::uint8_t header[5] = {};
  if (first >= 240) {
    for (std::uint8_t& b : header) b = in.Byte();
  }
  ImageBuilder image = BuildImage(in, row);
  if (first >= 240) {
    image.Put(kCodeOffset, header, 4);
    image.Put(kVersionOffset, header + 4, 1);
  }
  image.Lend(files, kPath);
  const Image built(files, kPath);
  std::string code;
  for (int k = 0; k < kCodeLength; ++k) {
    code.push_back(static_cast<char>(built.Get(kCodeOffset + static_cast<unsigned>(k)) & 0xFF));
  }
  return FindSupportedGame(code, static_cast<std::uint8_t>(built.Get(kVersionOffset) & 0xFF));
}

void ReturnImage(MemoryFiles& files) {
  ImageBuilder::Return(files, kPath);
}

void CheckLoaded(const MemoryFiles& files, const GameImage& rom) {
  CheckLoadedFrom(Image(files, kPath), rom);
}

}  // namespace brastel::fuzz
