#pragma once
// What Brastel knows of one move and of one contest effect, in memory.

#include <array>
#include <cstdint>
#include <string>

namespace brastel {

inline constexpr int kMoveCount = 354;
inline constexpr int kContestEffectCount = 48;

// The flags byte of a move. Position 0 is the bit of value 128, position 7 the bit of 1.
class MoveFlags {
 public:
  MoveFlags() = default;
  explicit MoveFlags(std::uint8_t value) : value_(value) {}
  // The bit of the flag at position (0 outside 0..7).
  static std::uint8_t Mask(int position) {
    return position < 0 || position > 7 ? 0 : static_cast<std::uint8_t>(0x80 >> position);
  }
  bool GetFlag(int position) const;
  void SetFlags(bool f0, bool f1, bool f2, bool f3, bool f4, bool f5, bool f6, bool f7);
  // Sets or clears the one flag at position, leaving the others as they are.
  void SetFlag(int position, bool on);
  std::uint8_t Value() const { return value_; }
  friend bool operator==(const MoveFlags&, const MoveFlags&) = default;

 private:
  std::uint8_t value_ = 0;
};

// Flag positions of the six flags the editor shows.
inline constexpr int kContactFlag = 7;
inline constexpr int kProtectFlag = 6;
inline constexpr int kMagicCoatFlag = 5;
inline constexpr int kSnatchFlag = 4;
// Bit 0x10: the games test it when Mirror Move copies a move.
inline constexpr int kMirrorMoveFlag = 3;
inline constexpr int kKingsRockFlag = 2;

struct MoveClass {
  std::string name;
  std::string description;
  std::int32_t descOffset = 0;
  std::int32_t room = 0;
  std::uint8_t power = 0;
  std::uint8_t accuracy = 0;
  std::uint8_t type = 0;
  std::uint8_t effectAccuracy = 0;
  std::uint8_t effect = 0;
  std::uint8_t pp = 0;
  std::uint8_t target = 0;
  std::int8_t priority = 0;
  MoveFlags flags;
  std::uint8_t contestEffect = 0;
  std::uint8_t contestType = 0;
  friend bool operator==(const MoveClass&, const MoveClass&) = default;
};

struct ContestClass {
  std::string description;
  // Nothing measures it: contest descriptions are shown, never edited.
  std::int32_t room = 0;
  std::uint8_t appeal = 0;
  std::uint8_t jam = 0;
  friend bool operator==(const ContestClass&, const ContestClass&) = default;
};

using MoveTable = std::array<MoveClass, kMoveCount>;
using ContestEffectTable = std::array<ContestClass, kContestEffectCount>;

inline constexpr int kTargetError = -1;
inline constexpr std::uint8_t kTargetCharError = 0xFF;

// The target list index of a stored target byte; kTargetError for a byte that is neither 0
// nor a single bit 1..64.
int GetTargetInt(std::uint8_t target);
// The stored target byte of a list index; kTargetCharError outside 0..7.
std::uint8_t GetTargetChar(int index);

}  // namespace brastel
