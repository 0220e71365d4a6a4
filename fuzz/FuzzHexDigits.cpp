// The hexadecimal conversions, the digit checks that guard every numeric field and the
// pointer dialog, and the reading of whole numbers they all go through, on arbitrary texts
// and values.
//
// Input: the first four bytes are a value (least significant first); all bytes are also
// taken as a text.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "text/TextUtilities.h"
#include "text/WholeNumber.h"

namespace {

using namespace brastel;

constexpr std::string_view kDecimal = "0123456789";
constexpr std::string_view kHex = "0123456789ABCDEF";

void Check(bool condition, const char* what, long long a = 0) {
  if (condition) return;
  std::fprintf(stderr, "invariant broken: %s (%lld)\n", what, a);
  std::abort();
}

bool OnlyOf(std::string_view s, std::string_view set) {
  return s.find_first_not_of(set) == std::string_view::npos;
}

// The value of hexadecimal digits of either case, computed digit by digit from the left and
// held just past the largest std::int64_t once it gets there.
std::uint64_t ReferenceHex(std::string_view s) {
  constexpr std::string_view kLower = "0123456789abcdef";
  constexpr std::uint64_t kPast = std::uint64_t{1} << 63;
  std::uint64_t value = 0;
  for (const char c : s) {
    const std::size_t upper = kHex.find(c);
    const auto digit =
        static_cast<std::uint64_t>(upper != std::string_view::npos ? upper : kLower.find(c));
    value = value >= kPast / 16 ? kPast : std::min(kPast, value * 16 + digit);
  }
  return value;
}

std::optional<std::int64_t> ReadHex(std::string_view s) {
  return ParseWholeNumber(s, NumberDigits::Hex);
}

void CheckValue(std::uint32_t v) {
  const std::string hex = ToHex(v);
  Check(IsHexDigits(hex) && hex.size() <= 8, "ToHex gives hex digits", v);
  Check(hex.empty() == (v == 0), "only 0 is empty", v);
  Check(hex.empty() || hex.front() != '0', "no leading zero", v);
  Check(hex.empty() || ReadHex(hex) == std::int64_t{v}, "ToHex(v) reads back as v", v);
  // What the pointer dialog's six characters can hold.
  if (v <= 0xFFFFFF) Check(hex.size() <= 6, "a 24-bit offset fits the dialog", v);
  Check(ReadHex("00" + hex) == std::int64_t{v}, "leading zeros change nothing", v);
}

void CheckText(std::string_view s) {
  Check(IsDigits(s) == OnlyOf(s, kDecimal), "IsDigits");
  Check(IsHexDigits(s) == OnlyOf(s, kHex), "IsHexDigits");
  const bool signedDigits =
      s.size() > 1 && s.front() == '-' ? OnlyOf(s.substr(1), kDecimal) : OnlyOf(s, kDecimal);
  Check(IsSignedDigits(s) == signedDigits, "IsSignedDigits");
  Check(!IsDigits(s) || (IsHexDigits(s) && IsSignedDigits(s)), "digits are hex and signed");
  // Hexadecimal digits of either case, and nothing else, read as a number: refused past
  // std::int64_t without a ceiling, held at one with it.
  if (!s.empty() && OnlyOf(s, "0123456789ABCDEFabcdef")) {
    const std::uint64_t value = ReferenceHex(s);
    const bool fits = value < (std::uint64_t{1} << 63);
    const std::optional<std::int64_t> read = ReadHex(s);
    Check(read.has_value() == fits, "hex digits read", static_cast<long long>(s.size()));
    Check(!fits || *read == static_cast<std::int64_t>(value), "hex value");
    constexpr std::int64_t kCeiling = 0xFFFFFF;
    Check(ParseWholeNumber(s, NumberDigits::Hex, NumberSign::None, kCeiling) ==
              static_cast<std::int64_t>(std::min<std::uint64_t>(value, kCeiling)),
          "hex value held at a ceiling", static_cast<long long>(s.size()));
  } else {
    Check(!ReadHex(s).has_value(), "only hex digits read");
  }
  // Decimal digits with an optional minus, as the number fields take them.
  const std::optional<std::int64_t> number =
      ParseWholeNumber(s, NumberDigits::Decimal, NumberSign::Minus, 1000);
  Check(number.has_value() == (!s.empty() && IsSignedDigits(s)), "signed digits read");
  if (number) Check(*number >= -1000 && *number <= 1000, "held at the ceiling", *number);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::uint32_t v = 0;
  for (std::size_t k = 0; k < 4 && k < size; ++k) v |= std::uint32_t{data[k]} << (8 * k);
  CheckValue(v);
  CheckValue(v & 0xFFFFFF);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckText(text);
  // The fields' own texts are short: check the first few characters on their own too.
  CheckText(text.substr(0, 6));
  return 0;
}
