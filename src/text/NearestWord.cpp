/*
 * Finds the word in a list that a typed word most likely meant, by counting wrong keys.
 * NearestWord runs SlipDistance against each word and keeps the closest so far, while SlipDistance
 * builds its count row by row over the prefixes of both words.
 */
#include "text/NearestWord.h"

#include <algorithm>

namespace brastel {

namespace {

char Folded(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::size_t SlipDistance(std::string_view a, std::string_view b) {
  // Three rows of the distance table: the one before the last, the last, and this one.
  std::vector<std::size_t> older(b.size() + 1);
  std::vector<std::size_t> last(b.size() + 1);
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) last[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const bool same = Folded(a[i - 1]) == Folded(b[j - 1]);
      row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + (same ? 0 : 1)});
      // A swap continues from two rows up and two columns back: "dmup" against "dump" costs 1
      // here, where two changed letters would cost 2.
      if (i > 1 && j > 1 && Folded(a[i - 1]) == Folded(b[j - 2]) &&
          Folded(a[i - 2]) == Folded(b[j - 1])) {
        row[j] = std::min(row[j], older[j - 2] + 1);
      }
    }
    // Ages the rows without copying; the oldest buffer becomes the next row to overwrite.
    std::swap(older, last);
    std::swap(last, row);
  }
  return last[b.size()];
}

std::optional<std::string_view> NearestWord(std::string_view typed,
                                            const std::vector<std::string_view>& words) {
  constexpr std::size_t kMostSlips = 2;
  std::optional<std::string_view> nearest;
  std::size_t best = kMostSlips + 1;
  for (const std::string_view word : words) {
    const std::size_t distance = SlipDistance(typed, word);
    // The strict comparison keeps the earlier word on a tie. Two slips need a word of at least
    // five letters, since 2 * 2 < 5.
    if (distance < best && 2 * distance < word.size()) {
      best = distance;
      nearest = word;
    }
  }
  return nearest;
}

}  // namespace brastel
