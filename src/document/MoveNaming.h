#pragma once
// How every message names a move: by its number in the games, as the decompilations and ROM
// hackers count (TACKLE is move 33), then its name.

#include <string>

#include "image/MoveRecords.h"
#include "vocabulary/InterfaceText.h"

namespace brastel {

// "move 33 TACKLE" for move i (its place in the list, 0 to 353), in language (Windows-1252);
// "move 33" when no table gives the name.
std::string MoveNameText(int i, const MoveTable* moves, InterfaceLanguage language);

}  // namespace brastel
