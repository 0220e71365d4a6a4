#pragma once
// Expected texts are written in the tests as readable UTF-8 and turned into the program's
// Windows-1252 bytes here, so that a wrong escape in the tables cannot hide behind the
// same wrong escape in a test.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace brastel::testing {

// Covers ASCII and U+00A0..U+00FF, where Windows-1252 and Unicode agree; that is every
// accented letter of the French texts.
inline std::string Windows1252(std::string_view utf8) {
  std::string bytes;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      bytes += static_cast<char>(lead);
      continue;
    }
    if ((lead == 0xC2 || lead == 0xC3) && i + 1 < utf8.size()) {
      const auto trail = static_cast<unsigned char>(utf8[++i]);
      const unsigned codePoint = ((lead & 0x1Fu) << 6) | (trail & 0x3Fu);
      if ((trail & 0xC0) == 0x80 && codePoint >= 0xA0) {
        bytes += static_cast<char>(codePoint);
        continue;
      }
    }
    throw std::invalid_argument("test text outside the shared Latin-1 range");
  }
  return bytes;
}

}  // namespace brastel::testing
