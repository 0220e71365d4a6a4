/*
 * Converts a move's flags and target bytes to and from bit positions and list indexes. Flag access
 * goes through Mask, whose 0 outside 0..7 makes such a position read false and change nothing.
 */
#include "image/MoveRecords.h"

namespace brastel {

bool MoveFlags::GetFlag(int position) const {
  return (value_ & Mask(position)) != 0;
}

void MoveFlags::SetFlags(bool f0, bool f1, bool f2, bool f3, bool f4, bool f5, bool f6, bool f7) {
  const bool flags[8] = {f0, f1, f2, f3, f4, f5, f6, f7};
  value_ = 0;
  for (int position = 0; position < 8; ++position) {
    if (flags[position]) value_ = static_cast<std::uint8_t>(value_ | Mask(position));
  }
}

void MoveFlags::SetFlag(int position, bool on) {
  value_ = static_cast<std::uint8_t>(on ? value_ | Mask(position) : value_ & ~Mask(position));
}

int GetTargetInt(std::uint8_t target) {
  if (target == 0) return 0;
  // The list runs 0, 1, 2, 4, ... 64: index k (k >= 1) is the single bit 1 << (k - 1).
  for (int index = 1; index <= 7; ++index) {
    if (target == (1 << (index - 1))) return index;
  }
  // Reached by 128 or by several bits, such as 3.
  return kTargetError;
}

std::uint8_t GetTargetChar(int index) {
  if (index < 0 || index > 7) return kTargetCharError;
  // Index 7 gives 64, index 1 gives 1.
  return static_cast<std::uint8_t>(64 >> (7 - index));
}

}  // namespace brastel
