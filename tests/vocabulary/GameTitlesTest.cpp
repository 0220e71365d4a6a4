/*
 * Checks that GameTitle turns a game code into a title with its release language, worded for the
 * interface language, and gives an empty text for a code it has no title for.
 */
#include <gtest/gtest.h>

#include "image/SupportedGames.h"
#include "vocabulary/GameTitles.h"

namespace brastel {
namespace {

TEST(GameTitlesTest, NamesTheGameAndItsReleaseInEitherLanguage) {
  struct Case {
    const char* code;
    const char* english;
    const char* french;
  };
  // Some literals are split after \xE7 because a hexadecimal escape takes in every hexadecimal
  // digit that follows, and the "a" of "ais" is one.
  for (const Case& c : {Case{"BPEE", "Emerald (English)", "\xC9meraude (anglais)"},
                        Case{"AXVF", "Ruby (French)",
                             "Rubis (fran\xE7"
                             "ais)"},
                        Case{"BPRE", "FireRed (English)", "RougeFeu (anglais)"},
                        Case{"AXPE", "Sapphire (English)", "Saphir (anglais)"},
                        Case{"BPGF", "LeafGreen (French)",
                             "VertFeuille (fran\xE7"
                             "ais)"}}) {
    EXPECT_EQ(GameTitle(c.code, InterfaceLanguage::English), c.english) << c.code;
    EXPECT_EQ(GameTitle(c.code, InterfaceLanguage::French), c.french) << c.code;
  }
  // Another game, a release in another language, a code cut short or too long.
  for (const char* other : {"BPEJ", "AXVD", "ABCD", "BPE", "BPEEE", ""}) {
    // The whole code has to match: "BPE" and "BPEEE" differ from "BPEE" only in length and still
    // get no title.
    EXPECT_EQ(GameTitle(other, InterfaceLanguage::English), "") << other;
  }
}

TEST(GameTitlesTest, EveryGameBrastelEditsHasATitle) {
  // Walking the table itself means a game added there without a title fails here.
  for (const SupportedGame& game : SupportedGames) {
    for (InterfaceLanguage language : {InterfaceLanguage::English, InterfaceLanguage::French}) {
      EXPECT_NE(GameTitle(game.code, language), "") << game.code;
    }
  }
}

}  // namespace
}  // namespace brastel
