#pragma once
// The move table of an image as a file: the dump object (JSON) that `brastel-tables dump`
// prints, and the CSV table with one row per move.

#include <nlohmann/json.hpp>
#include <string>

#include "image/GameImage.h"
#include "image/ImageLoading.h"

namespace brastel {

// code, version, supported, tablesChecked, caption, offsets, moves, contestEffects. An image
// that is not supported (image nullptr) has offsets of 0, no moves and tables not checked.
// With location, `moved` follows `offsets`: one object per table a hack moved, `table` (as
// TableKey names it) and `offset`, where the game's code points at it.
nlohmann::ordered_json DumpObject(const ImageHeader& header, const GameImage* image,
                                  const TableLocation* location = nullptr);
// The dump object, indented, with a final line feed.
std::string ExportJson(const ImageHeader& header, const GameImage& image,
                       const TableLocation* location = nullptr);
// A header row with every exported column, then one row per move in the games' order, the
// cells separated by separator (a comma, or the semicolon or tab of other spreadsheets); CRLF
// line ends.
std::string ExportCsv(const GameImage& image, char separator = ',');

}  // namespace brastel
