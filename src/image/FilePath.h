#pragma once
// Paths travel through Brastel as std::string: the bytes the system itself uses on POSIX
// (which need not be valid UTF-8), UTF-8 on Windows, whose own paths are UTF-16. These two
// convert at the standard library's file calls; they live beside the platform's file calls.

#include <filesystem>
#include <string>

namespace brastel {

std::filesystem::path FilePath(const std::string& path);
std::string PathString(const std::filesystem::path& path);

}  // namespace brastel
