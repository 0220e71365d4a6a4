#pragma once
// The game's one-byte character set. Every text of the program is a Windows-1252 byte
// string; a game byte is shown as one character or as one bracketed token ("[PK]").

#include <array>
#include <string_view>

namespace brastel {

inline constexpr int kCharTableSize = 256;
// No token is longer (the longest, "[Right]", has 7 characters): decoding copies every
// token as one block of this size.
inline constexpr std::size_t kMaxTokenLength = 8;

// CharTable[b] is the display token of game byte b. Bytes without a display form read "_".
extern const std::array<std::string_view, kCharTableSize> CharTable;

}  // namespace brastel
