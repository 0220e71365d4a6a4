// The hexadecimal conversions and the digit checks that guard every numeric field and the
// pointer dialog, on arbitrary texts and values.
//
// Input: the first four bytes are a value (least significant first); all bytes are also
// taken as a text.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "text/TextUtilities.h"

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

// The value of up to eight hexadecimal digits, computed digit by digit from the right.
std::uint32_t ReferenceHex(std::string_view s) {
  std::uint32_t value = 0;
  std::uint32_t weight = 1;
  for (std::size_t k = s.size(); k-- > 0;) {
    value += static_cast<std::uint32_t>(kHex.find(s[k])) * weight;
    weight <<= 4;
  }
  return value;
}

void CheckValue(std::uint32_t v) {
  const std::string hex = ToHex(v);
  Check(IsHexDigits(hex) && hex.size() <= 8, "ToHex gives hex digits", v);
  Check(hex.empty() == (v == 0), "only 0 is empty", v);
  Check(hex.empty() || hex.front() != '0', "no leading zero", v);
  Check(static_cast<std::uint32_t>(HexToInt(hex)) == v, "HexToInt(ToHex(v)) == v", v);
  if (v <= 0xFFFFFF) {
    // What the pointer dialog's six characters can hold.
    Check(hex.size() <= 6, "a 24-bit offset fits the dialog", v);
    Check(HexToInt(hex) == static_cast<std::int32_t>(v), "24-bit round trip", v);
    Check(HexToInt("00" + hex) == HexToInt(hex), "leading zeros change nothing", v);
  }
}

void CheckText(std::string_view s) {
  Check(IsDigits(s) == OnlyOf(s, kDecimal), "IsDigits");
  Check(IsHexDigits(s) == OnlyOf(s, kHex), "IsHexDigits");
  const bool signedDigits =
      s.size() > 1 && s.front() == '-' ? OnlyOf(s.substr(1), kDecimal) : OnlyOf(s, kDecimal);
  Check(IsSignedDigits(s) == signedDigits, "IsSignedDigits");
  Check(!IsDigits(s) || (IsHexDigits(s) && IsSignedDigits(s)), "digits are hex and signed");
  for (const char c : s) {
    const int value = HexDigitValue(c);
    Check(value >= 0 && value <= 16, "digit value range", value);
    Check((value < 16) == (kHex.find(c) != std::string_view::npos), "digit value", value);
  }
  if (IsHexDigits(s)) {
    const std::string_view tail = s.size() > 8 ? s.substr(s.size() - 8) : s;
    // Longer texts wrap: only the last eight digits count.
    Check(static_cast<std::uint32_t>(HexToInt(s)) == ReferenceHex(tail), "HexToInt",
          static_cast<long long>(s.size()));
    const std::size_t first = tail.find_first_not_of('0');
    const std::string_view significant =
        first == std::string_view::npos ? std::string_view{} : tail.substr(first);
    Check(ToHex(static_cast<std::uint32_t>(HexToInt(s))) == significant,
          "ToHex(HexToInt(s)) drops only leading zeros");
  }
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
