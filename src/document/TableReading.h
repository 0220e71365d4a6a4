#pragma once
// Reading a move table file (CSV or JSON, told apart by its first character) into rows of
// cells, refusing a file that is not well formed or names a column the table does not have.
// Whether the values fit an image is checked afterwards, against the image.
//
// What a reading holds never grows faster than the file: the CSV is read a cell at a time,
// the JSON through the parser's events without a tree, and a table gives each of the 354
// moves and 48 contest effects once at most, so a table with more rows is refused as soon as
// the row past them is read.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// What the two readers share: a refusal as a reading (column as the file names it, in
// UTF-8), and the line (from 1) of a byte of the text.
TableReading RefusedReading(ImportPlace place, int number, std::string_view column, ImportRule rule,
                            std::vector<std::string> values = {});
int LineAt(std::string_view text, std::size_t offset);

}  // namespace brastel
