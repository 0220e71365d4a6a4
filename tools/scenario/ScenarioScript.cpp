/*
 * Splits a scenario's text into steps, one for each line that has words, and parses the numbers
 * written in them. Unquoted words are kept byte for byte, while quoted ones are converted from
 * UTF-8 to Windows-1252. The first syntax error ends the parse and is returned in the script with
 * its line number.
 */
#include "scenario/ScenarioScript.h"

#include "text/WholeNumber.h"
#include "text/Windows1252.h"

namespace brastel::scenario {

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
      // A # starts a comment only where the first word would be; further along it is part of an
      // ordinary word.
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
        // A backslash at the end of the line leaves the word open, which is reported below.
        if (i >= line.size()) break;
        const char escape = line[i++];
        if (escape == '"' || escape == '\\') {
          pendingUtf8 += escape;
        } else if (escape == 'n') {
          pendingUtf8 += '\n';
        } else if (const std::optional<std::uint8_t> byte =
                       escape == 'x' ? ParseByte(line.substr(i, 2)) : std::nullopt) {
          // The text gathered so far is converted before the raw byte is added, so that byte never
          // passes through the UTF-8 conversion. An "é" followed by \x80 gives the bytes E9 80.
          word += Utf8ToWindows1252(pendingUtf8);
          pendingUtf8.clear();
          word += static_cast<char>(*byte);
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
      // An empty pair of quotes still counts as a word, so a step can pass an empty text.
      step.words.push_back(word);
    }
    if (!step.words.empty()) script.steps.push_back(std::move(step));
    if (end == content.size()) break;
  }
  return script;
}

std::optional<std::int64_t> ParseNumber(const std::string& word) {
  return ParseWholeNumber(word, NumberDigits::DecimalOrHex, NumberSign::Minus);
}

// Exactly two characters are required, so an \x escape cut short by the end of the line is
// refused. The largest value, FF, is 255 and fits the cast.
std::optional<std::uint8_t> ParseByte(const std::string& word) {
  if (word.size() != 2) return std::nullopt;
  const std::optional<std::int64_t> value = ParseWholeNumber(word, NumberDigits::Hex);
  if (!value) return std::nullopt;
  return static_cast<std::uint8_t>(*value);
}

}  // namespace brastel::scenario
