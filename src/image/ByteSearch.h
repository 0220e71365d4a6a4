#pragma once
// Finding runs of bytes anywhere in an image.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "image/RomStreams.h"

namespace brastel {

// For each key, the offset of the first place in the file (below 4 GiB) that holds it; nullopt
// when none does or the key is empty. The file is read once for all of them, and no further
// than the last key found.
std::vector<std::optional<std::uint32_t>> FindEachKey(
    RomInStream& in, std::span<const std::span<const std::uint8_t>> keys);

}  // namespace brastel
