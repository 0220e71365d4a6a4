#include "image/ByteSearch.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

namespace brastel {

std::optional<std::uint32_t> FindBytes(RomInStream& in, std::span<const std::uint8_t> key) {
  if (key.empty()) return std::nullopt;
  const std::int64_t size =
      std::min<std::int64_t>(in.FileSize(), std::numeric_limits<std::uint32_t>::max());
  // Blocks that overlap by one key less a byte, so that a match across two blocks is whole in
  // the second.
  constexpr std::size_t kBlock = 1 << 20;
  const std::size_t overlap = key.size() - 1;
  std::vector<std::uint8_t> block(kBlock + overlap);
  const std::boyer_moore_horspool_searcher searcher(key.begin(), key.end());
  for (std::int64_t start = 0; start < size; start += kBlock) {
    const std::size_t read =
        in.ReadAt(static_cast<std::uint32_t>(start), block.data(), block.size());
    if (read < key.size()) break;
    const auto end = block.begin() + static_cast<std::ptrdiff_t>(read);
    const auto found = std::search(block.begin(), end, searcher);
    if (found != end) return static_cast<std::uint32_t>(start + (found - block.begin()));
    if (read < block.size()) break;
  }
  return std::nullopt;
}

}  // namespace brastel
