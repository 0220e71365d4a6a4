#pragma once
// Display names of the numbers the user picks from the four drop-down lists. Item i of a
// list is the number i; the texts carry no game rules.

#include <array>
#include <string>
#include <vector>

#include "vocabulary/InterfaceText.h"

namespace brastel {

// List[language][i]: every language row has the same number of entries.
using VocabularyList = std::array<std::vector<std::string>, kLanguageCount>;

extern const VocabularyList TypeNames;         // 18
extern const VocabularyList EffectNames;       // 256, English only
extern const VocabularyList TargetNames;       // 8
extern const VocabularyList ContestTypeNames;  // 5

}  // namespace brastel
