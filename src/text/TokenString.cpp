#include "text/TokenString.h"

#include "text/CharTable.h"

namespace brastel {

std::size_t TokenLength(std::string_view s, std::size_t p) {
  if (s[p] != '[') return 1;
  const std::size_t close = s.find(']', p + 1);
  return close == std::string_view::npos ? s.size() - p : close - p + 1;
}

std::string_view DecodeChar(std::uint8_t b) {
  return CharTable[b];
}

std::uint8_t EncodeToken(std::string_view token) {
  // "_" stands for many bytes, so it names none of them.
  if (token == "_") return FallbackByte;
  for (int b = 0; b < kCharTableSize; ++b) {
    if (CharTable[b] == token) return static_cast<std::uint8_t>(b);
  }
  return FallbackByte;
}

std::string TokenAt(std::string_view s, int n) {
  std::size_t p = 0;
  for (int k = 1; p < s.size(); ++k) {
    const std::size_t length = TokenLength(s, p);
    if (k == n) return std::string(s.substr(p, length));
    p += length;
  }
  return std::string(PastEndToken);
}

int BracketOverhead(std::string_view s) {
  int depth = 0;
  int count = 0;
  for (const char c : s) {
    if (c == '[') {
      ++depth;
    } else if (c == ']' && depth > 0) {
      --depth;
    }
    if (depth > 0) ++count;
  }
  return count;
}

std::vector<std::uint8_t> EncodeGameString(std::string_view s, int n) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(n > 0 ? static_cast<std::size_t>(n) + 1 : 1);
  bool terminated = false;
  std::size_t p = 0;
  // Walks the tokens once instead of asking TokenAt for each: the same tokens in the same
  // order, without rescanning the text for every byte.
  for (int k = 1; k <= n; ++k) {
    if (terminated) {
      bytes.push_back(Terminator);
      continue;
    }
    std::uint8_t b = Terminator;
    if (p < s.size()) {
      const std::size_t length = TokenLength(s, p);
      b = EncodeToken(s.substr(p, length));
      p += length;
    }
    bytes.push_back(b);
    terminated = b == Terminator;
  }
  bytes.push_back(Terminator);
  return bytes;
}

}  // namespace brastel
