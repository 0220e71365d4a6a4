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

// A window of `window` bytes holds exactly one multiple of `window`, so a run long enough for
// a place always holds one of those offsets: only they are looked at until one is 0xFF, and
// then the run around it is measured whole. A run that crosses from one block into the next
// is carried over as an open run.
class Scan {
 public:
  Scan(RomInStream& in, std::uint64_t length, std::uint64_t stop)
      : in_(in),
        length_(length),
        stop_(stop),
        window_(length + 2 * kFreeSpaceMargin),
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
    return in_.ReadAt(static_cast<std::uint32_t>(base), block_.data(), wanted);
  }

  // The lowest place at or above `lowest` inside the run [runStart, runEnd), if there is one.
  std::optional<std::uint32_t> Fit(std::uint64_t runStart, std::uint64_t runEnd,
                                   std::uint64_t lowest) const {
    const std::uint64_t p =
        RoundUp(std::max(lowest, runStart + kFreeSpaceMargin), kFreeSpaceAlignment);
    if (p + length_ + kFreeSpaceMargin > runEnd) return std::nullopt;
    return static_cast<std::uint32_t>(p);
  }

  RomInStream& in_;
  std::uint64_t length_;
  std::uint64_t stop_;
  std::uint64_t window_;
  std::vector<std::uint8_t> block_;
};

}  // namespace

std::optional<std::uint32_t> FindFreeSpace(RomInStream& in, const FreeSpaceQuery& query) {
  const std::int64_t size = in.FileSize();
  const std::uint64_t stop =
      std::min(kOffsetLimit, static_cast<std::uint64_t>(std::max<std::int64_t>(0, size)));
  Scan scan(in, query.length, stop);
  std::uint64_t lowest = query.lowest;
  // The margin before a place may lie below `lowest`.
  std::uint64_t start = lowest > kFreeSpaceMargin ? lowest - kFreeSpaceMargin : 0;
  if (query.after) {
    const std::uint64_t end = scan.EndOfRun(*query.after);
    start = std::max(start, end);
    lowest = std::max(lowest, end);
  }
  if (lowest + query.length + kFreeSpaceMargin > stop) return std::nullopt;
  return scan.Find(start, lowest);
}

}  // namespace brastel
