#pragma once
// Putting back what a write replaced, the same way whether the write failed part-way or was
// cut off and its journal found at the next opening.

#include "image/ByteSource.h"

namespace brastel {

// Writes each range's `before` at its `offset` (ranges of a write plan, or of a journal), then
// syncs and closes the file; true when every byte reached the disk. A range that fails does
// not stop the next: whatever can be put back is.
template <typename Ranges>
bool PutBackOldBytes(ByteSource& file, const Ranges& ranges) {
  bool ok = true;
  for (const auto& range : ranges) {
    ok = file.WriteAt(range.offset, range.before.data(), range.before.size()) && ok;
  }
  ok = file.Sync() && ok;
  return file.Close() && ok;
}

}  // namespace brastel
