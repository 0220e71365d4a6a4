#pragma once
// Token strings: a game text as the editor shows it, each game byte one token of CharTable.
// Positions and token numbers count from 1, as the editor's fields do.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brastel {

// The token of byte 0xFF, returned past the last token so that encoding past the end of a
// text yields the terminator.
inline constexpr std::string_view PastEndToken = "\xA7";
// The byte of "?": what every token that cannot be written becomes.
inline constexpr std::uint8_t FallbackByte = 0xAC;
inline constexpr std::uint8_t Terminator = 0xFF;

std::string_view DecodeChar(std::uint8_t b);
// Appends the tokens of count game bytes to text, in one growth of text: for reading whole
// tables, where a growth per byte would cost more than the reading.
void AppendDecoded(std::string& text, const std::uint8_t* bytes, std::size_t count);
// Length of the token that starts at index p (from 0) of s: a "[" runs up to and including
// the next "]", or to the end of the text when none follows; any other character is one.
std::size_t TokenLength(std::string_view s, std::size_t p);
std::uint8_t EncodeToken(std::string_view token);
// The n-th token of s, or PastEndToken when s has fewer than n tokens (or n < 1).
std::string TokenAt(std::string_view s, int n);
// Characters of s that lie inside bracket runs: what a field adds to its limit so that the
// limit counts game characters, not characters.
int BracketOverhead(std::string_view s);
// The bytes WriteGameString puts into a field of n bytes: n bytes (the tokens of s, cut
// after the n-th, 0xFF after the first terminator) and one closing 0xFF; 1 byte when n < 1.
std::vector<std::uint8_t> EncodeGameString(std::string_view s, int n);

}  // namespace brastel
