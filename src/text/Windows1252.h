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
// Where the first byte lies that starts no well-formed UTF-8 character (an overlong form, a
// surrogate or a code point past U+10FFFF included); npos when the whole text is UTF-8.
std::size_t FirstNonUtf8Byte(std::string_view text);
// Every character of the UTF-8 text has a Windows-1252 byte: the crossing loses nothing.
bool CrossesToWindows1252(std::string_view utf8);

}  // namespace brastel
