#pragma once
// The CSV form of a move table: a header row naming the columns, then a row per move.

#include <string_view>

#include "document/TableReading.h"

namespace brastel {

// text: the whole file, UTF-8, with or without a byte-order mark.
TableReading ReadCsvTable(std::string_view text);

}  // namespace brastel
