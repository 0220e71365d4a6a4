/*
 * Checks that CountedText writes a figure followed by the singular or plural noun its language
 * calls for. The caller hands in both nouns as text ids, so the same rule is tried on moves,
 * contest effects, cells and characters.
 */
#include <gtest/gtest.h>

#include "vocabulary/CountedText.h"

namespace brastel {
namespace {

TEST(CountedTextTest, TheFigureTakesTheSingularOrPluralOfItsLanguage) {
  const struct {
    long long count;
    InterfaceLanguage language;
    // Accented letters are single Windows-1252 bytes, \xE9 for é. The "s" after it is no
    // hexadecimal digit, so the escape ends there.
    const char* text;
  } cases[] = {
      {0, InterfaceLanguage::English, "0 moves"},
      {1, InterfaceLanguage::English, "1 move"},
      {2, InterfaceLanguage::English, "2 moves"},
      {354, InterfaceLanguage::English, "354 moves"},
      {0, InterfaceLanguage::French, "0 capacit\xE9"},
      {1, InterfaceLanguage::French, "1 capacit\xE9"},
      {2, InterfaceLanguage::French, "2 capacit\xE9s"},
  };
  // Zero tells the languages apart: English takes the plural, "0 moves", while French keeps the
  // singular up to 1.
  for (const auto& c : cases) {
    EXPECT_EQ(CountedText(c.count, TextId::CountMoveOne, TextId::CountMoveMany, c.language), c.text)
        << c.count;
  }
  EXPECT_EQ(
      CountedText(1, TextId::CountEffectOne, TextId::CountEffectMany, InterfaceLanguage::English),
      "1 contest effect");
  // The French plural mark falls inside the phrase, so the plural has to be a text of its own, not
  // the singular with an "s" added.
  EXPECT_EQ(
      CountedText(48, TextId::CountEffectOne, TextId::CountEffectMany, InterfaceLanguage::French),
      "48 effets de concours");
}

TEST(CountedTextTest, CellsAndCharactersCountAsMovesDo) {
  const struct {
    long long count;
    TextId one;
    TextId many;
    InterfaceLanguage language;
    const char* text;
  } cases[] = {
      {1, TextId::CountCellOne, TextId::CountCellMany, InterfaceLanguage::English, "1 cell"},
      {2, TextId::CountCellOne, TextId::CountCellMany, InterfaceLanguage::French, "2 cellules"},
      {1, TextId::CountCharacterOne, TextId::CountCharacterMany, InterfaceLanguage::English,
       "1 character"},
      {2, TextId::CountCharacterOne, TextId::CountCharacterMany, InterfaceLanguage::English,
       "2 characters"},
      {0, TextId::CountCharacterOne, TextId::CountCharacterMany, InterfaceLanguage::French,
       "0 caract\xE8re"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CountedText(c.count, c.one, c.many, c.language), c.text) << c.count;
  }
}

}  // namespace
}  // namespace brastel
