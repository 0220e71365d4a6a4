#pragma once
// Reading a scenario file: one step per line, words separated by spaces, quoted words with
// escapes, UTF-8 converted to the Windows-1252 bytes the editor works in.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brastel::scenario {

struct Step {
  int line = 0;
  std::vector<std::string> words;
};

struct Script {
  std::vector<Step> steps;
  // Set when the file cannot be read as a scenario; the step line it concerns is errorLine.
  std::string error;
  int errorLine = 0;
};

Script ParseScript(const std::string& content);

// The words inside a step: a number is decimal, or hexadecimal after 0x; a byte is two hex
// digits. Nothing when the word is not one, so that the step can say which word is wrong.
std::optional<std::int64_t> ParseNumber(const std::string& word);
std::optional<std::uint8_t> ParseByte(const std::string& word);

}  // namespace brastel::scenario
