/*
 * Converts text between Windows-1252 bytes and UTF-8 and tells whether a UTF-8 text survives the
 * trip. One 32-entry table serves both directions: indexed by byte on the way out, searched by
 * code point on the way back. The conversions report no error, they put "?" instead;
 * FirstNonUtf8Byte is the strict check, since Utf8ToWindows1252 looks only at the shape of a
 * sequence.
 */
#include "text/Windows1252.h"

#include <array>

namespace brastel {
namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F.
constexpr std::array<char32_t, 32> kHighRow = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The unassigned bytes stand in the table as themselves, so U+0081 comes back as 0x81, while
// U+0080 has no entry and becomes "?".
char FromCodePoint(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (std::size_t i = 0; i < kHighRow.size(); ++i) {
    if (kHighRow[i] == cp) return static_cast<char>(0x80 + i);
  }
  return '?';
}

}  // namespace

std::string Windows1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    const char32_t u = (b >= 0x80 && b <= 0x9F) ? kHighRow[b - 0x80] : b;
    if (u < 0x80) {
      out += static_cast<char>(u);
    } else if (u < 0x800) {
      out += static_cast<char>(0xC0 | (u >> 6));
      out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
      // No table entry exceeds 0xFFFF, so three bytes are enough: 0x99 is U+2122, written E2 84
      // A2.
      out += static_cast<char>(0xE0 | (u >> 12));
      out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (u & 0x3F));
    }
  }
  return out;
}

std::string Utf8ToWindows1252(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int extra = lead < 0x80           ? 0
                      : (lead >> 5) == 0x6  ? 1
                      : (lead >> 4) == 0xE  ? 2
                      : (lead >> 3) == 0x1E ? 3
                                            : -1;
    bool valid = extra >= 0 && i + static_cast<std::size_t>(extra) < utf8.size();
    // Keeps 5, 4 or 3 payload bits of the lead for 1, 2 or 3 further bytes. E2 82 AC starts as
    // 0x2, grows to 0x82, then to 0x20AC, which is byte 0x80.
    char32_t cp = extra > 0 ? lead & (0x3F >> extra) : lead;
    for (int k = 1; valid && k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
      valid = (next & 0xC0) == 0x80;
      cp = (cp << 6) | (next & 0x3F);
    }
    if (!valid) {
      // Only one byte is skipped, so a text ending in E2 82 gives two question marks.
      out += '?';
      ++i;
      continue;
    }
    out += FromCodePoint(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

std::size_t FirstNonUtf8Byte(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    // The second byte's range rules out overlong forms, surrogates and code points past
    // U+10FFFF, as the Unicode table of well-formed sequences does.
    int extra = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      extra = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      extra = 2;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      extra = 3;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return i;
    }
    // A sequence cut off by the end of the text is reported at its lead byte, as is one with a bad
    // later byte.
    if (i + static_cast<std::size_t>(extra) >= text.size()) return i;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return i;
    }
    i += static_cast<std::size_t>(extra) + 1;
  }
  return std::string_view::npos;
}

// A character without a byte comes back as "?" and no longer equals its source, while a real "?"
// does, so comparing the round trip finds the loss.
bool CrossesToWindows1252(std::string_view utf8) {
  return FirstNonUtf8Byte(utf8) == std::string_view::npos &&
         Windows1252ToUtf8(Utf8ToWindows1252(utf8)) == utf8;
}

}  // namespace brastel
