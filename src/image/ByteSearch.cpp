/*
 * Searches a file block by block for several byte runs in one pass, and stops once every key that
 * is not empty has been found.
 */
#include "image/ByteSearch.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace brastel {

std::vector<std::optional<std::uint32_t>> FindEachKey(
    RomInStream& in, std::span<const std::span<const std::uint8_t>> keys) {
  using Searcher = std::boyer_moore_horspool_searcher<std::span<const std::uint8_t>::iterator>;
  std::vector<std::optional<std::uint32_t>> found(keys.size());
  std::vector<Searcher> searchers;
  std::size_t longest = 0;
  std::size_t left = 0;
  for (const std::span<const std::uint8_t> key : keys) {
    // Empty keys get a searcher too, so that searchers[k] belongs to keys[k], but are not counted
    // in left, which they would keep from reaching 0.
    searchers.emplace_back(key.begin(), key.end());
    longest = std::max(longest, key.size());
    if (!key.empty()) ++left;
  }
  const std::int64_t size =
      std::min<std::int64_t>(in.FileSize(), std::numeric_limits<std::uint32_t>::max());
  // Blocks that overlap by the longest key less a byte, so that a match across two blocks is
  // whole in the second.
  constexpr std::size_t kBlock = 1 << 20;
  // With a longest key of 4 bytes, blocks of 1048579 bytes start 1048576 apart.
  std::vector<std::uint8_t> block(kBlock + (longest > 0 ? longest - 1 : 0));
  for (std::int64_t start = 0; start < size && left > 0; start += kBlock) {
    const std::size_t read =
        in.ReadAt(static_cast<std::uint32_t>(start), block.data(), block.size());
    const auto end = block.begin() + static_cast<std::ptrdiff_t>(read);
    for (std::size_t k = 0; k < keys.size(); ++k) {
      // Blocks come in rising order, so a key's first hit is its lowest offset and must not be
      // searched for again.
      if (found[k] || keys[k].empty() || read < keys[k].size()) continue;
      const auto at = std::search(block.begin(), end, searchers[k]);
      if (at == end) continue;
      found[k] = static_cast<std::uint32_t>(start + (at - block.begin()));
      --left;
    }
    if (read < block.size()) break;
  }
  return found;
}

}  // namespace brastel
