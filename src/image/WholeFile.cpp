/*
 * Reads a source with one call from offset 0 and returns either all its bytes or nothing.
 */
#include "image/WholeFile.h"

namespace brastel {

std::optional<std::vector<std::uint8_t>> ReadWholeFile(ByteSource& file) {
  const std::int64_t size = file.Size();
  if (size < 0) return std::nullopt;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (file.ReadAt(0, bytes.data(), bytes.size()) != bytes.size()) return std::nullopt;
  return bytes;
}

}  // namespace brastel
