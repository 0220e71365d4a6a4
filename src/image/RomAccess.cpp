#include "image/RomAccess.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "image/ImageLayout.h"
#include "text/TokenString.h"

namespace brastel {

namespace {

// A read at a new place takes a small block, as a description there is a few dozen bytes;
// a scan that runs on past it reads blocks twice as large each time, up to the largest, so
// that a run of megabytes takes a few hundred reads and the descriptions of a game, which
// lie together, a handful. Descriptions scattered over a hostile file then cost a small read
// each rather than a large one.
constexpr std::uint32_t kSmallBlock = 1u << 12;
constexpr std::uint32_t kLargeBlock = 1u << 16;

// Runs shorter than this are scanned again whenever a description meets them: at most a few
// hundred bytes per description, against a map operation per description for keeping them.
constexpr std::uint32_t kRememberedRun = 256;

using RunMap = std::map<std::uint32_t, std::uint32_t>;

// The known run that holds position p, or runs.end().
RunMap::const_iterator RunHolding(const RunMap& runs, std::uint32_t p) {
  auto it = runs.upper_bound(p);
  if (it == runs.begin()) return runs.end();
  --it;
  return it->second > p ? it : runs.end();
}

// Index of the first byte of data[0, count) that is 0xFF (wantFf false) or is not (wantFf
// true); count when there is none.
std::size_t FirstOtherKind(const std::uint8_t* data, std::size_t count, bool wantFf) {
  if (wantFf) return LeadingFfCount(data, count);
  const void* hit = std::memchr(data, 0xFF, count);
  return hit ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(hit) - data) : count;
}

// The first position in [from, stop) whose byte is of the other kind than wantFf (0xFF or
// not), or stop. Runs already known are jumped over, and a long run found is remembered,
// so its bytes are never scanned twice within one opening. A known run may end where an
// earlier scan stopped rather than where the bytes change, so the scan goes on after it.
std::uint32_t ScanRun(RomInStream& in, RoomScanCache& cache, RunMap& known, std::uint32_t from,
                      std::uint32_t stop, bool wantFf) {
  std::uint32_t p = from;
  while (p < stop) {
    if (const auto holding = RunHolding(known, p); holding != known.end()) {
      p = std::min(holding->second, stop);
      continue;
    }
    const auto next = known.upper_bound(p);
    const std::uint32_t limit = next == known.end() ? stop : std::min(next->first, stop);
    const std::uint8_t* data = nullptr;
    const std::size_t available = cache.Bytes(in, p, data);
    // The file ended early (it shrank since its size was taken): the span ends there.
    if (available == 0) break;
    const std::size_t count = std::min<std::size_t>(available, limit - p);
    const std::size_t index = FirstOtherKind(data, count, wantFf);
    p += static_cast<std::uint32_t>(index);
    if (index < count) break;
  }
  // Short runs cost less to scan again than to keep: only the long ones, which many
  // descriptions of a hostile file can point into, are worth remembering.
  if (p - from >= kRememberedRun) {
    known.erase(known.lower_bound(from), known.lower_bound(p));
    known.emplace(from, p);
  }
  return p;
}

}  // namespace

std::size_t LeadingFfCount(const std::uint8_t* data, std::size_t count) {
  // Whole chunks at a time through memcmp, which the C library does word by word.
  static const std::array<std::uint8_t, 256> kAllFf = [] {
    std::array<std::uint8_t, 256> bytes{};
    bytes.fill(0xFF);
    return bytes;
  }();
  std::size_t i = 0;
  while (i + kAllFf.size() <= count && std::memcmp(data + i, kAllFf.data(), kAllFf.size()) == 0) {
    i += kAllFf.size();
  }
  while (i < count && data[i] == 0xFF) ++i;
  return i;
}

std::int64_t RoomScanCache::FileSize(const RomInStream& in) {
  if (fileSize_ < 0) fileSize_ = in.FileSize();
  return fileSize_;
}

std::size_t RoomScanCache::Bytes(RomInStream& in, std::uint32_t offset, const std::uint8_t*& data) {
  if (blockLength_ == 0 || offset < blockStart_ || offset - blockStart_ >= blockLength_) {
    if (!block_) block_ = std::make_unique_for_overwrite<std::uint8_t[]>(kLargeBlock);
    const bool runsOn =
        blockLength_ > 0 && blockLength_ == readSize_ && offset == blockStart_ + blockLength_;
    readSize_ = runsOn ? std::min(readSize_ * 2, kLargeBlock) : kSmallBlock;
    blockStart_ = offset - offset % kSmallBlock;
    blockLength_ = in.ReadAt(blockStart_, block_.get(), readSize_);
    if (offset - blockStart_ >= blockLength_) return 0;
  }
  data = block_.get() + (offset - blockStart_);
  return blockLength_ - (offset - blockStart_);
}

int MeasureRoom(RomInStream& in, std::uint32_t offset, RoomScanCache* cache, int most) {
  RoomScanCache local;
  RoomScanCache& known = cache ? *cache : local;
  const std::int64_t size = known.FileSize(in);
  if (offset >= size || offset > kMaxOffset) return -1;
  // The span may run to 0xFFFFFF, but never past the last byte of the file, so that a
  // description written back into it cannot grow the image.
  const std::uint32_t last =
      static_cast<std::uint32_t>(std::min<std::int64_t>(kMaxOffset, size - 1));
  // No byte past the first most + 1 characters of the span can change the answer.
  const auto stop = static_cast<std::uint32_t>(
      std::min<std::int64_t>(std::int64_t{last} + 1, std::int64_t{offset} + std::max(most, 0) + 2));

  const std::uint32_t terminator = ScanRun(in, known, known.textRuns, offset, stop, false);
  if (terminator > last) return std::min(static_cast<int>(last - offset) - 1, most);
  if (terminator == stop) return most;
  const std::uint32_t afterRun = ScanRun(in, known, known.runs, terminator, stop, true);
  return std::min(static_cast<int>(std::min(afterRun, last) - offset) - 1, most);
}

std::uint8_t ByteOf(std::int64_t value, int n) {
  if (n <= 0) return static_cast<std::uint8_t>(value & 0xFF);
  if (n >= 8) return value < 0 ? 0xFF : 0x00;
  return static_cast<std::uint8_t>((value >> (8 * n)) & 0xFF);
}

std::string ReadGameString(RomInStream& in, std::uint32_t offset, int n) {
  in.Seek(offset);
  std::string text;
  for (int count = 0; count < n; ++count) {
    // The end of the file reads as -1, whose low byte is the terminator.
    const auto b = static_cast<std::uint8_t>(in.Get() & 0xFF);
    if (b == Terminator) break;
    text += DecodeChar(b);
  }
  return text;
}

std::string ReadGameString(RomInStream& in, std::uint32_t offset, int n, RoomScanCache& cache) {
  std::string text;
  std::size_t left = n > 0 ? static_cast<std::size_t>(n) : 0;
  while (left > 0) {
    const std::uint8_t* data = nullptr;
    const std::size_t available = cache.Bytes(in, offset, data);
    if (available == 0) break;
    const std::size_t count = std::min(available, left);
    const void* terminator = std::memchr(data, Terminator, count);
    if (terminator != nullptr) {
      AppendDecoded(text, data,
                    static_cast<std::size_t>(static_cast<const std::uint8_t*>(terminator) - data));
      break;
    }
    AppendDecoded(text, data, count);
    left -= count;
    offset += static_cast<std::uint32_t>(count);
  }
  return text;
}

void WriteGameString(RomOutStream& out, std::string_view s, int n) {
  for (const std::uint8_t b : EncodeGameString(s, n)) out.Put(b);
}

}  // namespace brastel
