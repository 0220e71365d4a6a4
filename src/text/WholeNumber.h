#pragma once
// Whole numbers as a user types them, a table holds them or a command line gives them: one
// reading for all of them, so that "0x1F", "-3" or a run of digits too long for any field
// mean the same wherever they are written. Each reader says which form it takes.

#include <cstdint>
#include <optional>
#include <string_view>

namespace brastel {

enum class NumberDigits {
  Decimal,
  DecimalOrHex,  // hexadecimal after 0x or 0X
  Hex,           // hexadecimal digits alone, of either case
};

enum class NumberSign {
  None,
  Minus,        // an optional minus in front
  PlusOrMinus,  // an optional plus or minus in front
};

// The number text spells with those digits and sign; nullopt when it holds anything else:
// nothing, a sign alone, a prefix alone, a space, a second sign or a digit of another base.
// With a ceiling (at least 0) the number is held within it instead of overflowing: a
// number too long for the reader is above every bound it checks. Without one, a number that
// std::int64_t cannot hold is refused.
std::optional<std::int64_t> ParseWholeNumber(std::string_view text, NumberDigits digits,
                                             NumberSign sign = NumberSign::None,
                                             std::optional<std::int64_t> ceiling = std::nullopt);

}  // namespace brastel
