#pragma once
// The journal a write leaves beside the image while it runs, so that a write cut off part-way
// (the program killed, the power lost) can be put back when the image is opened next. It is on
// the disk before the first byte of the image changes and removed only once every byte of the
// image is, as SQLite's rollback journal is. Its layout, all numbers least significant byte
// first:
//   0     16 bytes  "BRASTEL JOURNAL\n"
//   16     4        format, 1
//   20     8        the image's size
//   28  0xC0        the image's header as read
//   220    4        how many ranges
//   then per range  offset (4), length n (4), the n bytes the image held, the n bytes written
//   last   8        FNV-1a (64 bits) of every byte before it
// A journal whose checksum fails was cut off while it was written: no byte of the image had
// changed yet.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "document/WritePlan.h"

namespace brastel {

struct JournalRange {
  std::uint32_t offset = 0;
  std::vector<std::uint8_t> before;
  std::vector<std::uint8_t> after;  // as long as before
};

struct Journal {
  std::int64_t imageSize = 0;
  std::vector<std::uint8_t> header;  // the image's first kHeaderRange.end bytes
  std::vector<JournalRange> ranges;
};

// The journal's name: beside the image, named after it.
std::string JournalPath(const std::string& imagePath);

// The journal of a plan whose every range has its `before`.
Journal JournalOf(const WritePlan& plan, std::int64_t imageSize, std::vector<std::uint8_t> header);

std::vector<std::uint8_t> EncodeJournal(const Journal& journal);
// nullopt when the bytes are not a whole journal: cut short, a checksum that fails, a range
// that does not add up.
std::optional<Journal> DecodeJournal(const std::vector<std::uint8_t>& bytes);

}  // namespace brastel
