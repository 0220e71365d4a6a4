#pragma once
// Program texts are Windows-1252 bytes; the world outside (JSON, scenario files, terminals)
// speaks UTF-8. These are the two crossings.

#include <string>
#include <string_view>

namespace brastel {

// The five unassigned bytes of 0x80..0x9F pass as the C1 control characters of that value.
std::string Windows1252ToUtf8(std::string_view bytes);
// A character Windows-1252 lacks, or a broken UTF-8 sequence, becomes "?".
std::string Utf8ToWindows1252(std::string_view utf8);

}  // namespace brastel
