/*
 * Checks the contents of CharTable, which gives the display token of each game byte, from several
 * sides: the form and number of its tokens, their uniqueness, and the bytes where particular ones
 * stand. A token is one Windows-1252 character, a bracketed name or the placeholder "_", and the
 * tests treat "_" apart because many bytes share it. The later tests combine the table with
 * UpperChar and LowerChar, since text whose case was changed must still be made of characters the
 * table holds.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "text/CharTable.h"
#include "text/TextUtilities.h"

namespace brastel {
namespace {

// The size test comes first because front() and back() need a non-empty view; it also refuses
// "[]", which has no name. The part between the outer brackets may hold no further bracket, so
// "[a]b]" fails.
bool IsBracketToken(std::string_view t) {
  return t.size() >= 3 && t.front() == '[' && t.back() == ']' &&
         t.substr(1, t.size() - 2).find_first_of("[]") == std::string_view::npos;
}

TEST(CharTableTest, HoldsSingleCharactersBracketTokensAndPlaceholdersOnly) {
  int single = 0;
  int bracket = 0;
  int placeholder = 0;
  for (int b = 0; b < kCharTableSize; ++b) {
    const std::string_view token = CharTable[b];
    SCOPED_TRACE(b);
    ASSERT_GE(token.size(), 1u);
    ASSERT_LE(token.size(), 7u);
    // The placeholder must be tested before the size: it is one character too, and would otherwise
    // raise the single count from 135 to 229.
    if (token == "_") {
      ++placeholder;
    } else if (token.size() == 1) {
      EXPECT_NE(token, "[");
      EXPECT_NE(token, "]");
      ++single;
    } else {
      EXPECT_TRUE(IsBracketToken(token)) << token;
      ++bracket;
    }
  }
  // The three counts add up to 256, one token for each value a byte can take.
  EXPECT_EQ(single, 135);
  EXPECT_EQ(bracket, 27);
  EXPECT_EQ(placeholder, 94);
}

TEST(CharTableTest, EveryTokenButThePlaceholderNamesOneByte) {
  std::set<std::string_view> seen;
  for (const std::string_view token : CharTable) {
    if (token != "_") {
      // insert() reports false in second when the token is already there, which would mean two
      // bytes that text could not tell apart.
      EXPECT_TRUE(seen.insert(token).second) << token;
    }
  }
}

TEST(CharTableTest, PlaceholdersStandExactlyWhereTheGamesHaveNoDisplayForm) {
  const std::pair<int, int> ranges[] = {{0x0A, 0x0A}, {0x18, 0x18}, {0x1F, 0x1F}, {0x2F, 0x33},
                                        {0x37, 0x50}, {0x5E, 0x67}, {0x69, 0x6E}, {0x70, 0x78},
                                        {0x7D, 0x83}, {0x87, 0xA0}, {0xF7, 0xF8}};
  std::set<int> expected;
  for (const auto& [first, last] : ranges) {
    for (int b = first; b <= last; ++b) expected.insert(b);
  }
  for (int b = 0; b < kCharTableSize; ++b) {
    // Comparing the two conditions catches both a missing placeholder and one outside the ranges.
    // The ranges hold 94 bytes, the placeholder count expected above.
    EXPECT_EQ(CharTable[b] == "_", expected.count(b) == 1) << "byte " << b;
  }
}

TEST(CharTableTest, NotableBytes) {
  const std::pair<int, std::string_view> cases[] = {
      {0x00, " "},       {0xFF, "\xA7"}, {0xAC, "?"},     {0x53, "[PK]"}, {0x7C, "[Right]"},
      {0x56, "[K\xE9]"}, {0xFE, "#"},    {0xB1, "[\"f]"}, {0xB3, "['f]"}, {0xFA, "[\\l]"},
      {0xFD, "[\\v]"},   {0x84, "[e]"},  {0xB0, "[...]"}, {0x2C, "[er]"}, {0xEF, "[>]"},
  };
  for (const auto& [byte, token] : cases) EXPECT_EQ(CharTable[byte], token) << "byte " << byte;
}

TEST(CharTableTest, DigitsAndLettersRunInOrder) {
  for (int k = 0; k < 10; ++k) EXPECT_EQ(CharTable[0xA1 + k], std::string(1, char('0' + k)));
  for (int k = 0; k < 26; ++k) {
    EXPECT_EQ(CharTable[0xBB + k], std::string(1, char('A' + k)));
    EXPECT_EQ(CharTable[0xD5 + k], std::string(1, char('a' + k)));
  }
}

TEST(CharTableTest, AccentedLettersAreTheirWindows1252Bytes) {
  const std::pair<int, unsigned char> cases[] = {
      {0x01, 0xC0}, {0x02, 0xC1}, {0x03, 0xC2}, {0x04, 0xC7}, {0x05, 0xC8}, {0x06, 0xC9},
      {0x07, 0xCA}, {0x08, 0xCB}, {0x09, 0xCC}, {0x0B, 0xCE}, {0x0C, 0xCF}, {0x0D, 0xD2},
      {0x0E, 0xD3}, {0x0F, 0xD4}, {0x10, 0x8C}, {0x11, 0xD9}, {0x12, 0xDA}, {0x13, 0xDB},
      {0x14, 0xD1}, {0x15, 0xDF}, {0x16, 0xE0}, {0x17, 0xE1}, {0x19, 0xE7}, {0x1A, 0xE8},
      {0x1B, 0xE9}, {0x1C, 0xEA}, {0x1D, 0xEB}, {0x1E, 0xEC}, {0x20, 0xEE}, {0x21, 0xEF},
      {0x22, 0xF2}, {0x23, 0xF3}, {0x24, 0xF4}, {0x25, 0x9C}, {0x26, 0xF9}, {0x27, 0xFA},
      {0x28, 0xFB}, {0x29, 0xF1}, {0x2A, 0xBA}, {0x2B, 0xAA}, {0x51, 0xBF}, {0x52, 0xA1},
      {0x5A, 0xCD}, {0x68, 0xE2}, {0x6F, 0xED}, {0xF1, 0xC4}, {0xF2, 0xD6}, {0xF3, 0xDC},
      {0xF4, 0xE4}, {0xF5, 0xF6}, {0xF6, 0xFC}, {0xFF, 0xA7},
  };
  int nonAscii = 0;
  for (const std::string_view token : CharTable) {
    // The cast matters where char is signed: 0xC0 would then be negative and never reach 0x80.
    if (token.size() == 1 && static_cast<unsigned char>(token[0]) >= 0x80) ++nonAscii;
  }
  // Ties the list to the table: an accented letter added to the table but not listed here makes
  // the counts differ, 53 against 52.
  EXPECT_EQ(nonAscii, static_cast<int>(std::size(cases)));
  for (const auto& [byte, code] : cases) {
    EXPECT_EQ(CharTable[byte], std::string(1, static_cast<char>(code))) << "byte " << byte;
  }
}

TEST(CharTableTest, CaseConversionNeverLeavesTheTable) {
  std::set<std::string_view> tokens(CharTable.begin(), CharTable.end());
  for (const std::string_view token : CharTable) {
    if (token.size() != 1) continue;
    const auto c = static_cast<std::uint8_t>(token[0]);
    // A partner missing from the table would have no byte of its own to be encoded as. 0xC0 at
    // byte 0x01, for example, needs 0xE0, which stands at 0x16.
    EXPECT_TRUE(tokens.count(std::string(1, static_cast<char>(UpperChar(c))))) << token;
    EXPECT_TRUE(tokens.count(std::string(1, static_cast<char>(LowerChar(c))))) << token;
  }
}

TEST(CharTableTest, CasePartnersOfNotableLetters) {
  EXPECT_EQ(UpperChar(static_cast<std::uint8_t>(CharTable[0x1B][0])),
            static_cast<std::uint8_t>(CharTable[0x06][0]));
  EXPECT_EQ(LowerChar(static_cast<std::uint8_t>(CharTable[0xF3][0])),
            static_cast<std::uint8_t>(CharTable[0xF6][0]));
  // These characters (0x8C, 0x9C, 0xDF, 0xBA and 0xAA) come back unchanged both ways, even 0x8C
  // and 0x9C, which are the two cases of one ligature.
  for (const int byte : {0x10, 0x25, 0x15, 0x2A, 0x2B}) {
    const auto c = static_cast<std::uint8_t>(CharTable[byte][0]);
    EXPECT_EQ(UpperChar(c), c) << "byte " << byte;
    EXPECT_EQ(LowerChar(c), c) << "byte " << byte;
  }
}

}  // namespace
}  // namespace brastel
