#include "document/BytesAsRead.h"

#include <algorithm>
#include <cstring>

namespace brastel {

void BytesAsRead::Take(RomInStream& in, std::vector<ByteRange> ranges) {
  std::sort(ranges.begin(), ranges.end(),
            [](const ByteRange& a, const ByteRange& b) { return a.begin < b.begin; });
  const auto size = static_cast<std::uint64_t>(std::max<std::int64_t>(in.FileSize(), 0));
  std::size_t k = 0;
  while (k < ranges.size()) {
    std::uint32_t begin = ranges[k].begin;
    std::uint32_t end = ranges[k].end;
    for (++k; k < ranges.size() && ranges[k].begin <= end; ++k) end = std::max(end, ranges[k].end);
    // Blocks already held are read again as one with the new ranges.
    auto it = blocks_.upper_bound(begin);
    if (it != blocks_.begin()) {
      const auto before = std::prev(it);
      if (before->first + before->second.size >= begin) it = before;
    }
    while (it != blocks_.end() && it->first <= end) {
      begin = std::min(begin, it->first);
      end = std::max(end, it->first + static_cast<std::uint32_t>(it->second.size));
      it = blocks_.erase(it);
    }
    const std::uint64_t last = std::min<std::uint64_t>(end, size);
    if (last <= begin) continue;
    Block block;
    block.bytes =
        std::make_unique_for_overwrite<std::uint8_t[]>(static_cast<std::size_t>(last - begin));
    block.size = in.ReadAt(begin, block.bytes.get(), static_cast<std::size_t>(last - begin));
    if (block.size > 0) blocks_.emplace(begin, std::move(block));
  }
}

bool BytesAsRead::Copy(std::uint32_t offset, std::size_t count, std::uint8_t* out) const {
  if (count == 0) return true;
  auto it = blocks_.upper_bound(offset);
  if (it == blocks_.begin()) return false;
  --it;
  const std::uint64_t from = offset - it->first;
  if (from + count > it->second.size) return false;
  std::memcpy(out, it->second.bytes.get() + from, count);
  return true;
}

}  // namespace brastel
