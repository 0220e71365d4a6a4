#include "text/TextUtilities.h"

#include <algorithm>

namespace brastel {

namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";

bool IsDecimalDigit(char c) {
  return c >= '0' && c <= '9';
}

std::uint8_t ByteAt(std::string_view s, std::size_t index) {
  return static_cast<std::uint8_t>(s[index]);
}

}  // namespace

bool IsInsideBrackets(std::string_view s, int i) {
  int pendingClosers = 0;
  for (int j = std::min(i - 1, static_cast<int>(s.size())); j >= 1; --j) {
    const char c = s[static_cast<std::size_t>(j - 1)];
    if (c == ']') {
      ++pendingClosers;
    } else if (c == '[') {
      if (pendingClosers == 0) return true;
      --pendingClosers;
    }
  }
  return false;
}

std::uint8_t UpperChar(std::uint8_t c) {
  // Windows-1252 puts the accented capitals exactly 0x20 below their small letters, apart
  // from the division sign and the letters without a partner in that range.
  if ((c >= 0x61 && c <= 0x7A) || (c >= 0xE0 && c <= 0xF6) || (c >= 0xF8 && c <= 0xFE)) {
    return static_cast<std::uint8_t>(c - 0x20);
  }
  return c;
}

std::uint8_t LowerChar(std::uint8_t c) {
  if ((c >= 0x41 && c <= 0x5A) || (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xDE)) {
    return static_cast<std::uint8_t>(c + 0x20);
  }
  return c;
}

namespace {

// Converts every character of s that lies outside brackets, as IsInsideBrackets tells it, in
// one pass: a "]" closes the latest "[" still open, and one with none open closes nothing.
// Asking IsInsideBrackets for each character would walk the text once per character.
template <typename Convert>
std::string ConvertOutsideBrackets(std::string_view s, Convert convert) {
  std::string result(s);
  int open = 0;
  for (std::size_t k = 0; k < s.size(); ++k) {
    if (open == 0) result[k] = static_cast<char>(convert(k));
    if (s[k] == '[') {
      ++open;
    } else if (s[k] == ']' && open > 0) {
      --open;
    }
  }
  return result;
}

}  // namespace

std::string UpperCaseText(std::string_view s) {
  return ConvertOutsideBrackets(s, [s](std::size_t k) { return UpperChar(ByteAt(s, k)); });
}

std::string TitleCaseText(std::string_view s) {
  return ConvertOutsideBrackets(s, [s](std::size_t k) {
    const bool startsWord = k == 0 || s[k - 1] == ' ';
    const std::uint8_t c = ByteAt(s, k);
    return startsWord ? UpperChar(c) : LowerChar(c);
  });
}

std::string LowerCaseText(std::string_view s) {
  return ConvertOutsideBrackets(s, [s](std::size_t k) { return LowerChar(ByteAt(s, k)); });
}

std::string ReverseText(std::string_view s) {
  return std::string(s.rbegin(), s.rend());
}

std::string ToHex(std::uint32_t v) {
  std::string digits;
  while (v != 0) {
    digits.push_back(kHexDigits[v % 16]);
    v /= 16;
  }
  return ReverseText(digits);
}

bool IsDigits(std::string_view s) {
  return std::all_of(s.begin(), s.end(), IsDecimalDigit);
}

bool IsSignedDigits(std::string_view s) {
  if (!s.empty() && s.front() == '-') {
    return s.size() > 1 && IsDigits(s.substr(1));
  }
  return IsDigits(s);
}

bool IsHexDigits(std::string_view s) {
  return std::all_of(s.begin(), s.end(),
                     [](char c) { return IsDecimalDigit(c) || (c >= 'A' && c <= 'F'); });
}

}  // namespace brastel
