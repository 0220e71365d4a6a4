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
  // Reads from in the bytes of the ranges not held yet, each once however the ranges
  // overlap; a range is kept only as far as the file holds it. Bytes already held stay as
  // they are: what was read (or written) then is what a write is checked against.
  void Take(RomInStream& in, std::vector<ByteRange> ranges);
  // Holds count bytes at offset as the file's: the bytes a write just put there.
  void Put(std::uint32_t offset, const std::uint8_t* bytes, std::size_t count);
  // Copies the count bytes from offset into out; false when any of them was never read.
  bool Copy(std::uint32_t offset, std::size_t count, std::uint8_t* out) const;

 private:
  struct Block {
    // Not value-initialised: every byte is read from the file (or written) before it is kept.
    std::unique_ptr<std::uint8_t[]> bytes;
    std::size_t size = 0;
    std::uint32_t End(std::uint32_t begin) const {
      return begin + static_cast<std::uint32_t>(size);
    }
  };
  // The stretches of [begin, end) that no block holds, in order.
  std::vector<ByteRange> Gaps(std::uint32_t begin, std::uint32_t end) const;
  // Disjoint blocks, adjacent ones not merged: first offset -> bytes.
  std::map<std::uint32_t, Block> blocks_;
};

}  // namespace brastel
