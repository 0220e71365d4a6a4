/*
 * Pins the conversion between UTF-8 and Windows-1252 in both directions, and the two checks beside
 * it: where a text stops being UTF-8, and whether it converts without loss. Byte strings and the
 * text they stand for are written out side by side. Broken input has a defined result too: a
 * question mark or an offset.
 */
#include <gtest/gtest.h>

#include "text/Windows1252.h"

namespace brastel {
namespace {

TEST(Windows1252Test, EveryByteSurvivesTheTripThroughUtf8) {
  std::string all;
  // The counter is an int because a char could not reach 256. Byte 0 is in the string as well, so
  // neither direction may stop at a terminator.
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(all)), all);
}

TEST(Windows1252Test, ConvertsTheCharactersThatDifferFromLatin1) {
  EXPECT_EQ(Windows1252ToUtf8("\x80\x8C\x9C\xE9"), "\u20AC\u0152\u0153\u00E9");
  EXPECT_EQ(Utf8ToWindows1252("\u20AC\u0152\u0153\u00E9"), "\x80\x8C\x9C\xE9");
}

TEST(Windows1252Test, WhatWindows1252LacksBecomesAQuestionMark) {
  struct Case {
    const char* utf8;
    const char* expected;
  };
  // One question mark replaces a whole character, even the four bytes of U+1F600. A cut sequence
  // loses its lead byte alone: in "\xC3(" the parenthesis survives.
  for (const Case& c : {Case{"\u0100", "?"}, Case{"a\U0001F600b", "a?b"}, Case{"\xC3", "?"},
                        Case{"\xC3(", "?("}, Case{"\xFF", "?"}}) {
    EXPECT_EQ(Utf8ToWindows1252(c.utf8), c.expected) << c.utf8;
  }
}

TEST(Windows1252Test, FindsTheFirstByteThatIsNotUtf8) {
  struct Case {
    std::string text;
    std::size_t expected;
  };
  constexpr std::size_t kNone = std::string_view::npos;
  // The offset is that of the sequence's first byte: "ab\xC3(" gives 2, though the parenthesis at
  // 3 breaks it.
  for (const Case& c : {
           Case{"", kNone}, Case{"plain \xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", kNone},
           Case{"ab\xC3", 2},            // cut short at the end
           Case{"ab\xC3(", 2},           // a continuation byte missing
           Case{"\x80", 0},              // a lone continuation byte
           Case{"a\xC0\xAF", 1},         // an overlong form
           Case{"a\xE0\x80\xAF", 1},     // an overlong form of three bytes
           Case{"ok\xED\xA0\x80", 2},    // a surrogate
           Case{"\xF4\x90\x80\x80", 0},  // past U+10FFFF
           Case{"Pok\xE9mon", 3},        // Windows-1252 bytes, as a spreadsheet saves "CSV"
       }) {
    EXPECT_EQ(FirstNonUtf8Byte(c.text), c.expected) << Windows1252ToUtf8(c.text);
  }
}

TEST(Windows1252Test, TellsWhetherAUtf8TextCrossesWithoutLoss) {
  EXPECT_TRUE(CrossesToWindows1252(""));
  // The real question mark at the end must not be taken for a lost character.
  EXPECT_TRUE(CrossesToWindows1252("Pok\xC3\xA9mon \xE2\x82\xAC \xC5\x93 ?"));
  EXPECT_FALSE(CrossesToWindows1252("\xE2\x86\x92"));  // an arrow
  EXPECT_FALSE(CrossesToWindows1252("\xF0\x9F\x98\x80"));
  EXPECT_FALSE(CrossesToWindows1252("\xC3"));
}

}  // namespace
}  // namespace brastel
