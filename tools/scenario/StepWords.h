#pragma once
// The words of a step as its handler needs them; a word that does not fit fails the step
// with the word named, since the script reader cannot know what each step expects.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace brastel::scenario {

using Words = std::vector<std::string>;

// The verb and count - 1 words after it.
void Need(const Words& words, std::size_t count);
std::int64_t Number(const std::string& word);
// The words from `from` to the end.
std::vector<std::uint8_t> Bytes(const Words& words, std::size_t from);

}  // namespace brastel::scenario
