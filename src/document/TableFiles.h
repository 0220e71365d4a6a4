#pragma once
// Reading and writing a move table file whole. A table is small, so it is read and written
// in one piece.

#include <optional>
#include <string>

namespace brastel {

// The file's bytes; nothing when it cannot be read (missing, a folder, no permission).
std::optional<std::string> ReadTableFile(const std::string& path);
// Creates or replaces the file with text; false when any of it did not reach the file.
bool WriteTableFile(const std::string& path, const std::string& text);

}  // namespace brastel
