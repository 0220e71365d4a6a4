/*
 * Turns a write plan into a journal, the journal into bytes, and those bytes back into a journal.
 * EncodeJournal appends a checksum of all it wrote; DecodeJournal checks that first, then reads
 * the fields in the same order through Reader. The order and widths of the fields must therefore
 * change in both, together with kFormat. Decoding is all or nothing: any mismatch gives nullopt,
 * never part of a journal.
 */
#include "document/RollbackJournal.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "image/OwnedBytes.h"

namespace brastel {

namespace {

constexpr std::string_view kMagic = "BRASTEL JOURNAL\n";
constexpr std::uint32_t kFormat = 1;
constexpr std::size_t kChecksumSize = 8;

// Each byte is XORed in before the multiplication, the order that makes this FNV-1a and not FNV-1.
// The product wraps modulo 2^64, as the hash expects.
std::uint64_t Fnv1a(const std::uint8_t* data, std::size_t size) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (std::size_t k = 0; k < size; ++k) {
    hash ^= data[k];
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

// Lowest byte first: 0x1234 in 4 bytes becomes 34 12 00 00. Bits above the given width are
// dropped.
void PutNumber(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes) {
  for (int k = 0; k < bytes; ++k) out.push_back(static_cast<std::uint8_t>(value >> (8 * k)));
}

// Reads the journal's fields in order; any read past the end fails the whole reading.
class Reader {
 public:
  // Keeps a reference, so bytes must outlive the reader. end is where the checksum begins, which
  // keeps it from being read as a field.
  Reader(const std::vector<std::uint8_t>& bytes, std::size_t end) : bytes_(bytes), end_(end) {}

  std::optional<std::uint64_t> Number(int size) {
    // pos_ never passes end_, so the difference cannot wrap, whereas pos_ plus a huge count could.
    if (end_ - pos_ < static_cast<std::size_t>(size)) return std::nullopt;
    std::uint64_t value = 0;
    for (int k = 0; k < size; ++k) value |= std::uint64_t{bytes_[pos_ + k]} << (8 * k);
    pos_ += static_cast<std::size_t>(size);
    return value;
  }
  bool Bytes(std::size_t count, std::vector<std::uint8_t>& out) {
    if (end_ - pos_ < count) return false;
    out.assign(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_),
               bytes_.begin() + static_cast<std::ptrdiff_t>(pos_ + count));
    pos_ += count;
    return true;
  }
  bool AtEnd() const { return pos_ == end_; }

 private:
  const std::vector<std::uint8_t>& bytes_;
  std::size_t end_;
  std::size_t pos_ = 0;
};

}  // namespace

std::string JournalPath(const std::string& imagePath) {
  return imagePath + ".brastel-journal";
}

Journal JournalOf(const WritePlan& plan, std::int64_t imageSize, std::vector<std::uint8_t> header) {
  Journal journal;
  journal.imageSize = imageSize;
  journal.header = std::move(header);
  for (const PlannedWrite& write : plan) {
    journal.ranges.push_back({write.offset, write.before, write.after});
  }
  return journal;
}

std::vector<std::uint8_t> EncodeJournal(const Journal& journal) {
  std::vector<std::uint8_t> out(kMagic.begin(), kMagic.end());
  PutNumber(out, kFormat, 4);
  PutNumber(out, static_cast<std::uint64_t>(journal.imageSize), 8);
  // Written without a length: DecodeJournal takes exactly kHeaderRange.end bytes, and a header of
  // another size would shift every field after it.
  out.insert(out.end(), journal.header.begin(), journal.header.end());
  PutNumber(out, journal.ranges.size(), 4);
  for (const JournalRange& range : journal.ranges) {
    PutNumber(out, range.offset, 4);
    // One length serves both before and after, so the two must be equally long.
    PutNumber(out, range.before.size(), 4);
    out.insert(out.end(), range.before.begin(), range.before.end());
    out.insert(out.end(), range.after.begin(), range.after.end());
  }
  // The checksum is computed before PutNumber appends to out, so it covers everything but itself.
  PutNumber(out, Fnv1a(out.data(), out.size()), kChecksumSize);
  return out;
}

std::optional<Journal> DecodeJournal(const std::vector<std::uint8_t>& bytes) {
  // Keeps the subtraction below from wrapping on a very short file.
  if (bytes.size() < kChecksumSize) return std::nullopt;
  const std::size_t body = bytes.size() - kChecksumSize;
  std::uint64_t stored = 0;
  for (std::size_t k = 0; k < kChecksumSize; ++k) {
    stored |= std::uint64_t{bytes[body + k]} << (8 * k);
  }
  if (stored != Fnv1a(bytes.data(), body)) return std::nullopt;

  Reader in(bytes, body);
  std::vector<std::uint8_t> magic;
  // Bytes must succeed before the comparison, since only then does magic hold as many bytes as
  // kMagic. An empty optional is unequal to kFormat, so a missing format number fails here too.
  if (!in.Bytes(kMagic.size(), magic) || !std::equal(magic.begin(), magic.end(), kMagic.begin()) ||
      in.Number(4) != kFormat) {
    return std::nullopt;
  }
  Journal journal;
  const std::optional<std::uint64_t> size = in.Number(8);
  if (!size || !in.Bytes(kHeaderRange.end, journal.header)) return std::nullopt;
  journal.imageSize = static_cast<std::int64_t>(*size);
  const std::optional<std::uint64_t> count = in.Number(4);
  if (!count) return std::nullopt;
  for (std::uint64_t r = 0; r < *count; ++r) {
    JournalRange range;
    const std::optional<std::uint64_t> offset = in.Number(4);
    const std::optional<std::uint64_t> length = in.Number(4);
    // Each length is held against the bytes left before anything is copied, so a wrong one fails
    // without a large allocation.
    if (!offset || !length || !in.Bytes(*length, range.before) || !in.Bytes(*length, range.after)) {
      return std::nullopt;
    }
    range.offset = static_cast<std::uint32_t>(*offset);
    journal.ranges.push_back(std::move(range));
  }
  // Bytes left between the last range and the checksum mean that the count does not match the
  // contents.
  if (!in.AtEnd()) return std::nullopt;
  return journal;
}

}  // namespace brastel
