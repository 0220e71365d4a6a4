/*
 * Checks how SlipDistance scores a pair of words, and which command NearestWord offers for a
 * mistyped one, or std::nullopt when none is near enough.
 */
#include <gtest/gtest.h>

#include "text/NearestWord.h"

namespace brastel {
namespace {

TEST(NearestWordTest, SlipsCountEachKeyWrong) {
  const struct {
    const char* a;
    const char* b;
    // Letter case costs nothing, and two neighbouring letters swapped are one slip: "improt" is 1
    // from "import", not 2.
    std::size_t distance;
  } cases[] = {
      {"import", "import", 0}, {"imprt", "import", 1},  {"improt", "import", 1},
      {"IMPORT", "import", 0}, {"exprot", "export", 1}, {"", "dump", 4},
      {"dmup", "dump", 1},     {"fire", "Fire", 0},     {"Fyre", "Fire", 1},
      {"ab", "ba", 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SlipDistance(c.a, c.b), c.distance) << c.a << " " << c.b;
    // The distance must not depend on which of the two words was typed.
    EXPECT_EQ(SlipDistance(c.b, c.a), c.distance) << c.b << " " << c.a;
  }
}

TEST(NearestWordTest, OnlyANearWordIsOffered) {
  const std::vector<std::string_view> commands{"dump", "export", "import", "diff", "test-image"};
  EXPECT_EQ(NearestWord("imprt", commands), "import");
  EXPECT_EQ(NearestWord("exprt", commands), "export");
  EXPECT_EQ(NearestWord("dif", commands), "diff");
  EXPECT_EQ(NearestWord("test-imag", commands), "test-image");
  // Nearer to one than to another: the nearer wins, not the first.
  EXPECT_EQ(NearestWord("dimp", commands), "dump");
  EXPECT_EQ(NearestWord("frobnicate", commands), std::nullopt);
  EXPECT_EQ(NearestWord("x", commands), std::nullopt);
  // "dx" is three slips from both "dump" and "diff", more than its own length, so neither is
  // offered.
  EXPECT_EQ(NearestWord("dx", commands), std::nullopt);
  EXPECT_EQ(NearestWord("", commands), std::nullopt);
}

}  // namespace
}  // namespace brastel
