#pragma once
// The games as the window names them to the user, from the code of a cartridge header.

#include <string>
#include <string_view>

#include "vocabulary/InterfaceText.h"

namespace brastel {

// "Emerald (English)": the game of a header's four-character code and the language of that
// release, in the interface's language (Windows-1252); empty for a code of no game Brastel
// edits.
std::string GameTitle(std::string_view code, InterfaceLanguage language);

}  // namespace brastel
