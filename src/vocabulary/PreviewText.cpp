/*
 * Holds the English and French wording of the preview and fit messages and hands it out by id and
 * language. A compile-time table pairs each id with its two texts, and a check during compilation
 * ties an entry's position to its id's value. The first lookup turns that table into strings with
 * one column per language; later lookups only index into them. The overload that takes values
 * fetches its pattern through the plain lookup and then fills in the numbered places.
 */
#include "vocabulary/PreviewText.h"

#include <array>
#include <string_view>

namespace brastel {

namespace {

// One row of the table. The views point at string literals, which last for the whole run, so
// nothing is copied or freed here.
struct Entry {
  PreviewTextId id;
  std::string_view english;
  std::string_view french;
};

// Entries stand in enum order, since lookup goes by position. A \x escape takes in every hex digit
// after it, so a literal is split where the next letter is one: "r\xE9" "apprentissage" keeps the
// a out of the escape. Both languages of a pattern must number their places alike, because they
// are filled from the same values.
constexpr std::array kEntries = {
    Entry{PreviewTextId::ScreenSummary, "the summary", "le r\xE9sum\xE9"},
    Entry{PreviewTextId::ScreenMoveRelearner, "the move relearner",
          "le r\xE9"
          "apprentissage des capacit\xE9s"},
    Entry{PreviewTextId::ScreenContestMoveSelection, "the contest move selection",
          "le choix des capacit\xE9s au concours"},
    Entry{
        PreviewTextId::ScreenSummaryTutorContest,
        "the summary, the move tutor and the contest move selection",
        "le r\xE9sum\xE9, le professeur de capacit\xE9s et le choix des capacit\xE9s au concours"},
    Entry{PreviewTextId::ScreenBattleMenu, "the battle menu", "le menu de combat"},
    Entry{PreviewTextId::HeadingSummary, "Summary", "R\xE9sum\xE9"},
    Entry{PreviewTextId::HeadingMoveRelearner, "Move relearner",
          "R\xE9"
          "apprentissage des capacit\xE9s"},
    Entry{PreviewTextId::HeadingContestMoveSelection, "Contest move selection",
          "Choix des capacit\xE9s au concours"},
    Entry{PreviewTextId::HeadingSummaryTutorContest, "Summary, move tutor, contest",
          "R\xE9sum\xE9, professeur, concours"},
    Entry{PreviewTextId::HeadingBattleMenu, "Battle menu", "Menu de combat"},
    Entry{PreviewTextId::LineTooWide, "Line {1} is {2} pixels wide; {3} shows {4}.",
          "La ligne {1} fait {2} pixels de large ; {3} en montre {4}."},
    Entry{PreviewTextId::TooManyLines, "The text has {1} lines; {2} shows {3}.",
          "Le texte a {1} lignes ; {2} en montre {3}."},
    Entry{PreviewTextId::KindName, "name", "nom"},
    Entry{PreviewTextId::KindDescription, "description", "description"},
    Entry{PreviewTextId::KindContestEffect, "contest-effect description",
          "description d'effet de concours"},
    Entry{PreviewTextId::FontNotKnown,
          "No preview is known for this image: where this release keeps its font is not known.",
          "Aucun aper\xE7u n'est connu pour cette image : on ne sait pas o\xF9 cette version "
          "range sa police."},
    Entry{PreviewTextId::FontCutShort, "No preview: the file ends before the game's font does.",
          "Pas d'aper\xE7u : le fichier s'arr\xEAte avant la fin de la police du jeu."},
    Entry{PreviewTextId::FontAllZero,
          "No preview: the game's width table reads all zero in this image, as in a synthetic "
          "one.",
          "Pas d'aper\xE7u : la table des largeurs du jeu ne contient que des z\xE9ros dans "
          "cette image, comme dans une image synth\xE9tique."},
    Entry{PreviewTextId::FontTooWide,
          "No preview: where the game keeps its font, this image holds widths over 16 pixels, "
          "which are no font's.",
          "Pas d'aper\xE7u : l\xE0 o\xF9 le jeu range sa police, cette image contient des "
          "largeurs de plus de 16 pixels, qui ne sont celles d'aucune police."},
    Entry{PreviewTextId::FontNotFound,
          "No preview is known for this image: the English release's font is nowhere in it.",
          "Aucun aper\xE7u n'est connu pour cette image : la police de la version anglaise ne "
          "s'y trouve pas."},
    Entry{PreviewTextId::ViewMenu, "&View", "&Affichage"},
    Entry{PreviewTextId::PreviewMenu, "In-Game &Preview", "&Aper\xE7u dans le jeu"},
    Entry{PreviewTextId::PreviewHeading, "As the game draws it", "Tel que le jeu l'affiche"},
    Entry{PreviewTextId::PreviewFits, "Fits every screen.",
          "Tient sur chaque \xE9"
          "cran."},
    Entry{PreviewTextId::PreviewPictureName, "{1} as {2} draws it", "{1} tel que {2} l'affiche"},
    Entry{PreviewTextId::PreviewOfName, "The name", "Le nom"},
    Entry{PreviewTextId::PreviewOfDescription, "The description", "La description"},
};

// Swapping LineTooWide (10) and TooManyLines (11) in the table, for example, stops the build at
// index 10. Only entries present are compared, so an id appended to the enum needs its entry added
// with it.
static_assert(
    [] {
      for (std::size_t i = 0; i < kEntries.size(); ++i) {
        if (static_cast<std::size_t>(kEntries[i].id) != i) return false;
      }
      return true;
    }(),
    "the entries are in the order of PreviewTextId");

}  // namespace

// The id is used as an index unchecked, so it must be one that has an entry. The reference stays
// valid until the program ends.
const std::string& PreviewText(PreviewTextId id, InterfaceLanguage language) {
  // Built once, on the first call, because callers get a std::string reference and the table holds
  // only views.
  static const auto texts = [] {
    // The Spanish column is never assigned and stays an empty string.
    std::array<LanguageColumns<std::string>, kEntries.size()> built{};
    for (std::size_t i = 0; i < kEntries.size(); ++i) {
      built[i][InterfaceLanguage::English] = kEntries[i].english;
      built[i][InterfaceLanguage::French] = kEntries[i].french;
    }
    return built;
  }();
  return texts[static_cast<std::size_t>(id)][language];
}

std::string PreviewText(PreviewTextId id, InterfaceLanguage language,
                        const std::vector<std::string>& values) {
  return FillIn(PreviewText(id, language), values);
}

}  // namespace brastel
