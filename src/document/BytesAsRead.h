#pragma once
// The bytes the document read from the file where a write may go: the header, the game's
// tables and every description span. A write goes ahead only over bytes that still hold what
// was read, so a file rewritten in place behind Brastel's back (even with its size and time
// put back) is noticed before a byte of it is overwritten.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "image/OwnedBytes.h"
#include "image/RomStreams.h"

namespace brastel {

class BytesAsRead {
 public:
  void Clear() { blocks_.clear(); }
  // Reads the ranges from in, each byte once however the ranges overlap; a range is kept
  // only as far as the file holds it.
  void Take(RomInStream& in, std::vector<ByteRange> ranges);
  // Copies the count bytes from offset into out; false when any of them was never read.
  bool Copy(std::uint32_t offset, std::size_t count, std::uint8_t* out) const;

 private:
  struct Block {
    // Not value-initialised: every byte is read from the file before it is kept.
    std::unique_ptr<std::uint8_t[]> bytes;
    std::size_t size = 0;
  };
  // Disjoint blocks: first offset -> bytes.
  std::map<std::uint32_t, Block> blocks_;
};

}  // namespace brastel
