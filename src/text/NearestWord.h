#pragma once
// The word a slip of the keyboard most likely meant: what a user typed, measured against the
// words a place takes by how many keys were wrong (a letter left out, added, changed, or two
// swapped), ignoring letter case.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace brastel {

// Letters left out, added or changed, and neighbours swapped, that turn a into b; ASCII
// letters compare without case.
std::size_t SlipDistance(std::string_view a, std::string_view b);

// The first of words nearest to typed, when it is near enough to be a slip: at most two keys
// wrong, and fewer than half the word's letters (so that "x" is no slip of "dump").
std::optional<std::string_view> NearestWord(std::string_view typed,
                                            const std::vector<std::string_view>& words);

}  // namespace brastel
