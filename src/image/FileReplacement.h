#pragma once
// Writing a whole file so that it holds either its old bytes or all of the new ones, never a
// part: the bytes go to a new file beside it, which takes its name only once every byte has
// reached the disk. A write that fails (a full disk, a folder that cannot be written, a target
// that cannot be replaced) leaves the old file as it was and removes the new one. One
// implementation per platform, beside the platform's other file calls.

#include <string>
#include <string_view>

namespace brastel {

// Creates or replaces the file at path (a UTF-8 path on Windows) with bytes; false when it
// still holds what it held before, or does not exist. A file its owner made read-only is not
// replaced, nor is a folder. Through a link, the file the link names is replaced and the link
// stays.
bool ReplaceFileWith(const std::string& path, std::string_view bytes);

}  // namespace brastel
