/*
 * Builds a write plan range by range, then measures it against the file or turns it around.
 */
#include "document/WritePlan.h"

#include <algorithm>
#include <utility>

namespace brastel {

void Add(WritePlan& plan, WritePart part, int index, std::optional<PlacedBytes> placed) {
  if (!placed || placed->bytes.empty()) return;
  PlannedWrite write;
  write.offset = placed->offset;
  write.after = std::move(placed->bytes);
  write.part = part;
  write.index = index;
  plan.push_back(std::move(write));
}

bool InsideFile(const WritePlan& plan, std::int64_t fileSize) {
  return std::all_of(plan.begin(), plan.end(), [fileSize](const PlannedWrite& write) {
    // The sum is made in 64 bits, so an offset near the 32-bit limit cannot wrap round and pass. A
    // range ending exactly at fileSize is inside.
    return std::int64_t{write.offset} + static_cast<std::int64_t>(write.after.size()) <= fileSize;
  });
}

std::int64_t ChangedByteCount(const WritePlan& plan) {
  std::int64_t changed = 0;
  for (const PlannedWrite& write : plan) {
    for (std::size_t k = 0; k < write.after.size(); ++k) {
      // Indexes `before` by the length of `after`, so each `before` must be filled in first.
      if (write.after[k] != write.before[k]) ++changed;
    }
  }
  return changed;
}

WritePlan Reversed(const WritePlan& plan) {
  WritePlan reversed = plan;
  for (PlannedWrite& write : reversed) std::swap(write.before, write.after);
  return reversed;
}

}  // namespace brastel
