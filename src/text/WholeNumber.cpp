#include "text/WholeNumber.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace brastel {

std::optional<std::int64_t> ParseWholeNumber(std::string_view text, NumberDigits digits,
                                             NumberSign sign, std::optional<std::int64_t> ceiling) {
  bool negative = false;
  if (sign != NumberSign::None && !text.empty()) {
    negative = text.front() == '-';
    if (negative || (sign == NumberSign::PlusOrMinus && text.front() == '+')) {
      text.remove_prefix(1);
    }
  }
  int base = digits == NumberDigits::Hex ? 16 : 10;
  if (digits == NumberDigits::DecimalOrHex && (text.starts_with("0x") || text.starts_with("0X"))) {
    base = 16;
    text.remove_prefix(2);
  }
  // Read unsigned, so that from_chars takes no sign of its own after the one taken above.
  std::uint64_t magnitude = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, magnitude, base);
  if (stop != end || error == std::errc::invalid_argument) return std::nullopt;
  const bool overflowed = error == std::errc::result_out_of_range;
  if (ceiling) {
    const auto held = static_cast<std::uint64_t>(*ceiling);
    if (overflowed || magnitude > held) magnitude = held;
  } else {
    // The lowest std::int64_t is one further from zero than the highest.
    const std::uint64_t limit =
        std::uint64_t{std::numeric_limits<std::int64_t>::max()} + (negative ? 1 : 0);
    if (overflowed || magnitude > limit) return std::nullopt;
  }
  // Negated unsigned: -2^63 has no positive counterpart to negate.
  return static_cast<std::int64_t>(negative ? std::uint64_t{0} - magnitude : magnitude);
}

}  // namespace brastel
