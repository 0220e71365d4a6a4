#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "text/WholeNumber.h"

namespace brastel {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// The forms the readers of the program take.
struct Form {
  NumberDigits digits;
  NumberSign sign;
  std::optional<std::int64_t> ceiling;
};

constexpr Form kDecimal{NumberDigits::Decimal, NumberSign::None, std::nullopt};
constexpr Form kSigned{NumberDigits::Decimal, NumberSign::Minus, std::nullopt};
constexpr Form kEitherSign{NumberDigits::Decimal, NumberSign::PlusOrMinus, std::nullopt};
constexpr Form kPrefixed{NumberDigits::DecimalOrHex, NumberSign::Minus, std::nullopt};
constexpr Form kHex{NumberDigits::Hex, NumberSign::None, std::nullopt};
constexpr Form kHeld{NumberDigits::DecimalOrHex, NumberSign::Minus, 1000};

struct Case {
  std::string_view text;
  Form form;
  std::optional<std::int64_t> value;
};

TEST(WholeNumberTest, ReadsEachFormAndRefusesAnythingElse) {
  const Case cases[] = {
      // Nothing to read.
      {"", kDecimal, std::nullopt},
      {"", kHex, std::nullopt},
      {"-", kSigned, std::nullopt},
      {"+", kEitherSign, std::nullopt},
      {"0x", kPrefixed, std::nullopt},
      {"-0x", kPrefixed, std::nullopt},
      // Decimal, with leading zeros.
      {"0", kDecimal, 0},
      {"007", kDecimal, 7},
      {"4096", kDecimal, 4096},
      // A sign only where the form takes one, once, and in front.
      {"-5", kDecimal, std::nullopt},
      {"-5", kSigned, -5},
      {"-0", kSigned, 0},
      {"+5", kSigned, std::nullopt},
      {"+5", kEitherSign, 5},
      {"--5", kSigned, std::nullopt},
      {"-+5", kEitherSign, std::nullopt},
      {"5-", kSigned, std::nullopt},
      // Hexadecimal after the prefix, in either case, the sign before the prefix.
      {"0x1F", kPrefixed, 0x1F},
      {"0Xff", kPrefixed, 0xFF},
      {"-0x10", kPrefixed, -16},
      {"0x-10", kPrefixed, std::nullopt},
      {"0x0x1", kPrefixed, std::nullopt},
      {"1F", kPrefixed, std::nullopt},
      {"0x1F", kDecimal, std::nullopt},
      // Hexadecimal digits alone, in either case, without a prefix.
      {"a5", kHex, 0xA5},
      {"FFFFFF", kHex, 0xFFFFFF},
      {"0x10", kHex, std::nullopt},
      {"G0", kHex, std::nullopt},
      // Anything else in the text.
      {"12a", kDecimal, std::nullopt},
      {"1.5", kDecimal, std::nullopt},
      {" 1", kDecimal, std::nullopt},
      {"1 ", kDecimal, std::nullopt},
      {"x12", kPrefixed, std::nullopt},
      // Without a ceiling: the whole range of std::int64_t, and nothing past it.
      {"9223372036854775807", kDecimal, kMax},
      {"9223372036854775808", kDecimal, std::nullopt},
      {"-9223372036854775808", kSigned, kMin},
      {"-9223372036854775809", kSigned, std::nullopt},
      {"0x7FFFFFFFFFFFFFFF", kPrefixed, kMax},
      {"FFFFFFFFFFFFFFFF", kHex, std::nullopt},
      {"99999999999999999999", kDecimal, std::nullopt},
      // With one: held there, whatever the length, on either side of zero.
      {"1000", kHeld, 1000},
      {"1001", kHeld, 1000},
      {"0x3E9", kHeld, 1000},
      {"-1001", kHeld, -1000},
      {"999", kHeld, 999},
      {"99999999999999999999999", kHeld, 1000},
      {"99999999999999999999999x", kHeld, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseWholeNumber(c.text, c.form.digits, c.form.sign, c.form.ceiling), c.value)
        << "'" << c.text << "' digits " << static_cast<int>(c.form.digits) << " sign "
        << static_cast<int>(c.form.sign);
  }
}

}  // namespace
}  // namespace brastel
