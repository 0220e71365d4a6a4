/*
 * Checks the helpers that work on Windows-1252 text byte by byte: bracket detection, case
 * conversion, reversal, hexadecimal output and the checks of typed number fields. IsInsideBrackets
 * is pinned down by examples first and then serves as the reference for the whole-text
 * conversions, which must leave bracketed names such as "[PK]" untouched. UpperChar and LowerChar
 * play the same part for the characters outside brackets. The hexadecimal test also reads its
 * results back through ParseWholeNumber.
 */
#include <gtest/gtest.h>

#include "text/TextUtilities.h"
#include "text/WholeNumber.h"

namespace brastel {
namespace {

TEST(TextUtilitiesTest, IsInsideBrackets) {
  struct Case {
    std::string_view text;
    // Counted from 1, and allowed to lie past the end of the text.
    int position;
    bool inside;
  };
  // What decides is the nearest bracket before the position: an opening one means inside. So "["
  // itself counts as outside and its "]" as inside, and an unclosed "[" holds everything after it,
  // even position 9 of a text of three characters.
  const Case cases[] = {
      {"[PK]", 1, false},  {"[PK]", 2, true},    {"[PK]", 3, true}, {"[PK]", 4, true},
      {"[PK]a", 5, false}, {"a[b", 3, true},     {"a[b", 9, true},  {"x", 1, false},
      {"[a]b[c", 6, true}, {"[a]b[c", 4, false}, {"][a", 2, false}, {"", 1, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsInsideBrackets(c.text, c.position), c.inside) << c.text << " at " << c.position;
  }
}

TEST(TextUtilitiesTest, CaseOfSingleCharacters) {
  // Partners lie 0x20 apart, as 0xE9 and 0xC9 do. 0xF7 is the division sign, between letters but
  // not one. 0xFF, 0x9A, 0x9C and 0x9E do have capitals in Windows-1252, but not at that distance,
  // and stay as they are.
  const std::pair<int, int> upper[] = {{'a', 'A'},   {'z', 'Z'},   {0xE9, 0xC9}, {0xFE, 0xDE},
                                       {0xF7, 0xF7}, {0xFF, 0xFF}, {0xDF, 0xDF}, {0x9A, 0x9A},
                                       {0x9C, 0x9C}, {0x9E, 0x9E}, {'1', '1'},   {'A', 'A'}};
  for (const auto& [from, to] : upper) {
    EXPECT_EQ(UpperChar(static_cast<std::uint8_t>(from)), to) << from;
  }
  const std::pair<int, int> lower[] = {{'A', 'a'},   {'Z', 'z'},   {0xC9, 0xE9}, {0xDE, 0xFE},
                                       {0xD7, 0xD7}, {0x8A, 0x8A}, {0x8C, 0x8C}, {0x8E, 0x8E},
                                       {0x9F, 0x9F}, {'a', 'a'},   {0xA7, 0xA7}};
  for (const auto& [from, to] : lower) {
    EXPECT_EQ(LowerChar(static_cast<std::uint8_t>(from)), to) << from;
  }
}

// A text with its expected form after each of the three conversions.
struct CaseConversion {
  std::string_view text;
  std::string_view upper;
  std::string_view title;
  std::string_view lower;
};

// Every text of up to seven characters from "[", "]", " ", "a" and "B": each conversion leaves
// exactly the characters IsInsideBrackets places inside brackets, and converts the others.
TEST(TextUtilitiesTest, CaseConversionLeavesWhatIsInsideBracketsForEveryShortText) {
  // One character for each kind the conversions tell apart: the two brackets, the word separator,
  // a small letter and a capital.
  constexpr std::string_view kAlphabet = "[] aB";
  std::string text;
  // Captures text by reference, so each call sees the text the loops below have just built.
  const auto check = [&text] {
    const std::string upper = UpperCaseText(text);
    const std::string lower = LowerCaseText(text);
    const std::string title = TitleCaseText(text);
    for (std::size_t k = 0; k < text.size(); ++k) {
      const auto c = static_cast<std::uint8_t>(text[k]);
      // k counts from 0, the positions of IsInsideBrackets from 1.
      const bool inside = IsInsideBrackets(text, static_cast<int>(k) + 1);
      // A word starts at the front of the text or after a space and nowhere else, so in "[a]B" the
      // title form turns the "B" into "b".
      const bool startsWord = k == 0 || text[k - 1] == ' ';
      ASSERT_EQ(static_cast<std::uint8_t>(upper[k]), inside ? c : UpperChar(c)) << text << k;
      ASSERT_EQ(static_cast<std::uint8_t>(lower[k]), inside ? c : LowerChar(c)) << text << k;
      ASSERT_EQ(static_cast<std::uint8_t>(title[k]),
                inside ? c : (startsWord ? UpperChar(c) : LowerChar(c)))
          << text << k;
    }
  };
  // Counting in base 5 over the alphabet, for each length.
  for (std::size_t length = 0; length <= 7; ++length) {
    // There are 5 to the power of length texts of each length, 97,656 over the eight lengths.
    // Length 0 gives a count of 1, so the empty text is checked too.
    std::size_t count = 1;
    for (std::size_t k = 0; k < length; ++k) count *= kAlphabet.size();
    for (std::size_t n = 0; n < count; ++n) {
      text.clear();
      // The lowest digit comes first: for length 2, n = 7 gives the digits 2 and 1, the text " ]".
      // Running to length rather than until rest is 0 keeps the leading zeros, which stand for
      // "[".
      for (std::size_t rest = n, k = 0; k < length; ++k, rest /= kAlphabet.size()) {
        text.push_back(kAlphabet[rest % kAlphabet.size()]);
      }
      check();
      // A failed ASSERT leaves only the lambda, so the loops have to stop themselves, or one
      // mistake would be reported for thousands of texts.
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

TEST(TextUtilitiesTest, WholeTextCaseLeavesBracketTokensAlone) {
  // Title case takes neither a hyphen, an apostrophe nor a closing bracket as the start of a word:
  // "Double-edge", "King's Rock", "[PK]mn". After the unclosed "[" in "ab[Cd eF" nothing changes,
  // not even the word after the space.
  const CaseConversion cases[] = {
      {"[Lv]x\xE9\x9C", "[Lv]X\xC9\x9C", "[Lv]x\xE9\x9C", "[Lv]x\xE9\x9C"},
      {"DOUBLE-EDGE", "DOUBLE-EDGE", "Double-edge", "double-edge"},
      {"hyper beam", "HYPER BEAM", "Hyper Beam", "hyper beam"},
      {" fly", " FLY", " Fly", " fly"},
      {"[PK]MN", "[PK]MN", "[PK]mn", "[PK]mn"},
      {"[PK][MN][Lv][\\p]\xC9\xD1", "[PK][MN][Lv][\\p]\xC9\xD1", "[PK][MN][Lv][\\p]\xE9\xF1",
       "[PK][MN][Lv][\\p]\xE9\xF1"},
      {"\xDF\xBA\xAA\xA7", "\xDF\xBA\xAA\xA7", "\xDF\xBA\xAA\xA7", "\xDF\xBA\xAA\xA7"},
      {"ab[Cd eF", "AB[Cd eF", "Ab[Cd eF", "ab[Cd eF"},
      {"KING'S ROCK", "KING'S ROCK", "King's Rock", "king's rock"},
      {"", "", "", ""},
  };
  for (const CaseConversion& c : cases) {
    EXPECT_EQ(UpperCaseText(c.text), c.upper) << c.text;
    EXPECT_EQ(TitleCaseText(c.text), c.title) << c.text;
    EXPECT_EQ(LowerCaseText(c.text), c.lower) << c.text;
  }
}

TEST(TextUtilitiesTest, ReverseText) {
  EXPECT_EQ(ReverseText(""), "");
  EXPECT_EQ(ReverseText("a"), "a");
  EXPECT_EQ(ReverseText("abc"), "cba");
}

TEST(TextUtilitiesTest, Hexadecimal) {
  // The digits are capitals without prefix or leading zeros, and 0 gives an empty text rather than
  // "0".
  const std::pair<std::uint32_t, std::string_view> cases[] = {
      {0, ""},
      {10, "A"},
      {16, "10"},
      {255, "FF"},
      {0x700000, "700000"},
      {0xFFFFFF, "FFFFFF"},
      {0xFFFFFFFF, "FFFFFFFF"},
      {0x1000, "1000"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(ToHex(value), text) << value;
    // What ToHex writes reads back as the value (0's empty text is no number).
    if (!text.empty()) {
      // The value is widened to 64 bits before comparing, so 0xFFFFFFFF is expected back as
      // 4294967295 and not as -1.
      EXPECT_EQ(ParseWholeNumber(text, NumberDigits::Hex), std::int64_t{value}) << text;
    }
  }
}

TEST(TextUtilitiesTest, FieldChecks) {
  struct Case {
    std::string_view text;
    bool digits;
    bool signedDigits;
    bool hexDigits;
  };
  // An empty text passes all three checks though it is no number, so passing does not mean
  // ParseWholeNumber will accept it. A lone "-" fails. IsHexDigits takes capitals only, and 0xB9,
  // the superscript one, is not a digit.
  const Case cases[] = {
      {"", true, true, true},        {"100", true, true, true},    {"-1", false, true, false},
      {"1 0", false, false, false},  {"-128", false, true, false}, {"-", false, false, false},
      {"1-", false, false, false},   {"--1", false, false, false}, {"FF", false, false, true},
      {"ff", false, false, false},   {"12AB", false, false, true}, {"+1", false, false, false},
      {"\xB9", false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsDigits(c.text), c.digits) << c.text;
    EXPECT_EQ(IsSignedDigits(c.text), c.signedDigits) << c.text;
    EXPECT_EQ(IsHexDigits(c.text), c.hexDigits) << c.text;
  }
}

}  // namespace
}  // namespace brastel
