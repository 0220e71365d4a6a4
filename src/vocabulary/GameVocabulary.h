#pragma once
// Display names of the numbers the user picks from the four drop-down lists. Item i of a
// list is the number i; the texts carry no game rules.

#include <array>
#include <string>
#include <vector>

#include "vocabulary/InterfaceText.h"

namespace brastel {

// List[language][i]: every language row has the same number of entries.
using VocabularyList = LanguageColumns<std::vector<std::string>>;

extern const VocabularyList TypeNames;         // 18
extern const VocabularyList EffectNames;       // 256, English only
extern const VocabularyList TargetNames;       // 8
extern const VocabularyList ContestTypeNames;  // 5

// The row a list shows in language: its own, or the English one while the language has no
// names in that list (every text empty), so that no list is shown as blank rows.
const std::vector<std::string>& ShownNames(const VocabularyList& list, InterfaceLanguage language);

}  // namespace brastel
