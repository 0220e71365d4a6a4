#pragma once
// The UTF-8 byte-order mark that spreadsheets put before a table they save as UTF-8.

#include <string_view>

namespace brastel {

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// text without a leading byte-order mark.
constexpr std::string_view WithoutByteOrderMark(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return text;
}

}  // namespace brastel
