#include "scenario/ScenarioScript.h"

#include <array>
#include <cstdint>

namespace brastel::scenario {
namespace {

// Code points of Windows-1252 bytes 0x80..0x9F; 0 where the byte is unassigned.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char FromCodePoint(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] != 0 && kHighControls[i] == cp) return static_cast<char>(0x80 + i);
  }
  return '?';
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string Utf8ToWindows1252(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int extra = lead < 0x80           ? 0
                      : (lead >> 5) == 0x6  ? 1
                      : (lead >> 4) == 0xE  ? 2
                      : (lead >> 3) == 0x1E ? 3
                                            : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= utf8.size()) {
      out += '?';
      ++i;
      continue;
    }
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    bool valid = true;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) valid = false;
      cp = (cp << 6) | (next & 0x3F);
    }
    if (!valid) {
      out += '?';
      ++i;
      continue;
    }
    out += FromCodePoint(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

std::string Windows1252ToUtf8(const std::string& bytes) {
  std::string out;
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    char32_t cp = b;
    if (b >= 0x80 && b <= 0x9F) cp = kHighControls[b - 0x80] != 0 ? kHighControls[b - 0x80] : b;
    AppendUtf8(out, cp);
  }
  return out;
}

Script ParseScript(const std::string& content) {
  Script script;
  int lineNumber = 0;
  std::size_t start = 0;
  while (start <= content.size()) {
    std::size_t end = content.find('\n', start);
    if (end == std::string::npos) end = content.size();
    std::string line = content.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();

    Step step{lineNumber, {}};
    std::size_t i = 0;
    while (i < line.size()) {
      if (line[i] == ' ' || line[i] == '\t') {
        ++i;
        continue;
      }
      if (step.words.empty() && line[i] == '#') break;
      std::string word;
      if (line[i] != '"') {
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') word += line[i++];
        step.words.push_back(word);
        continue;
      }
      // A quoted word: UTF-8 text, then the escapes, whose \xHH stands for one raw byte.
      ++i;
      std::string pendingUtf8;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c != '\\') {
          pendingUtf8 += c;
          continue;
        }
        if (i >= line.size()) break;
        const char escape = line[i++];
        if (escape == '"' || escape == '\\') {
          pendingUtf8 += escape;
        } else if (escape == 'n') {
          pendingUtf8 += '\n';
        } else if (escape == 'x' && i + 1 < line.size() && HexValue(line[i]) >= 0 &&
                   HexValue(line[i + 1]) >= 0) {
          word += Utf8ToWindows1252(pendingUtf8);
          pendingUtf8.clear();
          word += static_cast<char>(HexValue(line[i]) * 16 + HexValue(line[i + 1]));
          i += 2;
        } else {
          script.error = "unknown escape \\" + std::string(1, escape) + " in a quoted word";
          script.errorLine = lineNumber;
          return script;
        }
      }
      if (!closed) {
        script.error = "a quoted word is not closed";
        script.errorLine = lineNumber;
        return script;
      }
      word += Utf8ToWindows1252(pendingUtf8);
      step.words.push_back(word);
    }
    if (!step.words.empty()) script.steps.push_back(std::move(step));
    if (end == content.size()) break;
  }
  return script;
}

}  // namespace brastel::scenario
