#pragma once
// Positioned operations on the streams: description room, pointers, game strings.

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "image/RomStreams.h"

namespace brastel {

inline constexpr std::uint32_t kMaxOffset = 0xFFFFFF;

// What one opening has already read of the file: the long runs of 0xFF bytes and of text
// already scanned, so that many descriptions pointing into one long run do not scan it again
// each time, and the last block read, so that neighbouring descriptions cost one read between
// them. Valid for one file as it stands: build a fresh one for each opening (or each batch
// of reads with no write in between).
class RoomScanCache {
 public:
  // Known long runs of 0xFF: start -> one past the end.
  std::map<std::uint32_t, std::uint32_t> runs;
  // Known long runs without any 0xFF, so that text before a terminator is not scanned again.
  std::map<std::uint32_t, std::uint32_t> textRuns;

  // The file's size, taken once.
  std::int64_t FileSize(const RomInStream& in);
  // Points data at the bytes from offset to the end of the block that holds it, reading that
  // block if it is not the one held; returns how many there are (0 at the end of the file).
  std::size_t Bytes(RomInStream& in, std::uint32_t offset, const std::uint8_t*& data);

 private:
  std::int64_t fileSize_ = -1;
  std::uint32_t blockStart_ = 0;
  // The block held: its first blockLength_ bytes. Not cleared before each read.
  std::unique_ptr<std::uint8_t[]> block_;
  std::size_t blockLength_ = 0;
  // How many bytes the last read asked for.
  std::uint32_t readSize_ = 0;
};

// How many game characters a description at offset may hold: its text, its terminator and
// the 0xFF bytes that follow, less one for the terminator. The span ends at the first
// non-0xFF byte after the first 0xFF, at 0xFFFFFF or at the last byte of the file; an offset
// at or past the end of the file has room -1. A room larger than most is given as most, and
// found without reading the rest of the span.
int MeasureRoom(RomInStream& in, std::uint32_t offset, RoomScanCache* cache = nullptr,
                int most = std::numeric_limits<int>::max());

// How many of the first count bytes of data are 0xFF before the first that is not.
std::size_t LeadingFfCount(const std::uint8_t* data, std::size_t count);

// Byte n of value, n = 0 the least significant.
std::uint8_t ByteOf(std::int64_t value, int n);

// At most n game characters from offset, up to the first 0xFF (or the end of the file).
std::string ReadGameString(RomInStream& in, std::uint32_t offset, int n);
// The same, through the blocks the cache holds: for reading many strings in one go. RomIn's
// own position is left alone.
std::string ReadGameString(RomInStream& in, std::uint32_t offset, int n, RoomScanCache& cache);
// Writes s at the current position of out as a field of n bytes and a closing 0xFF.
void WriteGameString(RomOutStream& out, std::string_view s, int n);

}  // namespace brastel
