/*
 * Checks the table of interface texts: each entry has English and French wording and an empty
 * Spanish text, chosen entries match exactly, and values go into numbered places such as {1}.
 * Expected texts with accents are written as ordinary literals and passed through the Windows1252
 * helper, because the table holds one byte per character. The About text is split into lines and
 * checked apart, since it also carries the program name and the web address. A copy of it is taken
 * before main runs, to show that other globals may ask for texts while they are being initialised.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Windows1252.h"
#include "vocabulary/InterfaceText.h"

namespace brastel {
namespace {

using testing::Windows1252;

// Asked for while this file's globals are initialised, in an order the language leaves
// open with respect to the library's own globals.
const std::string kAboutDuringStaticInit = AboutText(InterfaceLanguage::English);

// Takes the ids as the numbers from 0 to kTextIdCount - 1, so the enumerators must run from zero
// without gaps and the count must keep up with them. A new entry is then covered without a change
// here.
std::vector<TextId> AllTextIds() {
  std::vector<TextId> ids;
  for (int i = 0; i < kTextIdCount; ++i) ids.push_back(static_cast<TextId>(i));
  return ids;
}

std::vector<std::string> Lines(const std::string& text) {
  // Starting with one empty line means the last line needs no special step: "a" gives one line,
  // "a\n" gives "a" and an empty one, and an empty text gives a single empty line.
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == '\n') {
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

TEST(InterfaceTextTest, EveryEntryHasEnglishAndFrenchAndAnEmptySpanishText) {
  for (TextId id : AllTextIds()) {
    // A failure then reports the number of the entry, which is its value in TextId.
    SCOPED_TRACE(static_cast<int>(id));
    EXPECT_FALSE(InterfaceText(id, InterfaceLanguage::English).empty());
    EXPECT_FALSE(InterfaceText(id, InterfaceLanguage::French).empty());
    EXPECT_EQ(InterfaceText(id, InterfaceLanguage::Spanish), "");
  }
}

TEST(InterfaceTextTest, FrenchAccuracyLabelIsWindows1252Bytes) {
  const std::string& text = InterfaceText(TextId::AccuracyLabel, InterfaceLanguage::French);
  // Spelled out as bytes, so that this check rests neither on the encoding of the source file nor
  // on the helper: é must be the one byte 0xE9, where UTF-8 would have 0xC3 0xA9.
  const std::vector<unsigned char> expected{0x20, 0x50, 0x72, 0xE9, 0x63,
                                            0x69, 0x73, 0x69, 0x6F, 0x6E};
  // Where char is signed, 0xE9 reads as -23; copying into unsigned char makes the comparison the
  // same on every platform.
  EXPECT_EQ(std::vector<unsigned char>(text.begin(), text.end()), expected);
}

struct TextCase {
  TextId id;
  const char* english;
  const char* french;
};

// GoogleTest finds this overload through the namespace of its argument. Without it a failing case
// would be shown as the raw bytes of the struct, which are mostly pointer values.
void PrintTo(const TextCase& c, std::ostream* os) {
  *os << '"' << c.english << '"';
}

// Holds no state of its own; it ties the parameter type to the TEST_P below.
class InterfaceTextCaseTest : public ::testing::TestWithParam<TextCase> {};

// Ampersands, leading spaces and punctuation all count, so rewording an entry listed below means
// changing its case too.
TEST_P(InterfaceTextCaseTest, TextsAreExact) {
  const TextCase& c = GetParam();
  EXPECT_EQ(InterfaceText(c.id, InterfaceLanguage::English), Windows1252(c.english));
  EXPECT_EQ(InterfaceText(c.id, InterfaceLanguage::French), Windows1252(c.french));
}

INSTANTIATE_TEST_SUITE_P(
    Entries, InterfaceTextCaseTest,
    ::testing::Values(
        TextCase{TextId::File, "&File", "&Fichier"}, TextCase{TextId::Exit, "E&xit", "&Quitter"},
        TextCase{TextId::TitleCase, "&Title Case", "Casse Titre"},
        TextCase{TextId::Lowercase, "&Lowercase", "Bas-de-Casse"},
        TextCase{TextId::About, "&About", "à &Propos"},
        TextCase{TextId::AboutCaption, "About", "à Propos"},
        TextCase{TextId::WarningCaption, "Warning", "Alerte"},
        TextCase{TextId::UnsupportedImage,
                 "Sorry, but the file you chose isn't supported by this program yet, or isn't a "
                 "generation III Pokémon rom.",
                 "Désolé, mais le fichier que vous avez choisie n'est pas compatible avec cette "
                 "programme encore, ou n'est pas une rom Pokémon de la génération GBA."},
        TextCase{TextId::CouldNotSave, "The file could not be saved.",
                 "Le fichier n'a pas pu être sauvegardé."},
        TextCase{TextId::ChangeCaseQuestion,
                 "Are you sure that you want to change the case of the names?",
                 "Êtes-vous sûr de vouloir changer le case des noms?"},
        TextCase{TextId::VersionsCompatibleText,
                 "English, French - Ruby, Sapphire, Emerald, FireRed, and LeafGreen",
                 "Anglais, Français - Rubis, Saphir, Emeraude, RougeFeu, et VertFeuille"},
        TextCase{TextId::EffectAccuracyLabel, " Effect Accuracy", " Précision du Effet"},
        TextCase{TextId::PriorityLabel, " Priority", " Priorité"},
        TextCase{TextId::KingsRock, "Is Affected by King's Rock", "Est Affecté par Pierre du Roi"},
        TextCase{TextId::DescriptionPointer, " Description Pointer", " Pointeur à Description"},
        TextCase{TextId::CharactersLeft, "Characters Left:", "Caractères Restants:"},
        TextCase{TextId::ContestDesc, " Contest Desc.", " Desc. à Concours"},
        TextCase{TextId::JamLabel, " Jam", " Jam"},
        TextCase{TextId::MirrorMove, "Is Affected by Mirror Move", "Est Affecté par Mimique"},
        TextCase{TextId::FindFreeSpace, "Find Free Space", "Trouver de la place"},
        TextCase{TextId::NoFreeSpace, "No free space large enough was found.",
                 "Aucune place libre assez grande n'a été trouvée."},
        TextCase{TextId::NoFreeSpaceMap,
                 "No map of free space is known for this game: places are taken from long runs "
                 "of 0xFF.",
                 "Aucune carte de l'espace libre n'est connue pour ce jeu : les places sont "
                 "prises dans de longues suites de 0xFF."}));

TEST(InterfaceTextTest, FiguresAndNamesFillTheirPlaces) {
  struct Case {
    TextId id;
    InterfaceLanguage language;
    // The first value goes to {1} and the second to {2}, so their order here matters.
    std::vector<std::string> values;
    const char* text;
  };
  const Case cases[] = {
      {TextId::RoomAtOffset,
       InterfaceLanguage::English,
       {"4096 characters"},
       "Room at this offset: 4096 characters"},
      {TextId::RoomAtOffset, InterfaceLanguage::French, {"-1"}, "Place à cette adresse : -1"},
      {TextId::UsedBy, InterfaceLanguage::English, {"[PK]MOVE"}, "Used by [PK]MOVE"},
      {TextId::TablesNotChecked,
       InterfaceLanguage::English,
       {"BPEE 1.0"},
       "The move tables of this image are not where BPEE 1.0 keeps them: it may be another "
       "revision or a modified game. Brastel shows it read-only."},
      {TextId::TablesNotChecked,
       InterfaceLanguage::French,
       {"AXVE 1.1"},
       "Les tables de capacités de cette image ne sont pas là où AXVE 1.1 les range : ce peut "
       "être une autre révision ou un jeu modifié. Brastel l'affiche en lecture seule."},
      // A value is put in as it stands, never read again for places of its own.
      {TextId::UsedBy, InterfaceLanguage::French, {"{1}"}, "Utilisé par {1}"},
      {TextId::SharedByMoves,
       InterfaceLanguage::English,
       {"12"},
       "Shared by the 12 moves with this contest effect"},
      {TextId::SharedByMoves,
       InterfaceLanguage::French,
       {"12"},
       "Partagé par les 12 capacités ayant cet effet de concours"},
      {TextId::ImportQuestion,
       InterfaceLanguage::English,
       {"3 moves", "0 contest effects"},
       "Import changes 3 moves and 0 contest effects. Continue?"},
      {TextId::RefusalWithColumn,
       InterfaceLanguage::French,
       {"Ligne 4", "power", "{2}"},
       "Ligne 4, colonne power : {2}."},
      // A place without a value stays as written; an entry without a place is left whole.
      {TextId::ImportQuestion,
       InterfaceLanguage::English,
       {"3 moves"},
       "Import changes 3 moves and {2}. Continue?"},
      {TextId::JamLabel, InterfaceLanguage::English, {"3"}, " Jam"},
  };
  for (const Case& c : cases) {
    // Only the expected text is converted; the values are plain ASCII, which has the same bytes in
    // Windows-1252.
    EXPECT_EQ(InterfaceText(c.id, c.language, c.values), Windows1252(c.text)) << c.text;
  }
}

TEST(InterfaceTextTest, LabelTextsKeepTheirLeadingSpace) {
  for (TextId id :
       {TextId::NameLabel, TextId::TypeLabel, TextId::PowerLabel, TextId::AccuracyLabel,
        TextId::PriorityLabel, TextId::PPLabel, TextId::EffectLabel, TextId::EffectAccuracyLabel,
        TextId::TargetLabel, TextId::DescriptionPointer, TextId::DescriptionLabel,
        TextId::ContestDesc, TextId::ContestTypeLabel, TextId::AppealLabel, TextId::JamLabel}) {
    for (InterfaceLanguage language : {InterfaceLanguage::English, InterfaceLanguage::French}) {
      const std::string& text = InterfaceText(id, language);
      SCOPED_TRACE(text);
      // Fatal, because the two checks below read the first two characters.
      ASSERT_GE(text.size(), 2u);
      EXPECT_EQ(text[0], ' ');
      // Exactly one space: a second would shift the caption as surely as a missing one.
      EXPECT_NE(text[1], ' ');
    }
  }
}

TEST(InterfaceTextTest, FixedTexts) {
  EXPECT_EQ(ProgramName, "Brastel");
  EXPECT_EQ(PPWarningText,
            "Be careful not to apply too many PP Ups, otherwise the amount of PP will overflow "
            "and loop around to a low number.");
  // Searching backwards from position 0 can match only at the very start, so the result is 0 or
  // npos.
  EXPECT_EQ(WebAddress.rfind("https://", 0), 0u);
  // The address ends a line of the About text, so a line feed in it would also upset the line
  // count checked below.
  EXPECT_EQ(WebAddress.find_first_of(" \n\r"), std::string::npos);
}

// The parts of the About text given per language: the whole line at index 5, and the start of the
// line at index 7, up to the web address.
struct AboutCase {
  InterfaceLanguage language;
  const char* purpose;
  const char* newVersionsPrefix;
};

void PrintTo(const AboutCase& c, std::ostream* os) {
  *os << "language " << static_cast<int>(c.language);
}

class AboutTextTest : public ::testing::TestWithParam<AboutCase> {};

TEST_P(AboutTextTest, HasTenLinesWithTheFixedOnesInPlace) {
  const AboutCase& c = GetParam();
  const std::string& text = AboutText(c.language);
  // Lines are parted by a line feed alone. A carriage return would stay at the end of a split
  // line, and a closing line feed would add an empty eleventh line.
  EXPECT_EQ(text.find('\r'), std::string::npos);
  // Fatal, because back() is undefined on an empty string.
  ASSERT_FALSE(text.empty());
  EXPECT_NE(text.back(), '\n');

  const std::vector<std::string> lines = Lines(text);
  // Fatal as well, since indexes up to 9 are read below.
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0], ProgramName);
  // Compared with the English text instead of a literal, so a new version number needs no change
  // here.
  EXPECT_EQ(lines[1], Lines(AboutText(InterfaceLanguage::English))[1])
      << "the version line is shared";
  // These lines must only hold something; their wording is left open. The messages add 1 to count
  // lines from one.
  for (int open : {2, 3, 9}) EXPECT_FALSE(lines[open].empty()) << "line " << open + 1;
  for (int empty : {4, 6, 8}) EXPECT_EQ(lines[empty], "") << "line " << empty + 1;
  EXPECT_EQ(lines[5], Windows1252(c.purpose));
  EXPECT_EQ(lines[7], Windows1252(c.newVersionsPrefix) + WebAddress);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, AboutTextTest,
    ::testing::Values(
        AboutCase{InterfaceLanguage::English,
                  "This program edits the moves of a generation III Pokémon game.",
                  "New versions of this program can be found at: "},
        AboutCase{InterfaceLanguage::French,
                  "Cette programme sert à éditer les attaques Pokémon de la génération GBA.",
                  "Les nouvelles versions de cette programme peuvent être trouvées à: "}));

TEST(InterfaceTextTest, AboutEntryIsTheComposedAboutText) {
  for (InterfaceLanguage language :
       {InterfaceLanguage::English, InterfaceLanguage::French, InterfaceLanguage::Spanish}) {
    // Compares addresses, not contents: both functions must return a reference to the same stored
    // string, even for Spanish, where that string is empty.
    EXPECT_EQ(&InterfaceText(TextId::AboutText, language), &AboutText(language));
  }
  EXPECT_EQ(AboutText(InterfaceLanguage::Spanish), "");
  EXPECT_NE(AboutText(InterfaceLanguage::English), AboutText(InterfaceLanguage::French));
}

TEST(InterfaceTextTest, AboutTextIsCompleteDuringStaticInitialisation) {
  // A text put together from globals that were not yet initialised would have been copied empty or
  // incomplete, and would differ from the one returned now.
  EXPECT_EQ(kAboutDuringStaticInit, AboutText(InterfaceLanguage::English));
}

}  // namespace
}  // namespace brastel
