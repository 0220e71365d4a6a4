#pragma once
// The names of the new files made beside a file before they take its name (a replacement, a
// backup): ".LEAF.brastel-PROCESS-N", hidden, unlike anything a user names, and telling which
// process made them, so that one left behind by a process that ended is known for ours. The
// disk of every platform and the files in memory name them through these alone, so that what
// one makes, the others find.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brastel {

// The start of every name made beside a file whose last part is leaf.
std::string TemporaryPrefix(std::string_view leaf);
// The name of the serial-th file that process made beside leaf.
std::string TemporaryName(std::string_view leaf, std::uint32_t process, std::uint64_t serial);
// The process that made the file named name beside leaf; nullopt when name is none of them.
std::optional<std::uint32_t> TemporaryMaker(std::string_view leaf, std::string_view name);

}  // namespace brastel
