/*
 * Counts the bytes a plan really changes and turns a plan into its undo; both need before and
 * after to be equally long.
 */
#include "document/WritePlan.h"

#include <algorithm>

namespace brastel {

std::int64_t ChangedByteCount(const WritePlan& plan) {
  std::int64_t changed = 0;
  for (const PlannedWrite& write : plan) {
    for (std::size_t k = 0; k < write.after.size(); ++k) {
      if (write.after[k] != write.before[k]) ++changed;
    }
  }
  return changed;
}

WritePlan Reversed(const WritePlan& plan) {
  WritePlan reversed = plan;
  // Offsets, parts and the order of the writes stay as they were.
  for (PlannedWrite& write : reversed) std::swap(write.before, write.after);
  return reversed;
}

}  // namespace brastel
