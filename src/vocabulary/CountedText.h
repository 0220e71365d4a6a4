#pragma once
// A figure with the noun it counts, singular or plural as the language takes that figure:
// English says "0 moves" and "1 move", French "0 capacité" and "1 capacité".

#include <string>

#include "vocabulary/InterfaceText.h"

namespace brastel {

// The text of one (for a singular figure) or many, its {1} replaced by count.
std::string CountedText(long long count, TextId one, TextId many, InterfaceLanguage language);

}  // namespace brastel
