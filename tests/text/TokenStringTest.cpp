/*
 * Checks the conversion between game bytes and display text in both directions. DecodeChar and
 * AppendDecoded turn bytes into tokens; TokenAt splits text back into tokens, EncodeToken gives
 * the byte of one, and EncodeGameString fills a whole field with them. The field tests build on
 * the earlier ones: a slow field writer made from TokenAt and EncodeToken is the reference
 * EncodeGameString must match.
 */
#include <gtest/gtest.h>

#include "text/CharTable.h"
#include "text/TokenString.h"

namespace brastel {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(TokenStringTest, EveryByteRoundTripsExceptThePlaceholders) {
  for (int b = 0; b < kCharTableSize; ++b) {
    const auto byte = static_cast<std::uint8_t>(b);
    const std::string_view token = DecodeChar(byte);
    // Bytes shown as "_" cannot be told apart once decoded, so they come back as the fallback byte
    // and their original value is lost.
    EXPECT_EQ(EncodeToken(token), token == "_" ? FallbackByte : byte) << "byte " << b;
  }
}

// Decoding appends each byte's token to what the text already holds, whether every byte reads
// as one character or some read as a bracketed name, wherever those lie.
TEST(TokenStringTest, AppendDecodedAppendsEachBytesToken) {
  std::uint8_t single = 0;
  std::uint8_t bracketed = 0;
  // Counting down leaves the lowest byte of each kind in the two variables.
  for (int b = kCharTableSize - 1; b >= 0; --b) {
    (DecodeChar(static_cast<std::uint8_t>(b)).size() == 1 ? single : bracketed) =
        static_cast<std::uint8_t>(b);
  }
  // Had no byte decoded to a longer token, bracketed would still be 0 and the mixed cases below
  // would test nothing.
  ASSERT_GT(DecodeChar(bracketed).size(), 1u);
  const std::uint8_t s = single;
  const std::uint8_t m = bracketed;
  Bytes everyByte(kCharTableSize);
  for (int b = 0; b < kCharTableSize; ++b) everyByte[b] = static_cast<std::uint8_t>(b);
  const Bytes cases[] = {
      {},        {s, s, s}, {m},       {s, m, s},
      {s, s, m}, {m, m, s}, everyByte, Bytes(everyByte.rbegin(), everyByte.rend())};
  for (const Bytes& bytes : cases) {
    std::string expected = "kept";
    for (const std::uint8_t b : bytes) expected += DecodeChar(b);
    std::string text = "kept";
    AppendDecoded(text, bytes.data(), bytes.size());
    EXPECT_EQ(text, expected) << bytes.size() << " bytes";
  }
}

TEST(TokenStringTest, EncodeToken) {
  // Whatever is not exactly a token of the table becomes 0xAC, the byte of "?": a name in the
  // wrong case, an unclosed one, the empty text, or two characters at once.
  const std::pair<std::string_view, int> cases[] = {
      {"_", 0xAC},    {"?", 0xAC},       {"\xA7", 0xFF}, {" ", 0x00},  {"[PK]", 0x53},
      {"[pk]", 0xAC}, {"", 0xAC},        {"[PK", 0xAC},  {"]", 0xAC},  {"\n", 0xAC},
      {"\xFF", 0xAC}, {"[K\xE9]", 0x56}, {"A", 0xBB},    {"AB", 0xAC}, {"[Right]", 0x7C},
  };
  for (const auto& [token, byte] : cases) EXPECT_EQ(EncodeToken(token), byte) << token;
}

TEST(TokenStringTest, TokenAt) {
  struct Case {
    std::string_view text;
    // Counts tokens from 1, not characters: in "A[PK]B" the third token is "B".
    int n;
    std::string_view token;
  };
  // A token that opens with "[" runs to the first "]", so "[a[b]" is one token, or to the end of
  // the text if none follows. A "]" elsewhere is a token by itself. Any n outside the text gives
  // 0xA7, the character of the terminator.
  const Case cases[] = {
      {"A[PK]B", 1, "A"}, {"A[PK]B", 2, "[PK]"},  {"A[PK]B", 3, "B"}, {"A[PK]B", 4, "\xA7"},
      {"A[PK", 2, "[PK"}, {"[a[b]c", 1, "[a[b]"}, {"[a[b]c", 2, "c"}, {"x]", 2, "]"},
      {"", 1, "\xA7"},    {"ab", 3, "\xA7"},      {"ab", 0, "\xA7"},  {"ab", -1, "\xA7"},
      {"[", 1, "["},      {"[]", 1, "[]"},        {"][", 2, "["},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TokenAt(c.text, c.n), c.token) << c.text << " n=" << c.n;
  }
}

TEST(TokenStringTest, BracketOverhead) {
  // A closed name costs its length less one, as it fills a single byte: "[PK]" counts 3, so two
  // such names count 6. An unclosed "[PK" counts all its 3 characters, and the nested "[[a]]"
  // counts 4, as one name of five characters would.
  const std::pair<std::string_view, int> cases[] = {
      {"", 0},      {"TACKLE", 0}, {"[PK][MN]", 6}, {"[PK", 3},     {"]a", 0},
      {"[[a]]", 4}, {"A[Lv]B", 3}, {"]]][", 1},     {"[e] [e]", 4},
  };
  for (const auto& [text, overhead] : cases) EXPECT_EQ(BracketOverhead(text), overhead) << text;
}

TEST(TokenStringTest, EncodeGameStringFillsTheField) {
  struct Case {
    std::string_view text;
    int n;
    Bytes bytes;
  };
  // The result has n bytes and a terminator after them, and a negative n counts as 0. From the
  // first terminator on the field holds nothing else, so the "B" after 0xA7 is dropped. That
  // literal is split because "B" would otherwise be read as part of the hex escape.
  const Case cases[] = {
      {"AB", 4, {0xBB, 0xBC, 0xFF, 0xFF, 0xFF}},
      {"A\xA7"
       "B",
       4,
       {0xBB, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"ABCDE", 3, {0xBB, 0xBC, 0xBD, 0xFF}},
      {"", 0, {0xFF}},
      {"ABC", -5, {0xFF}},
      {"[PK]?_", 3, {0x53, 0xAC, 0xAC, 0xFF}},
      {"A[PK", 3, {0xBB, 0xAC, 0xFF, 0xFF}},
      {"AB", 2, {0xBB, 0xBC, 0xFF}},
  };
  for (const Case& c : cases) EXPECT_EQ(EncodeGameString(c.text, c.n), c.bytes) << c.text;
}

// The field as written token by token through TokenAt, the slow and obvious way.
Bytes FieldByTokenAt(std::string_view s, int n) {
  Bytes bytes;
  bool terminated = false;
  for (int k = 1; k <= n; ++k) {
    // Past the end of the text TokenAt gives 0xA7, which encodes to the terminator, so the padding
    // needs no case of its own. The flag is what drops the tokens after a 0xA7 within the text.
    const std::uint8_t b = terminated ? Terminator : EncodeToken(TokenAt(s, k));
    bytes.push_back(b);
    terminated = terminated || b == Terminator;
  }
  // Added even when the loop ran out of room or never ran, so the field always ends in a
  // terminator.
  bytes.push_back(Terminator);
  return bytes;
}

TEST(TokenStringTest, EncodeGameStringAgreesWithTokenAtForEveryFieldSize) {
  const std::string_view texts[] = {"",          "POUND",          "[PK][MN] [Lv]5", "[a[b]c]]",
                                    "A\xA7[PK]", "[unclosed text", "x]y[z]",         "\xE9t\xE9"};
  for (const std::string_view text : texts) {
    // None of the texts has more than five tokens, so the sizes cover no room at all, a cut text,
    // an exact fit and padding.
    for (int n = -1; n <= 16; ++n) {
      EXPECT_EQ(EncodeGameString(text, n), FieldByTokenAt(text, n)) << text << " n=" << n;
    }
  }
}

TEST(TokenStringTest, ANameFillsItsThirteenByteSlot) {
  // The ten characters take bytes 0 to 9, which leaves 10 to 12 for terminators.
  const Bytes slot = EncodeGameString("HYPER BEAM", 12);
  ASSERT_EQ(slot.size(), 13u);
  EXPECT_EQ(slot[10], 0xFF);
  EXPECT_EQ(slot[12], 0xFF);
  EXPECT_EQ(EncodeGameString("ABCDEFGHIJKLMN", 12).back(), 0xFF);
  // Of the fourteen letters twelve fit: "L", the twelfth, is the last one kept, at index 11.
  EXPECT_EQ(EncodeGameString("ABCDEFGHIJKLMN", 12)[11], EncodeToken("L"));
}

}  // namespace
}  // namespace brastel
