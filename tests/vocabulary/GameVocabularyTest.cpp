/*
 * Checks the name lists for types, effects, targets and contest types against sizes and texts
 * written out here. Tests over whole lists run once per list and cover row lengths, blank rows and
 * the fallback to English; a second parameterised suite compares single names. Accented names are
 * written as UTF-8 and pass through the Windows1252 helper before the comparison. The effect names
 * get tests of their own, which collect the indices having some feature and compare the whole set
 * or its size, so that an extra entry is noticed as well as a lost one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "Windows1252.h"
#include "vocabulary/GameVocabulary.h"

namespace brastel {
namespace {

using testing::Windows1252;

// What is expected of one list. The French row is either wholly named or wholly blank, so a single
// flag describes it; a half-filled row fails for both values.
struct ListCase {
  const char* name;
  const VocabularyList* list;
  std::size_t entries;
  bool frenchNamed;
};

// googletest finds this through the argument's namespace, so it has to stay beside ListCase;
// without it a failure would show the raw bytes of the struct.
void PrintTo(const ListCase& c, std::ostream* os) {
  *os << c.name;
}

class VocabularyListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(VocabularyListTest, EveryRowHasOneTextPerEntry) {
  const ListCase& c = GetParam();
  // The same index must mean the same entry in each language, so a language without names still
  // needs a full row of empty strings, not an empty row.
  for (const InterfaceLanguage language : kLanguages) {
    EXPECT_EQ((*c.list)[language].size(), c.entries) << "language " << static_cast<int>(language);
  }
}

TEST_P(VocabularyListTest, EnglishNamesEveryEntrySpanishNone) {
  const ListCase& c = GetParam();
  const auto& list = *c.list;
  EXPECT_TRUE(std::none_of(list[InterfaceLanguage::English].begin(),
                           list[InterfaceLanguage::English].end(),
                           [](const std::string& text) { return text.empty(); }));
  EXPECT_TRUE(std::all_of(list[InterfaceLanguage::Spanish].begin(),
                          list[InterfaceLanguage::Spanish].end(),
                          [](const std::string& text) { return text.empty(); }));
  for (const std::string& text : list[InterfaceLanguage::French])
    EXPECT_EQ(text.empty(), !c.frenchNamed) << text;
}

// A language without names in a list is shown the English ones rather than blank rows.
TEST_P(VocabularyListTest, ShownNamesFallBackToEnglishOnlyWhenALanguageHasNone) {
  const ListCase& c = GetParam();
  const auto& list = *c.list;
  // Addresses are compared, not texts: ShownNames has to return a reference to the list's own row.
  // A copy with equal texts would fail here.
  EXPECT_EQ(&ShownNames(list, InterfaceLanguage::English), &list[InterfaceLanguage::English]);
  EXPECT_EQ(&ShownNames(list, InterfaceLanguage::French),
            c.frenchNamed ? &list[InterfaceLanguage::French] : &list[InterfaceLanguage::English]);
  EXPECT_EQ(&ShownNames(list, InterfaceLanguage::Spanish), &list[InterfaceLanguage::English]);
}

TEST(GameVocabularyTest, OneNameIsEnoughToShowARowOfItsOwn) {
  // The choice is made for the row as a whole. French has one name, so its row is shown with the
  // blank at index 0 left blank, not filled with "One"; Spanish has none and gets the English row.
  VocabularyList list;
  list[InterfaceLanguage::English] = {"One", "Two"};
  list[InterfaceLanguage::French] = {"", "Deux"};
  list[InterfaceLanguage::Spanish] = {"", ""};
  EXPECT_EQ(ShownNames(list, InterfaceLanguage::French), (std::vector<std::string>{"", "Deux"}));
  EXPECT_EQ(ShownNames(list, InterfaceLanguage::Spanish), (std::vector<std::string>{"One", "Two"}));
}

// Only the addresses of the lists are taken here, so their contents need not be initialised yet
// when the cases are registered. The last argument makes the case name part of the test name,
// which googletest limits to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Lists, VocabularyListTest,
                         ::testing::Values(ListCase{"Types", &TypeNames, 18, true},
                                           ListCase{"Effects", &EffectNames, 256, false},
                                           ListCase{"Targets", &TargetNames, 8, true},
                                           ListCase{"ContestTypes", &ContestTypeNames, 5, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// One entry in two languages, written as UTF-8. The index is used unchecked by the test, so it
// must lie within the list's size given above.
struct NameCase {
  const VocabularyList* list;
  std::size_t index;
  const char* english;
  const char* french;
};

void PrintTo(const NameCase& c, std::ostream* os) {
  *os << c.english << " #" << c.index;
}

class VocabularyNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(VocabularyNameTest, TextsAreExact) {
  const NameCase& c = GetParam();
  // The helper throws on a character outside ASCII and U+00A0..U+00FF, so a case that needs one,
  // such as the œ ligature, fails instead of being compared wrongly.
  EXPECT_EQ((*c.list)[InterfaceLanguage::English][c.index], Windows1252(c.english));
  EXPECT_EQ((*c.list)[InterfaceLanguage::French][c.index], Windows1252(c.french));
}

INSTANTIATE_TEST_SUITE_P(
    Names, VocabularyNameTest,
    ::testing::Values(NameCase{&TypeNames, 0, "Normal", "Normal"},
                      NameCase{&TypeNames, 9, "???", "???"},
                      NameCase{&TypeNames, 13, "Electric", "Électrique"},
                      NameCase{&TypeNames, 17, "Dark", "Ténèbres"},
                      NameCase{&TargetNames, 0, "Selected Target", "Cible Sélectée"},
                      NameCase{&TargetNames, 2, "???", "???"},
                      NameCase{&TargetNames, 3, "Random Target", "Cible Aléatoire"},
                      NameCase{&TargetNames, 6, "Both Foes and Partner",
                               "Les Deux Ennemis et Partenaire"},
                      NameCase{&ContestTypeNames, 0, "Cool", "Sang-Froid"},
                      NameCase{&ContestTypeNames, 1, "Beauty", "Beauté"},
                      NameCase{&ContestTypeNames, 2, "Cute", "Grâce"},
                      NameCase{&ContestTypeNames, 4, "Tough", "Robustesse"}));

TEST(GameVocabularyTest, ElectriqueIsWindows1252Bytes) {
  const std::string& text = TypeNames[InterfaceLanguage::French][13];
  // Spelled as numbers, this check depends on neither the helper nor the encoding of the source. É
  // is the single byte 0xC9, so there are 10 bytes where UTF-8 would have 11. Unsigned elements
  // keep 0xC9 from turning negative where char is signed.
  const std::vector<unsigned char> expected{0xC9, 0x6C, 0x65, 0x63, 0x74,
                                            0x72, 0x69, 0x71, 0x75, 0x65};
  EXPECT_EQ(std::vector<unsigned char>(text.begin(), text.end()), expected);
}

TEST(GameVocabularyTest, LastFrenchTargetStopsAtItsParenthesis) {
  EXPECT_EQ(TargetNames[InterfaceLanguage::French][7], "Domaine de Ennemi (");
  EXPECT_EQ(TargetNames[InterfaceLanguage::French][7].size(), 19u);
  EXPECT_EQ(TargetNames[InterfaceLanguage::English][7], "Foe's Field (Spikes)");
}

// A function rather than a global reference, so the row is looked up when a test runs, not during
// static initialisation.
const std::vector<std::string>& EnglishEffects() {
  return EffectNames[InterfaceLanguage::English];
}

TEST(EffectNamesTest, SevenTextsBeginWithAnAsterisk) {
  std::set<std::size_t> starred;
  for (std::size_t i = 0; i < EnglishEffects().size(); ++i) {
    // front() needs a text that is not empty, which EnglishNamesEveryEntrySpanishNone checks for
    // this row.
    if (EnglishEffects()[i].front() == '*') starred.insert(i);
  }
  EXPECT_EQ(starred, (std::set<std::size_t>{0x0C, 0x0E, 0x0F, 0x15, 0x16, 0x37, 0x3F}));
  EXPECT_EQ(EnglishEffects()[0x0C], "*Raises User's Speed by +1");
}

TEST(EffectNamesTest, BareNumbersAreTheDocumentedOnes) {
  std::set<std::size_t> bare;
  for (std::size_t i = 0; i < EnglishEffects().size(); ++i) {
    const std::string& text = EnglishEffects()[i];
    // An empty text would also satisfy all_of and be counted as a bare number, so this too relies
    // on the row having no blanks.
    if (std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      bare.insert(i);
    }
  }
  // The total closes the list: the 8 entries below and the 42 from 0xD6 to 0xFF make 50, so no
  // other entry may be a bare number.
  EXPECT_EQ(bare.size(), 50u);

  const struct {
    std::size_t index;
    const char* text;
  } irregular[] = {{0x38, "57"},  {0x40, "65"},  {0x4A, "75"},  {0x60, "97"},
                   {0x6E, "111"}, {0x83, "131"}, {0x8D, "141"}, {0xA3, "163"}};
  // These numbers do not follow one rule, hence the table: 0x38 is 56 but reads "57", while 0x83
  // is 131 and reads "131".
  for (const auto& entry : irregular) {
    EXPECT_TRUE(bare.count(entry.index)) << entry.index;
    EXPECT_EQ(EnglishEffects()[entry.index], entry.text);
  }
  // From here on the text is the index in decimal: 0xD6 reads "214" and 0xFF reads "255".
  for (std::size_t i = 0xD6; i <= 0xFF; ++i) {
    EXPECT_TRUE(bare.count(i)) << i;
    EXPECT_EQ(EnglishEffects()[i], std::to_string(i));
  }
  EXPECT_EQ(EnglishEffects()[0xD5], "(Camouflage)");
}

TEST(EffectNamesTest, ParenthesesCounts) {
  int whollyEnclosed = 0;
  int withRemark = 0;
  for (const std::string& text : EnglishEffects()) {
    // This test must come first, since an enclosed text such as "(Camouflage)" also contains an
    // opening parenthesis and would otherwise count as a remark. A text with only a closing one,
    // like entry 0xB4, counts as neither.
    if (text.front() == '(' && text.back() == ')') {
      ++whollyEnclosed;
    } else if (text.find('(') != std::string::npos) {
      ++withRemark;
    }
  }
  EXPECT_EQ(whollyEnclosed, 50);
  EXPECT_EQ(withRemark, 6);
}

TEST(EffectNamesTest, OddTextsAreKeptAsWritten) {
  const struct {
    std::size_t index;
    const char* text;
  } cases[] = {
      {0x00, "Hits Target Normally"},
      {0x28, "Damages Target by Half of Target's Remainding HP"},
      {0x30, "Hits Target and User Takes Damages Equal to 1/4 Given"},
      {0x26, "One-Hit-K.O.'s Target"},
      {0x63, "Does More Damage to Target Lower User's HP is"},
      {0x98,
       "Hits Target 100% in Rain, 50% in Sun, and Paralyzes it; Doubles Power if Target Is in "
       "Sky;"},
      {0xB4, "Performs Random Move Known by Party Member)"},
      {0x71,
       "Lowers Target's Evasion to 0; Allows Normal-Type and Fighting-Type Moves to Hit "
       "Ghost-Types"},
  };
  // The spelling and punctuation are part of what is pinned: changing "Remainding" in entry 0x28
  // makes this fail.
  for (const auto& c : cases) EXPECT_EQ(EnglishEffects()[c.index], c.text) << c.index;
}

}  // namespace
}  // namespace brastel
