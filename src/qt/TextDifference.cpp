/*
 * Finds the replaced span by taking the text after the caret as the unchanged end or, where the
 * old text ends otherwise, by the longest common start and end.
 */
#include "qt/TextDifference.h"

#include <algorithm>

namespace brastel::qt {

Change Difference(const QString& before, const QString& after, int caret) {
  const int oldSize = static_cast<int>(before.size());
  const int newSize = static_cast<int>(after.size());
  const int tail = newSize - caret;
  if (caret >= 0 && tail >= 0 && tail <= oldSize && before.right(tail) == after.right(tail)) {
    // The prefix may not run into the tail: "aa" to "aaa" with the caret at 1 gives limit 0, hence
    // {0, 0, "a"}.
    const int limit = std::min(caret, oldSize - tail);
    int prefix = 0;
    while (prefix < limit && before.at(prefix) == after.at(prefix)) ++prefix;
    return {prefix, oldSize - tail - prefix, after.mid(prefix, caret - prefix)};
  }
  int prefix = 0;
  const int shorter = std::min(oldSize, newSize);
  while (prefix < shorter && before.at(prefix) == after.at(prefix)) ++prefix;
  int suffix = 0;
  // Characters already in the prefix are not counted again, so neither length goes negative.
  while (suffix < shorter - prefix &&
         before.at(oldSize - 1 - suffix) == after.at(newSize - 1 - suffix)) {
    ++suffix;
  }
  return {prefix, oldSize - suffix - prefix, after.mid(prefix, newSize - suffix - prefix)};
}

}  // namespace brastel::qt
