/*
 * Judges a table by its shape alone, one slot after another, and gives up at the first slot that
 * breaks the pattern. A span shorter than the full table fails before any of its bytes is read.
 */
#include "image/TableCheck.h"

#include <cstring>

#include "image/ImageLayout.h"
#include "image/MoveRecords.h"
#include "text/TokenString.h"

namespace brastel {

bool NameSlotsEnded(std::span<const std::uint8_t> table) {
  const std::size_t size = std::size_t{kMoveCount} * kNameSlotSize;
  if (table.size() < size) return false;
  for (std::size_t k = 0; k < size; k += kNameSlotSize) {
    if (std::memchr(table.data() + k, Terminator, kNameSlotSize) == nullptr) return false;
  }
  return true;
}

bool PointersIntoFile(std::span<const std::uint8_t> table, std::int64_t fileSize) {
  const std::size_t size = std::size_t{kMoveCount} * kPointerSize;
  if (table.size() < size) return false;
  for (std::size_t k = 0; k < size; k += kPointerSize) {
    // The offset is gathered lowest byte first: 24 C5 61 08 gives 0x61C524, and the 08 is left for
    // the test below.
    std::uint32_t offset = 0;
    for (int b = 0; b < kPointerOffsetBytes; ++b) {
      offset |= std::uint32_t{table[k + static_cast<std::size_t>(b)]} << (8 * b);
    }
    if (table[k + kPointerOffsetBytes] != kImagePointerByte || offset >= fileSize) return false;
  }
  return true;
}

}  // namespace brastel
