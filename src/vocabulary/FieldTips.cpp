/*
 * Answers, for a component name and a language, with the tool tip or the short name of a field.
 * Two constant tables hold the texts, and one shared search serves both, falling back to one empty
 * string when no row matches. A separate note about unused effects is kept outside the tables.
 * Callers get references to strings that live as long as the program, so nothing is copied per
 * call.
 */
#include "vocabulary/FieldTips.h"

#include <array>

namespace brastel {
namespace {

// A row of kTips. Lookup reaches the members by name, so a table given to it needs rows with
// component, english and french.
struct Tip {
  std::string_view component;
  std::string english;
  // Accented letters are written as Windows-1252 escapes, one byte each. A hexadecimal escape
  // takes in every hexadecimal digit that follows it, so a literal is closed and reopened when the
  // next letter is one of a to f: "Entr\xE9" "e" gives two characters, whereas "\xE9e" would be
  // read as a single value too large for a byte. A letter such as g or s can follow directly.
  std::string french;
};

// What a ROM hacker wants to know before changing the value: what the game does with it.
const std::array<Tip, 26> kTips{{
    {"FindMoveEdit",
     "A piece of a move's name, in any case, or its number: Enter or F3 finds the next, "
     "Shift+F3 the previous, Escape goes back to the list",
     "Un morceau du nom d'une capacit\xE9, en toute casse, ou son num\xE9ro : Entr\xE9"
     "e ou F3 trouve la suivante, Maj+F3 la pr\xE9"
     "c\xE9"
     "dente, \xC9"
     "chap revient \xE0 la liste"},
    {"MoveListBox", "The moves in the order of the game's move numbers",
     "Les capacit\xE9s dans l'ordre de leurs num\xE9ros dans le jeu"},
    {"MoveNumberLabel", "The game's number of this move (TACKLE is 33)",
     "Le num\xE9ro de cette capacit\xE9 dans le jeu (CHARGE est la 33)"},
    {"NameEdit", "The name shown in battle and in menus; at most 12 characters",
     "Le nom affich\xE9 en combat et dans les menus ; 12 caract\xE8res au plus"},
    {"TypeComboBox", "The type of the move: it decides the damage against each type",
     "Le type de la capacit\xE9 : il d\xE9"
     "cide des d\xE9g\xE2ts contre chaque type"},
    {"PowerEdit", "Base power of the damage; 0 for moves that do no direct damage",
     "Puissance de base des d\xE9g\xE2ts ; 0 pour les capacit\xE9s sans d\xE9g\xE2ts directs"},
    {"AccuracyEdit", "Chance, in percent, that the move hits; 0 means it never misses",
     "Chance, en pour cent, que la capacit\xE9 touche ; 0 : elle ne rate jamais"},
    {"PriorityEdit", "Moves with a higher priority act first; 0 for most moves.",
     "Les capacit\xE9s de plus haute priorit\xE9 agissent d'abord ; 0 pour la plupart."},
    {"PPEdit", "Power points: how many times the move can be used before a rest",
     "Points de pouvoir : combien de fois la capacit\xE9 peut servir avant un repos"},
    {"EffectComboBox", "What the move does besides its damage",
     "Ce que fait la capacit\xE9 en plus de ses d\xE9g\xE2ts"},
    {"EffectAccuracyEdit", "Chance, in percent, that the effect happens",
     "Chance, en pour cent, que l'effet se produise"},
    {"TargetComboBox", "Whom the move reaches in battle", "Qui la capacit\xE9 atteint en combat"},
    {"ContactCheckBox", "The move touches the target: abilities such as Static can answer it",
     "La capacit\xE9 touche la cible : des talents comme Statik peuvent y r\xE9pondre"},
    {"ProtectCheckBox", "Protect and Detect stop the move",
     "Abri et D\xE9tection arr\xEAtent la capacit\xE9"},
    {"MagicCoatCheckBox", "Magic Coat sends the move back to its user",
     "Reflet Magik renvoie la capacit\xE9 \xE0 son lanceur"},
    {"SnatchCheckBox", "Snatch steals the move's effect", "Saisie vole l'effet de la capacit\xE9"},
    {"BrightPowderCheckBox", "Mirror Move can copy the move", "Mimique peut copier la capacit\xE9"},
    {"KingsRockCheckBox", "King's Rock can make the target flinch when the move hits",
     "Roche Royale peut apeurer la cible quand la capacit\xE9 touche"},
    {"DescPointerEdit", "Where in the image the description is stored (hexadecimal)",
     "O\xF9 la description est rang\xE9"
     "e dans l'image (hexad\xE9"
     "cimal)"},
    {"DescPointerRepointButton",
     "Moves the description to another place, such as free space with more room",
     "D\xE9place la description ailleurs, par exemple dans de la place libre plus grande"},
    {"DescMemo",
     "The text shown in the move's summary; it must fit its room. # is the game's line break "
     "(Enter puts one in): a line ends there and nowhere else",
     "Le texte du r\xE9sum\xE9 de la capacit\xE9 ; il doit tenir dans sa place. # est le saut "
     "de ligne du jeu (Entr\xE9"
     "e en met un) : une ligne s'y arr\xEAte, et nulle part ailleurs"},
    {"ContestDescComboBox", "The contest effect: what the move does in a contest",
     "L'effet de concours : ce que fait la capacit\xE9 dans un concours"},
    {"ContestTypeComboBox", "The contest category the move appeals to",
     "La cat\xE9gorie de concours que la capacit\xE9 charme"},
    {"AppealEdit", "Hearts the move earns in a contest; belongs to the contest effect",
     "C\x9Curs que la capacit\xE9 gagne en concours ; propre \xE0 l'effet de concours"},
    {"JamEdit", "Hearts the move takes from the others; belongs to the contest effect",
     "C\x9Curs que la capacit\xE9 \xF4te aux autres ; propre \xE0 l'effet de concours"},
    {"ContestDescMemo", "The description of the contest effect, shared by its moves",
     "La description de l'effet de concours, commune \xE0 ses capacit\xE9s"},
}};

// Has the same members as Tip, which lets Lookup search either table.
struct Name {
  std::string_view component;
  std::string english;
  std::string french;
};

// The array size has to follow the rows: one row too many does not compile, and one too few leaves
// an empty row at the end. The components here also have rows in kTips, but not the other way
// round: "MoveListBox" has a tip and no name.
const std::array<Name, 8> kNames{{
    {"PowerEdit", "Power", "Puissance"},
    {"AccuracyEdit", "Accuracy",
     "Pr\xE9"
     "cision"},
    {"PriorityEdit", "Priority", "Priorit\xE9"},
    {"PPEdit", "PP", "PP"},
    {"EffectAccuracyEdit", "Effect Accuracy",
     "Pr\xE9"
     "cision de l'effet"},
    {"AppealEdit", "Appeal", "Charme"},
    {"JamEdit", "Jam", "Jam"},
    {"NameEdit", "Name", "Nom"},
}};

// Lookup returns a reference, so a miss needs a lasting string to refer to; returning "" there
// would refer to a temporary already destroyed.
const std::string kNone;

// Walks the rows in order and returns the text of the first whose component matches, so a second
// row for the same component would never be reached.
template <typename Table>
const std::string& Lookup(const Table& table, std::string_view component,
                          InterfaceLanguage language) {
  // The entry must stay a reference: the result refers to a string inside it, and a copy would be
  // gone once the function returns.
  for (const auto& entry : table) {
    // The match is exact, letter case included: "PowerEdit" is found, "poweredit" is not.
    if (entry.component != component) continue;
    // Spanish cannot be chosen yet; English stands in for it.
    return language == InterfaceLanguage::French ? entry.french : entry.english;
  }
  return kNone;
}

}  // namespace

// The reference points into kTips, or to kNone for an unknown component, so a caller can test for
// a missing tip with empty().
const std::string& FieldTip(std::string_view component, InterfaceLanguage language) {
  return Lookup(kTips, component, language);
}

const std::string& FieldName(std::string_view component, InterfaceLanguage language) {
  return Lookup(kNames, component, language);
}

// Any language but French gets the English note, the same rule as in Lookup.
const std::string& UnusedEffectNote(InterfaceLanguage language) {
  // Both texts are built on the first call and kept, which is what allows returning a reference to
  // either.
  static const std::string english = "*: no move of the original games has this effect";
  static const std::string french = "* : aucune capacit\xE9 des jeux d'origine n'a cet effet";
  return language == InterfaceLanguage::French ? french : english;
}

}  // namespace brastel
