#include "image/FreeSpace.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "image/RomAccess.h"

namespace brastel {

namespace {

constexpr std::uint64_t kBlockSize = std::uint64_t{1} << 16;
constexpr std::uint64_t kOffsetLimit = std::uint64_t{kMaxOffset} + 1;

// Index of the first byte of data[from, count) that is not 0xFF; count when there is none.
std::size_t FirstNotFf(const std::uint8_t* data, std::size_t from, std::size_t count) {
  return from + LeadingFfCount(data + from, count - from);
}

// Index of the first byte of the run of 0xFF that ends just before data[to], not going below
// from; to when data[to - 1] is not 0xFF.
std::size_t RunStartBefore(const std::uint8_t* data, std::size_t from, std::size_t to) {
  std::size_t i = to;
  while (i > from && data[i - 1] == 0xFF) --i;
  return i;
}

std::uint64_t RoundUp(std::uint64_t value, std::uint64_t step) {
  return (value + step - 1) / step * step;
}

// Where places and the runs that hold them end: the end of the file, or the first offset a
// pointer cannot hold.
std::uint64_t SearchStop(const RomInStream& in) {
  return std::min(kOffsetLimit,
                  static_cast<std::uint64_t>(std::max<std::int64_t>(0, in.FileSize())));
}

// A window of `window` bytes holds exactly one multiple of `window`, so a run long enough for
// a place always holds one of those offsets: only they are looked at until one is 0xFF, and
// then the run around it is measured whole. A run that crosses from one block into the next
// is carried over as an open run. Runs are measured from where the search starts to `stop`;
// a run shorter than minRun holds no place.
class Scan {
 public:
  Scan(RomInStream& in, const std::vector<ByteRange>& taken, std::uint64_t length,
       std::uint64_t minRun, std::uint64_t stop)
      : in_(in),
        taken_(taken),
        length_(length),
        minRun_(minRun),
        stop_(stop),
        window_(std::max(length + 2 * kFreeSpaceMargin, minRun)),
        block_(kBlockSize) {}

  // The lowest place at or above `lowest` whose bytes lie at or above `start`.
  std::optional<std::uint32_t> Find(std::uint64_t start, std::uint64_t lowest) {
    std::optional<std::uint64_t> openRun;
    for (std::uint64_t base = start - start % kBlockSize; base < stop_; base += kBlockSize) {
      const std::size_t count = Read(base);
      if (count == 0) break;
      const std::uint8_t* data = block_.data();
      // Bytes before index i are done: no run found from here on starts before it.
      std::size_t i = base < start ? static_cast<std::size_t>(start - base) : 0;
      if (openRun) {
        const std::size_t end = FirstNotFf(data, i, count);
        if (const auto place = Fit(*openRun, base + end, lowest)) return place;
        if (end == count) continue;
        openRun.reset();
        i = end + 1;
      }
      for (std::uint64_t s = RoundUp(base + i, window_); s < base + count;
           s = RoundUp(base + i, window_)) {
        const auto k = static_cast<std::size_t>(s - base);
        if (data[k] != 0xFF) {
          i = k + 1;
          continue;
        }
        const std::uint64_t runStart = base + RunStartBefore(data, i, k);
        const std::size_t end = FirstNotFf(data, k, count);
        if (const auto place = Fit(runStart, base + end, lowest)) return place;
        if (end == count) {
          openRun = runStart;
          break;
        }
        i = end + 1;
      }
      if (!openRun) {
        // A run at the end of the block that no sampled offset fell into may go on in the
        // next one.
        const std::size_t tail = RunStartBefore(data, i, count);
        if (tail < count) openRun = base + tail;
      }
    }
    return std::nullopt;
  }

  // The offset one past the run of 0xFF bytes that holds `at`; `at` when its byte is not 0xFF.
  std::uint64_t EndOfRun(std::uint64_t at) {
    std::uint64_t p = at;
    while (p < stop_) {
      const std::uint64_t base = p - p % kBlockSize;
      const std::size_t count = Read(base);
      const std::size_t end = FirstNotFf(block_.data(), static_cast<std::size_t>(p - base), count);
      if (end <= p - base) break;
      p = base + end;
      if (end < count) break;
    }
    return std::min(p, stop_);
  }

 private:
  std::size_t Read(std::uint64_t base) {
    const auto wanted = static_cast<std::size_t>(std::min(kBlockSize, stop_ - base));
    const std::size_t count = in_.ReadAt(static_cast<std::uint32_t>(base), block_.data(), wanted);
    // A taken byte that is 0xFF (a name's padding, a description's room) ends a run as any
    // other data does.
    for (const ByteRange& range : taken_) {
      const std::uint64_t from = std::max<std::uint64_t>(range.begin, base);
      const std::uint64_t to = std::min<std::uint64_t>(range.end, base + count);
      if (from < to) {
        std::memset(block_.data() + (from - base), 0, static_cast<std::size_t>(to - from));
      }
    }
    return count;
  }

  // The lowest place at or above `lowest` inside the run [runStart, runEnd), if there is one.
  std::optional<std::uint32_t> Fit(std::uint64_t runStart, std::uint64_t runEnd,
                                   std::uint64_t lowest) const {
    // A run that goes on past the block read so far is only measured longer later.
    if (runEnd - runStart < minRun_) return std::nullopt;
    const std::uint64_t p =
        RoundUp(std::max(lowest, runStart + kFreeSpaceMargin), kFreeSpaceAlignment);
    if (p + length_ + kFreeSpaceMargin > runEnd) return std::nullopt;
    return static_cast<std::uint32_t>(p);
  }

  RomInStream& in_;
  const std::vector<ByteRange>& taken_;
  std::uint64_t length_;
  std::uint64_t minRun_;
  std::uint64_t stop_;
  std::uint64_t window_;
  std::vector<std::uint8_t> block_;
};

// How many of the bytes [from, to) are 0xFF before the first that is not.
std::uint64_t FfCountFrom(RomInStream& in, std::uint64_t from, std::uint64_t to) {
  std::vector<std::uint8_t> block(static_cast<std::size_t>(std::min(kBlockSize, to - from)));
  std::uint64_t p = from;
  while (p < to) {
    const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(block.size(), to - p));
    const std::size_t count = in.ReadAt(static_cast<std::uint32_t>(p), block.data(), wanted);
    const std::size_t ff = LeadingFfCount(block.data(), count);
    p += ff;
    if (ff < wanted) break;
  }
  return p - from;
}

// How many of the bytes [from, to) are 0xFF after the last that is not.
std::uint64_t FfCountBefore(RomInStream& in, std::uint64_t from, std::uint64_t to) {
  std::vector<std::uint8_t> block(static_cast<std::size_t>(std::min(kBlockSize, to - from)));
  std::uint64_t p = to;
  while (p > from) {
    const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(block.size(), p - from));
    const std::uint64_t base = p - wanted;
    if (in.ReadAt(static_cast<std::uint32_t>(base), block.data(), wanted) < wanted) break;
    const std::size_t i = RunStartBefore(block.data(), 0, wanted);
    p = base + i;
    if (i > 0) break;
  }
  return to - p;
}

}  // namespace

bool HasFreeSpaceMap(const SupportedGame& game) {
  return !game.freeRegions.empty();
}

std::optional<std::uint32_t> FindFreeSpace(RomInStream& in, const SupportedGame& game,
                                           const FreeSpaceQuery& query) {
  const std::uint64_t stop = SearchStop(in);
  std::uint64_t lowest = query.lowest;
  // The margin before a place may lie below `lowest`.
  std::uint64_t start = lowest > kFreeSpaceMargin ? lowest - kFreeSpaceMargin : 0;
  if (query.after) {
    // Within a map, a run that goes on into the next region ends with its own: the next
    // search goes on to that region.
    std::uint64_t runStop = stop;
    for (const ByteRange& region : game.freeRegions) {
      if (region.Holds(*query.after)) runStop = std::min<std::uint64_t>(runStop, region.end);
    }
    const std::uint64_t end =
        Scan(in, query.taken, query.length, 0, runStop).EndOfRun(*query.after);
    start = std::max(start, end);
    lowest = std::max(lowest, end);
  }
  if (lowest + query.length + kFreeSpaceMargin > stop) return std::nullopt;

  if (!HasFreeSpaceMap(game)) {
    // A run that began before `start` is measured from kLongFfRun bytes before it, which is
    // as long as it needs to be to hold a place at or above `lowest`.
    Scan scan(in, query.taken, query.length, kLongFfRun, stop);
    return scan.Find(start > kLongFfRun ? start - kLongFfRun : 0, lowest);
  }
  for (const ByteRange& region : game.freeRegions) {
    const std::uint64_t regionStop = std::min<std::uint64_t>(region.end, stop);
    const std::uint64_t from = std::max<std::uint64_t>(start, region.begin);
    if (from >= regionStop) continue;
    // Runs are measured inside the region, margins included.
    Scan scan(in, query.taken, query.length, 0, regionStop);
    if (const auto place = scan.Find(from, lowest)) return place;
  }
  return std::nullopt;
}

bool LiesInFreeSpace(RomInStream& in, const SupportedGame& game, const ByteRange& range) {
  const std::uint64_t stop = SearchStop(in);
  if (range.begin >= range.end || range.end > stop) return false;
  const std::uint64_t length = range.end - range.begin;
  if (HasFreeSpaceMap(game)) {
    const bool mapped =
        std::any_of(game.freeRegions.begin(), game.freeRegions.end(),
                    [&](const ByteRange& region) { return region.Contains(range); });
    return mapped && FfCountFrom(in, range.begin, range.end) == length;
  }
  if (FfCountFrom(in, range.begin, range.end) < length) return false;
  if (length >= kLongFfRun) return true;
  const std::uint64_t wanted = kLongFfRun - length;
  const std::uint64_t before =
      FfCountBefore(in, range.begin > wanted ? range.begin - wanted : 0, range.begin);
  if (before >= wanted) return true;
  return before + FfCountFrom(in, range.end, std::min(stop, range.end + wanted - before)) >= wanted;
}

}  // namespace brastel
