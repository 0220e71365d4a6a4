#pragma once
// The JSON form of a move table: an object like the dump, whose "moves" and "contestEffects"
// lists hold an object per move or contest effect.

#include <string_view>

#include "document/TableReading.h"

namespace brastel {

// text: the whole file, UTF-8, without a byte-order mark.
TableReading ReadJsonTable(std::string_view text);

}  // namespace brastel
