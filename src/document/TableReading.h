#pragma once
// Reading a move table file (CSV or JSON, told apart by its first character) into rows of
// cells, refusing a file that is not well formed or names a column the table does not have.
// Whether the values fit an image is checked afterwards, against the image.

#include <optional>
#include <string_view>

#include "document/ImportRefusal.h"
#include "document/TableRows.h"

namespace brastel {

struct TableReading {
  TableRows rows;
  std::optional<ImportRefusal> refusal;  // set: rows is empty
};

// text: the whole file. It is JSON when its first character (after a UTF-8 byte-order mark
// and white space) is "{" or "[", CSV otherwise.
TableReading ReadTableText(std::string_view text);

}  // namespace brastel
