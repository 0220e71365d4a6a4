/*
 * Checks a step's word count and converts its words, turning the empty optionals of the parsers
 * into a StepFailure that quotes the word.
 */
#include "scenario/StepWords.h"

#include "scenario/ScenarioScript.h"
#include "scenario/StepFailure.h"

namespace brastel::scenario {

void Need(const Words& words, std::size_t count) {
  // The count includes the verb but the message does not: Need(w, 2) on three words reports 1
  // expected and 2 found.
  if (words.size() != count) {
    Fail(words[0] + " takes " + std::to_string(count - 1) + " word(s), found " +
         std::to_string(words.size() - 1));
  }
}

std::int64_t Number(const std::string& word) {
  const std::optional<std::int64_t> value = ParseNumber(word);
  if (!value) Fail("'" + word + "' is not a number");
  return *value;
}

std::vector<std::uint8_t> Bytes(const Words& words, std::size_t from) {
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = from; i < words.size(); ++i) {
    const std::optional<std::uint8_t> byte = ParseByte(words[i]);
    if (!byte) Fail("'" + words[i] + "' is not a byte of two hex digits");
    bytes.push_back(*byte);
  }
  return bytes;
}

}  // namespace brastel::scenario
