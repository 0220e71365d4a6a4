// A number in a table is read by one rule whatever its form and its format: a whole number in
// decimal, or hexadecimal after 0x, with a minus sign only before a number below zero. Any
// other form, however large or foreign, is refused with the row and the column, quoting the
// number as the file writes it.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "TableTestSupport.h"
#include "document/ImportRefusal.h"
#include "vocabulary/InterfaceText.h"

namespace brastel::testing {
namespace {

enum class Format { Csv, Json };

struct NumberCase {
  const char* what;
  Format format;
  std::string power;  // as the file writes it
  ImportRule rule;
  std::vector<std::string> values;
};

void PrintTo(const NumberCase& c, std::ostream* os) {
  *os << c.what;
}

// The power of move 33 as the file writes it; the CSV row of move 33 is row 2.
std::string TableWithPower(Format format, const std::string& power) {
  if (format == Format::Csv) return "index,power\r\n33," + power + "\r\n";
  return R"({"moves": [{"index": 33, "power": )" + power + "}]}";
}

class TableNumberFormsTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(TableNumberFormsTest, IsRefusedWithTheRowTheColumnAndTheNumberAsWritten) {
  const NumberCase& c = GetParam();
  OpenImage rom(MakeGameLikeImage(*FindSupportedGame("BPEE", 0)));
  const ImportOutcome outcome = rom.Import(TableWithPower(c.format, c.power));
  ASSERT_TRUE(outcome.refusal) << "moves changed: " << outcome.MovesChanged();
  SCOPED_TRACE(RefusalText(*outcome.refusal, InterfaceLanguage::English));
  EXPECT_EQ(outcome.refusal->rule, c.rule);
  EXPECT_EQ(outcome.refusal->column, "power");
  if (c.format == Format::Csv) {
    EXPECT_EQ(outcome.refusal->place, ImportPlace::Row);
    EXPECT_EQ(outcome.refusal->number, 2);
  } else {
    EXPECT_EQ(outcome.refusal->place, ImportPlace::Move);
    EXPECT_EQ(outcome.refusal->number, 33);
  }
  EXPECT_EQ(outcome.refusal->values, c.values);
  EXPECT_FALSE(rom.Written());
}

constexpr const char* kPast64Bits = "18446744073709551697";  // 2^64 + 81

using enum ImportRule;
using F = Format;

INSTANTIATE_TEST_SUITE_P(
    EveryForm, TableNumberFormsTest,
    ::testing::Values(
        NumberCase{"CSV: past what a double holds", F::Csv, "1e999", NotNumber, {"1e999"}},
        NumberCase{"JSON: past what a double holds", F::Json, "1e999", NumberTooLarge, {"1e999"}},
        NumberCase{"CSV: past 64 bits", F::Csv, kPast64Bits, OutOfRange, {kPast64Bits, "0", "255"}},
        NumberCase{
            "JSON: past 64 bits", F::Json, kPast64Bits, OutOfRange, {kPast64Bits, "0", "255"}},
        NumberCase{"JSON: past 64 bits below zero",
                   F::Json,
                   std::string("-") + kPast64Bits,
                   OutOfRange,
                   {std::string("-") + kPast64Bits, "0", "255"}},
        NumberCase{"CSV: minus zero", F::Csv, "-0", NotNumber, {"-0"}},
        NumberCase{"JSON: minus zero", F::Json, "-0", NotNumber, {"-0"}},
        NumberCase{"CSV: an exponent", F::Csv, "1e2", NotNumber, {"1e2"}},
        NumberCase{"JSON: an exponent", F::Json, "1e2", NotNumber, {"1e2"}},
        NumberCase{
            "JSON: a whole number with a decimal point", F::Json, "81.0", NotNumber, {"81.0"}},
        // U+0663, ARABIC-INDIC DIGIT THREE: a digit to Unicode, not to a table.
        NumberCase{"CSV: a digit of another script", F::Csv, "\xD9\xA3", NotNumber, {"?"}},
        NumberCase{"JSON: a number in quotes", F::Json, "\"81\"", NotNumber, {"\"81\""}}));

}  // namespace
}  // namespace brastel::testing
