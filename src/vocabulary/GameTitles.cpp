/*
 * Turns a four-character game code into a title such as "Rubis (anglais)". GameTitle splits the
 * code in two, looks each part up in its own table through Find, and lets In choose the wording
 * for the interface language.
 */
#include "vocabulary/GameTitles.h"

#include <array>

namespace brastel {
namespace {

struct Name {
  std::string_view code;
  std::string_view english;
  std::string_view french;
};

// The first three characters of a code name the game, the fourth the language of the release.
constexpr std::array<Name, 5> kGames{{
    {"AXV", "Ruby", "Rubis"},
    {"AXP", "Sapphire", "Saphir"},
    {"BPE", "Emerald",
     "\xC9"
     "meraude"},
    {"BPR", "FireRed", "RougeFeu"},
    {"BPG", "LeafGreen", "VertFeuille"},
}};
constexpr std::array<Name, 2> kReleases{{
    {"E", "English", "anglais"},
    {"F", "French",
     "fran\xE7"
     "ais"},
}};

// A template because the two tables differ in length; the result points into the table, or is null
// on a miss.
template <std::size_t N>
const Name* Find(const std::array<Name, N>& names, std::string_view code) {
  for (const Name& name : names) {
    if (name.code == code) return &name;
  }
  return nullptr;
}

std::string_view In(const Name& name, InterfaceLanguage language) {
  return language == InterfaceLanguage::French ? name.french : name.english;
}

}  // namespace

std::string GameTitle(std::string_view code, InterfaceLanguage language) {
  // Besides refusing other lengths, this keeps substr(3) from throwing on a code shorter than
  // three characters.
  if (code.size() != 4) return {};
  const Name* game = Find(kGames, code.substr(0, 3));
  const Name* release = Find(kReleases, code.substr(3));
  // Both parts must be known: "BPES" finds Emerald but no release, so it gives an empty title.
  if (game == nullptr || release == nullptr) return {};
  std::string title(In(*game, language));
  title += " (";
  title += In(*release, language);
  title += ')';
  return title;
}

}  // namespace brastel
