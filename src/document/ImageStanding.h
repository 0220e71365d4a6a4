#pragma once
// What the window and brastel-tables say of an image beyond its tables: why a path was
// refused, which tables a hack moved, and why an image is shown read-only. One text for both,
// so that the window and the command line use the same words.

#include <optional>
#include <string>
#include <vector>

#include "image/ImageLoading.h"
#include "image/TableLocating.h"
#include "vocabulary/InterfaceText.h"

namespace brastel {

// "{path} cannot be read as an image." and the like; empty for PathRefusal::None.
std::string PathRefusalText(PathRefusal refusal, const std::string& path,
                            InterfaceLanguage language);

// The name of a table as the notices give it ("Battle data"), and as dump keys it
// ("battleData").
std::string TableName(GameTable table, InterfaceLanguage language);
std::string TableKey(GameTable table);

// What the code said of one table, as one sentence that names it.
std::string FindingText(const TableFinding& finding, InterfaceLanguage language);

// One line per table that was moved or that no word of the code points at, in table order.
std::vector<std::string> TableNotices(const TableLocation& location, InterfaceLanguage language);

// Why no write goes into the image: the file cut short, what the code said of a table, or the
// tables failing their check where they were read; nullopt when the image can be written.
std::optional<std::string> ReadOnlyReason(const OpenOutcome& outcome, InterfaceLanguage language);

}  // namespace brastel
