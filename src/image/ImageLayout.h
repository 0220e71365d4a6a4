#pragma once
// Where each record of an image lies and how big it is. Multi-byte values are stored least
// significant byte first; every offset is counted from the first byte of the file.

#include <cstdint>

namespace brastel {

// Cartridge header:
//   0xAC  4 bytes  game code, each byte taken as one character
//   0xBC  1 byte   version, 0 for the first release
inline constexpr std::uint32_t kCodeOffset = 0xAC;
inline constexpr int kCodeLength = 4;
inline constexpr std::uint32_t kVersionOffset = 0xBC;

// Move name slot, 13 bytes at NamesOffset + 13 * i:
//   +0..+11  up to 12 game characters ended by 0xFF; the games' own images hold zeros in the
//            bytes after the end, and a name written by Brastel fills them with 0xFF
//   +12      0xFF
inline constexpr int kNameSlotSize = 13;
inline constexpr int kNameLength = 12;

// Battle-data record, 12 bytes at DataOffset + 12 * i:
//   +0 effect   +1 power   +2 type   +3 accuracy   +4 pp   +5 effectAccuracy
//   +6 target   +7 priority (two's complement)   +8 flags
//   +9..+11 not read or written by the editor
inline constexpr int kBattleRecordSize = 12;
inline constexpr int kBattleBytesEdited = 9;

// Description pointer, 4 bytes at DescPointersOffset + 4 * i:
//   +0..+2  file offset of the description
//   +3      0x08 in the games, where the cartridge lies in the console's memory; only the
//           check of the tables reads it, nothing writes it
inline constexpr int kPointerSize = 4;
inline constexpr int kPointerOffsetBytes = 3;
inline constexpr int kImagePointerByte = 0x08;

// Contest move record, 8 bytes at ContestDataOffset + 8 * i:
//   +0 contestEffect   +1 contestType   +2..+7 left as stored
inline constexpr int kContestRecordSize = 8;

// Contest-effect descriptions: 48 texts packed from ContestDescsOffset, each ended by one
// 0xFF; read only.

// Contest-effect record, 4 bytes at ContestEffectsOffset + 4 * e:
//   +0 left as stored   +1 appeal * 10   +2 jam * 10   +3 left as stored
inline constexpr int kContestEffectRecordSize = 4;
inline constexpr int kAppealByte = 1;

}  // namespace brastel
