#include <gtest/gtest.h>

#include "text/Windows1252.h"

namespace brastel {
namespace {

TEST(Windows1252Test, EveryByteSurvivesTheTripThroughUtf8) {
  std::string all;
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
  for (const Case& c : {Case{"\u0100", "?"}, Case{"a\U0001F600b", "a?b"}, Case{"\xC3", "?"},
                        Case{"\xC3(", "?("}, Case{"\xFF", "?"}}) {
    EXPECT_EQ(Utf8ToWindows1252(c.utf8), c.expected) << c.utf8;
  }
}

}  // namespace
}  // namespace brastel
