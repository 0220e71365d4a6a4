/*
 * Copies a table within the image and redirects code words to the copy. The original bytes stay,
 * so words left alone still reach the old table.
 */
#include "testing/MovedTables.h"

#include <algorithm>
#include <stdexcept>

namespace brastel {

void PointWordAt(std::vector<std::uint8_t>& image, std::uint32_t at, std::uint32_t offset) {
  const std::uint32_t word = 0x08000000 + offset;
  // Stored low byte first: offset 0x123456 becomes 56 34 12 08. A word past the end throws.
  for (int b = 0; b < 4; ++b) image.at(at + b) = static_cast<std::uint8_t>(word >> (8 * b));
}

void MoveTableTo(std::vector<std::uint8_t>& image, const SupportedGame& game, GameTable table,
                 std::uint32_t to, int words) {
  const CodePointerMap* map = CodePointersOf(game);
  if (map == nullptr) throw std::invalid_argument("no map of this row's code");
  const std::uint32_t from = table == GameTable::ContestDescriptions
                                 ? map->ContestDescPointersOffset
                                 : PointedOffset(table, game.offsets);
  const std::uint32_t size = TableOffsetAt(table, 0) + RecordsSize(table);
  // Summed in 64 bits so that a large `to` cannot wrap past the check. `to` must not lie inside
  // the source range.
  if (std::uint64_t{to} + size > image.size()) throw std::out_of_range("no room for the copy");
  std::copy_n(image.begin() + from, size, image.begin() + to);
  const PointerWords& held = map->words[static_cast<std::size_t>(table)];
  for (int k = 0; k < std::min(words, held.count); ++k) {
    PointWordAt(image, held.at[static_cast<std::size_t>(k)], to);
  }
}

}  // namespace brastel
