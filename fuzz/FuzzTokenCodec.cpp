// The token codec on arbitrary texts: what the editor writes for a text must be what the
// game bytes read back as, token by token, whatever the user typed or pasted.
//
// Input: byte 0 and 1 give the field size n for EncodeGameString (from -4 up); the rest is
// the text, taken both as Windows-1252 characters and as game bytes.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "text/CharTable.h"
#include "text/TextUtilities.h"
#include "text/TokenString.h"

namespace {

using namespace brastel;

// Texts longer than this are cut for the checks that walk the text once per token.
constexpr std::size_t kQuadraticLimit = 512;

void Check(bool condition, const char* what, long long a = 0) {
  if (condition) return;
  std::fprintf(stderr, "invariant broken: %s (%lld)\n", what, a);
  std::abort();
}

// Every token that is not the placeholder names exactly its own byte.
void CheckTokenTableOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  for (int b = 0; b < kCharTableSize; ++b) {
    const auto byte = static_cast<std::uint8_t>(b);
    if (DecodeChar(byte) == "_") {
      Check(EncodeToken(DecodeChar(byte)) == FallbackByte, "placeholder encodes as ?", b);
    } else {
      Check(EncodeToken(DecodeChar(byte)) == byte, "token round trip", b);
    }
  }
}

// True when every "[" is closed before the next "[" opens (unclosed runs excluded).
bool BracketsClosed(std::string_view s) {
  bool open = false;
  for (const char c : s) {
    if (c == '[') {
      if (open) return false;
      open = true;
    } else if (c == ']') {
      open = false;
    }
  }
  return !open;
}

// The tokens of s through TokenAt, checking that they tile the text.
std::vector<std::string> Tokens(std::string_view s) {
  std::vector<std::string> tokens;
  std::size_t covered = 0;
  while (covered < s.size()) {
    std::string token = TokenAt(s, static_cast<int>(tokens.size()) + 1);
    Check(!token.empty() && s.substr(covered, token.size()) == token, "tokens tile the text",
          static_cast<long long>(covered));
    Check(token.size() == 1 || token.front() == '[', "a long token is a bracket run",
          static_cast<long long>(covered));
    covered += token.size();
    tokens.push_back(std::move(token));
  }
  Check(TokenAt(s, static_cast<int>(tokens.size()) + 1) == PastEndToken, "past the end");
  Check(TokenAt(s, 0) == PastEndToken && TokenAt(s, -1) == PastEndToken, "token 0");
  return tokens;
}

void CheckEncoding(std::string_view s, int n, const std::vector<std::string>& tokens) {
  const std::vector<std::uint8_t> bytes = EncodeGameString(s, n);
  Check(bytes.size() == (n < 1 ? 1u : static_cast<std::size_t>(n) + 1), "encoded length", n);
  Check(bytes.back() == Terminator, "closing terminator", n);
  bool terminated = false;
  for (int k = 0; k < n; ++k) {
    const auto index = static_cast<std::size_t>(k);
    const std::uint8_t expected =
        terminated ? Terminator : (index < tokens.size() ? EncodeToken(tokens[index]) : Terminator);
    Check(bytes[index] == expected, "byte k is token k", k);
    terminated = terminated || expected == Terminator;
  }
}

// Game bytes decoded and written back give the same bytes, the placeholders as "?".
void CheckDecodeEncode(std::string_view raw) {
  std::string text;
  for (const char c : raw) text += DecodeChar(static_cast<std::uint8_t>(c));
  const int n = static_cast<int>(raw.size());
  const std::vector<std::uint8_t> bytes = EncodeGameString(text, n);
  bool terminated = false;
  for (int k = 0; k < n; ++k) {
    const auto b = static_cast<std::uint8_t>(raw[static_cast<std::size_t>(k)]);
    terminated = terminated || b == Terminator;
    const std::uint8_t expected =
        terminated ? Terminator : (DecodeChar(b) == "_" ? FallbackByte : b);
    Check(bytes[static_cast<std::size_t>(k)] == expected, "decode then encode", k);
  }
}

void CheckCaseConversion(std::string_view s, const std::string& converted,
                         const std::vector<std::string>& tokens, const char* name) {
  Check(converted.size() == s.size(), name);
  std::size_t p = 0;
  for (const std::string& token : tokens) {
    const std::string_view out = std::string_view(converted).substr(p, token.size());
    if (token.front() == '[') {
      Check(out == token, "bracket contents kept", static_cast<long long>(p));
    } else {
      const auto c = static_cast<std::uint8_t>(token.front());
      const auto o = static_cast<std::uint8_t>(out.front());
      Check(o == c || o == UpperChar(c) || o == LowerChar(c), "only letters change",
            static_cast<long long>(p));
    }
    p += token.size();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckTokenTableOnce();
  if (size < 2) return 0;
  const int n = ((data[0] << 8 | data[1]) % 600) - 4;
  const std::string_view whole(reinterpret_cast<const char*>(data + 2), size - 2);
  const std::string_view s = whole.substr(0, kQuadraticLimit);

  const std::vector<std::string> tokens = Tokens(s);
  CheckEncoding(s, n, tokens);
  CheckDecodeEncode(whole);

  const int overhead = BracketOverhead(s);
  Check(overhead >= 0 && overhead <= static_cast<int>(s.size()), "overhead within the length",
        overhead);
  if (BracketsClosed(s)) {
    Check(overhead == static_cast<int>(s.size() - tokens.size()), "overhead is length - tokens",
          overhead);
  }

  const std::string upper = UpperCaseText(s);
  const std::string lower = LowerCaseText(s);
  const std::string title = TitleCaseText(s);
  CheckCaseConversion(s, upper, tokens, "upper case keeps the length");
  CheckCaseConversion(s, lower, tokens, "lower case keeps the length");
  CheckCaseConversion(s, title, tokens, "title case keeps the length");
  Check(UpperCaseText(upper) == upper && LowerCaseText(lower) == lower, "idempotent");
  Check(ReverseText(ReverseText(s)) == s, "reverse twice");
  // A converted name still writes the same special bytes, so brackets survive a macro.
  const std::vector<std::uint8_t> before = EncodeGameString(s, static_cast<int>(tokens.size()));
  const std::vector<std::uint8_t> after = EncodeGameString(upper, static_cast<int>(tokens.size()));
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (tokens[k].front() == '[')
      Check(before[k] == after[k], "bracket byte kept", static_cast<long long>(k));
  }
  return 0;
}
