#pragma once
// Small text functions around token strings: bracket-aware case conversion, hexadecimal,
// and the character checks of the numeric fields. Positions count from 1.

#include <cstdint>
#include <string>
#include <string_view>

namespace brastel {

bool IsInsideBrackets(std::string_view s, int i);
std::uint8_t UpperChar(std::uint8_t c);
std::uint8_t LowerChar(std::uint8_t c);
std::string UpperCaseText(std::string_view s);
std::string TitleCaseText(std::string_view s);
std::string LowerCaseText(std::string_view s);
std::string ReverseText(std::string_view s);
// Upper-case digits, no leading zeros; 0 gives the empty text.
std::string ToHex(std::uint32_t v);
bool IsDigits(std::string_view s);
bool IsSignedDigits(std::string_view s);
bool IsHexDigits(std::string_view s);

}  // namespace brastel
