// What another program does to a file Brastel holds open, done as Linux and Windows do it:
// once a file is removed, nothing is at its name. Wine keeps a removed file at its name, where
// it can still be opened and written, until its last handle closes, which Windows does not
// (it refuses to open such a file); and Wine refuses to rename a file over one that is open.
// So there the file in the way is first moved aside, which a file opened to be shared for
// deleting allows.

#pragma once

#include <filesystem>
#include <system_error>

namespace brastel::testing {

// Removes the file at path; nothing is at its name afterwards.
void RemoveNow(const std::filesystem::path& path, std::error_code& error);

// Renames from onto to, over whatever file is there.
void RenameOnto(const std::filesystem::path& from, const std::filesystem::path& to,
                std::error_code& error);

}  // namespace brastel::testing
