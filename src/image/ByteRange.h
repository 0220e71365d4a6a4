#pragma once
// A stretch of an image's bytes, counted from the first byte of the file.

#include <cstdint>

namespace brastel {

// The offsets [begin, end).
struct ByteRange {
  std::uint32_t begin = 0;
  std::uint32_t end = 0;

  bool Holds(std::uint32_t offset) const { return begin <= offset && offset < end; }
  // Every offset of other lies in this range; an empty other lies anywhere.
  bool Contains(const ByteRange& other) const {
    return other.begin >= other.end || (begin <= other.begin && other.end <= end);
  }
  friend bool operator==(const ByteRange&, const ByteRange&) = default;
};

}  // namespace brastel
