#pragma once
// Writing a whole file so that it holds either its old bytes or all of the new ones, never a
// part: the bytes go to a new file beside it, which takes its name only once every byte has
// reached the disk. A write that fails (a full disk, a folder that cannot be written, a target
// that cannot be replaced) leaves the old file as it was and removes the new one. One
// implementation per platform, beside the platform's other file calls.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brastel {

// Creates or replaces the file at path (a UTF-8 path on Windows) with bytes; false when it
// still holds what it held before, or does not exist. A file its owner made read-only is not
// replaced, nor is a folder. Through a link, the file the link names is replaced and the link
// stays.
bool ReplaceFileWith(const std::string& path, std::string_view bytes);

// The steps of a replacement, for a caller that renames the new file itself (a backup, which
// first moves older generations aside). NewFileBeside makes a regular file in path's folder,
// ".LEAF.brastel-PROCESS-N", holds the bytes synced and returns its path; nullopt, and nothing
// left, when it could not be made whole.
std::optional<std::string> NewFileBeside(const std::string& path, std::string_view bytes);
// Files NewFileBeside(path) made in a process that is no longer running.
std::vector<std::string> LeftoversBeside(const std::string& path);
// Makes a rename or removal in path's folder last through a power cut.
void SyncFolderOf(const std::string& path);

}  // namespace brastel
