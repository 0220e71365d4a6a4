/*
 * Holds parts of an image as non-empty blocks that never overlap, keyed by their offset in the
 * file. Gaps finds the stretches no block covers, and both writers add blocks only there, which
 * keeps the blocks apart. Take leaves bytes already held as they are, while Put overwrites them.
 * Copy answers from the blocks alone and never reads the stream.
 */
#include "document/BytesAsRead.h"

#include <algorithm>
#include <cstring>

namespace brastel {

// With blocks 10 to 20 and 30 to 40, asking for 15 to 35 steps back to the first block and yields
// just 20 to 30.
std::vector<ByteRange> BytesAsRead::Gaps(std::uint32_t begin, std::uint32_t end) const {
  std::vector<ByteRange> gaps;
  auto it = blocks_.upper_bound(begin);
  if (it != blocks_.begin()) {
    const auto before = std::prev(it);
    if (before->second.End(before->first) > begin) it = before;
  }
  std::uint32_t p = begin;
  for (; p < end && it != blocks_.end() && it->first < end; ++it) {
    if (it->first > p) gaps.push_back({p, it->first});
    p = std::max(p, it->second.End(it->first));
  }
  if (p < end) gaps.push_back({p, end});
  return gaps;
}

void BytesAsRead::Take(RomInStream& in, std::vector<ByteRange> ranges) {
  std::sort(ranges.begin(), ranges.end(),
            [](const ByteRange& a, const ByteRange& b) { return a.begin < b.begin; });
  // A negative size counts as zero, so nothing is read.
  const auto size = static_cast<std::uint64_t>(std::max<std::int64_t>(in.FileSize(), 0));
  std::size_t k = 0;
  while (k < ranges.size()) {
    // Overlapping and touching ranges are read as one.
    const std::uint32_t begin = ranges[k].begin;
    std::uint32_t end = ranges[k].end;
    for (++k; k < ranges.size() && ranges[k].begin <= end; ++k) end = std::max(end, ranges[k].end);
    end = static_cast<std::uint32_t>(std::min<std::uint64_t>(end, size));
    if (end <= begin) continue;
    for (const ByteRange& gap : Gaps(begin, end)) {
      Block block;
      block.bytes = std::make_unique_for_overwrite<std::uint8_t[]>(gap.end - gap.begin);
      // After a short read the block covers only the bytes that came; the rest stays a gap.
      block.size = in.ReadAt(gap.begin, block.bytes.get(), gap.end - gap.begin);
      if (block.size > 0) blocks_.emplace(gap.begin, std::move(block));
    }
  }
}

void BytesAsRead::Put(std::uint32_t offset, const std::uint8_t* bytes, std::size_t count) {
  // The sum must fit in 32 bits, as block offsets do.
  const auto end = static_cast<std::uint32_t>(offset + count);
  // A block that starts before offset and reaches into the new bytes.
  if (auto it = blocks_.lower_bound(offset); it != blocks_.begin()) {
    --it;
    if (it->second.End(it->first) > offset) {
      const std::uint32_t from = offset - it->first;
      // The new bytes may end inside this block: 3 bytes put at 14 into block 10 to 20 change 14
      // to 16 only.
      std::memcpy(it->second.bytes.get() + from, bytes,
                  std::min<std::size_t>(it->second.size - from, count));
    }
  }
  for (auto it = blocks_.lower_bound(offset); it != blocks_.end() && it->first < end; ++it) {
    // The last block may run past the new bytes; its tail is kept.
    const std::size_t n = std::min<std::size_t>(it->second.size, end - it->first);
    std::memcpy(it->second.bytes.get(), bytes + (it->first - offset), n);
  }
  for (const ByteRange& gap : Gaps(offset, end)) {
    Block block;
    block.size = gap.end - gap.begin;
    block.bytes = std::make_unique_for_overwrite<std::uint8_t[]>(block.size);
    std::memcpy(block.bytes.get(), bytes + (gap.begin - offset), block.size);
    blocks_.emplace(gap.begin, std::move(block));
  }
}

// On false, out may already be partly filled.
bool BytesAsRead::Copy(std::uint32_t offset, std::size_t count, std::uint8_t* out) const {
  if (count == 0) return true;
  auto it = blocks_.upper_bound(offset);
  if (it == blocks_.begin()) return false;
  --it;
  // The bytes may run on through blocks that follow one another without a gap.
  std::uint64_t at = offset;
  const std::uint64_t end = std::uint64_t{offset} + count;
  while (at < end) {
    // Copying 4 bytes from 2 out of blocks 0 to 4 and 4 to 8 takes two from each; were the second
    // to start at 5, this would fail at 4.
    if (it == blocks_.end() || it->first > at || it->second.End(it->first) <= at) return false;
    const std::uint64_t from = at - it->first;
    const std::uint64_t n = std::min<std::uint64_t>(it->second.size - from, end - at);
    std::memcpy(out + (at - offset), it->second.bytes.get() + from, n);
    at += n;
    ++it;
  }
  return true;
}

}  // namespace brastel
