#include "text/TokenString.h"

#include <array>
#include <cstring>
#include <map>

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

namespace {

// CharTable with every token padded to one block: a whole table of descriptions is decoded
// with one fixed-size copy per byte rather than a copy of each token's own length.
struct PaddedToken {
  std::array<char, kMaxTokenLength> chars{};
  std::size_t length = 0;
};

const std::array<PaddedToken, kCharTableSize>& PaddedTokens() {
  static const auto table = [] {
    std::array<PaddedToken, kCharTableSize> padded{};
    for (std::size_t b = 0; b < padded.size(); ++b) {
      CharTable[b].copy(padded[b].chars.data(), kMaxTokenLength);
      padded[b].length = CharTable[b].size();
    }
    return padded;
  }();
  return table;
}

}  // namespace

void AppendDecoded(std::string& text, const std::uint8_t* bytes, std::size_t count) {
  const auto& tokens = PaddedTokens();
  const std::size_t at = text.size();
  // Nearly every byte of a game's text reads as one character: those are decoded one for one
  // until the first that does not, if any.
  text.resize(at + count);
  char* out = text.data() + at;
  std::size_t k = 0;
  for (; k < count; ++k) {
    const PaddedToken& token = tokens[bytes[k]];
    if (token.length != 1) break;
    out[k] = token.chars[0];
  }
  if (k == count) return;
  const std::uint8_t* const end = bytes + count;
  std::size_t length = k;
  for (const std::uint8_t* b = bytes + k; b != end; ++b) length += tokens[*b].length;
  // A block's room past the last token, so that it too is copied whole; cut off after.
  text.resize(at + length + kMaxTokenLength);
  out = text.data() + at + k;
  for (const std::uint8_t* b = bytes + k; b != end; ++b) {
    const PaddedToken& token = tokens[*b];
    std::memcpy(out, token.chars.data(), kMaxTokenLength);
    out += token.length;
  }
  text.resize(at + length);
}

std::uint8_t EncodeToken(std::string_view token) {
  // "_" stands for many bytes, so it names none of them.
  if (token == "_") return FallbackByte;
  // Every character of a text is looked up: by a table for the one-character tokens, by name
  // for the bracketed ones, the lowest byte winning where two bytes read alike.
  struct Lookup {
    std::array<int, 256> single;
    std::map<std::string_view, std::uint8_t> bracketed;
  };
  static const Lookup lookup = [] {
    Lookup built;
    built.single.fill(-1);
    for (int b = kCharTableSize - 1; b >= 0; --b) {
      const std::string_view shown = CharTable[static_cast<std::size_t>(b)];
      if (shown.size() == 1) {
        built.single[static_cast<unsigned char>(shown[0])] = b;
      } else {
        built.bracketed[shown] = static_cast<std::uint8_t>(b);
      }
    }
    return built;
  }();
  if (token.size() == 1) {
    const int b = lookup.single[static_cast<unsigned char>(token[0])];
    return b < 0 ? FallbackByte : static_cast<std::uint8_t>(b);
  }
  const auto found = lookup.bracketed.find(token);
  return found == lookup.bracketed.end() ? FallbackByte : found->second;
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
