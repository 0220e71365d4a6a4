// Reading scenario files: the quoted words and their escapes decide the exact bytes a step
// types or expects, so a slip here would make scenarios test something else than written.

#include <gtest/gtest.h>

#include "scenario/ScenarioScript.h"

namespace brastel::scenario {
namespace {

TEST(ScenarioScriptTest, QuotedWordsAndTheirEscapes) {
  struct Case {
    const char* line;
    std::vector<std::string> words;
  };
  // Raw strings hand the backslashes to the parser; in the ordinary literals the compiler has
  // already made the bytes. An escape takes exactly two hex digits, so \x41B is 'A' followed by
  // 'B'. The expected literal is split because a C++ hex escape would swallow the letters after
  // it.
  const Case cases[] = {
      {R"(type NameEdit "two words")", {"type", "NameEdit", "two words"}},
      {R"(type X "say \"hi\"")", {"type", "X", "say \"hi\""}},
      {R"(type X "back\\slash")", {"type", "X", "back\\slash"}},
      {R"(type X "a\nb")", {"type", "X", "a\nb"}},
      // UTF-8 text becomes Windows-1252; \xHH is one raw byte, whatever follows it.
      {"type X \"Pok\xC3\xA9mon\"", {"type", "X", "Pok\xE9mon"}},
      {R"(type X "\xE9\x41B")",
       {"type", "X",
        "\xE9"
        "AB"}},
      {"type X \"\xC3\xA9\\x80\xC3\xA9\"", {"type", "X", "\xE9\x80\xE9"}},
      {R"(type X "")", {"type", "X", ""}},
      {"  click\tSave1   ", {"click", "Save1"}},
      {"expect X.Text \"a # b\" # not a comment",
       {"expect", "X.Text", "a # b", "#", "not", "a", "comment"}},
  };
  for (const Case& c : cases) {
    const Script script = ParseScript(c.line);
    ASSERT_EQ(script.error, "") << c.line;
    ASSERT_EQ(script.steps.size(), 1u) << c.line;
    EXPECT_EQ(script.steps[0].words, c.words) << c.line;
  }
}

TEST(ScenarioScriptTest, CommentsBlankLinesAndLineNumbers) {
  const Script script =
      ParseScript("# a comment\r\n\r\nnew rom.gba BPEE 0\r\n   # indented\nclick Save1");
  ASSERT_EQ(script.error, "");
  ASSERT_EQ(script.steps.size(), 2u);
  EXPECT_EQ(script.steps[0].line, 3);
  EXPECT_EQ(script.steps[0].words, (std::vector<std::string>{"new", "rom.gba", "BPEE", "0"}));
  EXPECT_EQ(script.steps[1].line, 5);
}

TEST(ScenarioScriptTest, MalformedQuotedWordsAreReportedWithTheirLine) {
  const char* const bad[] = {
      R"(type X "not closed)",    R"(type X "unknown \q escape")",    R"(type X "half a byte \x4")",
      R"(type X "not hex \xZZ")", R"(type X "ends in a backslash \)",
  };
  for (const char* line : bad) {
    const Script script = ParseScript(std::string("click Save1\n") + line);
    EXPECT_NE(script.error, "") << line;
    EXPECT_EQ(script.errorLine, 2) << line;
  }
}

TEST(ScenarioScriptTest, NumbersAreDecimalOrHexadecimalAfter0x) {
  EXPECT_EQ(ParseNumber("0"), 0);
  EXPECT_EQ(ParseNumber("250"), 250);
  EXPECT_EQ(ParseNumber("0x1F"), 0x1F);
  EXPECT_EQ(ParseNumber("0Xff"), 0xFF);
  EXPECT_EQ(ParseNumber("0x1000000"), 0x1000000);
  EXPECT_EQ(ParseNumber("-3"), -3);
  // The whole text must be a number, so "12a" is refused rather than read as 12. The twenty nines
  // exceed 64 bits and must give no value instead of a wrapped or clamped one.
  for (const char* bad : {"", "0x", "12a", "x12", "1.5", "ten", "99999999999999999999"}) {
    EXPECT_EQ(ParseNumber(bad), std::nullopt) << bad;
  }
}

TEST(ScenarioScriptTest, BytesAreTwoHexDigits) {
  EXPECT_EQ(ParseByte("00"), 0x00);
  EXPECT_EQ(ParseByte("a5"), 0xA5);
  EXPECT_EQ(ParseByte("FF"), 0xFF);
  // Length and digits both count: "0FF" would fit a byte but has three digits, while "0x" and "-1"
  // have two characters that are not both hex digits.
  for (const char* bad : {"", "F", "0FF", "0x", "G0", "-1"}) {
    EXPECT_EQ(ParseByte(bad), std::nullopt) << bad;
  }
}

}  // namespace
}  // namespace brastel::scenario
