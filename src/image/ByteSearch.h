#pragma once
// Finding a run of bytes anywhere in an image.

#include <cstdint>
#include <optional>
#include <span>

#include "image/RomStreams.h"

namespace brastel {

// The offset of the first place in the file (below 4 GiB) that holds key; nullopt when none
// does or key is empty.
std::optional<std::uint32_t> FindBytes(RomInStream& in, std::span<const std::uint8_t> key);

}  // namespace brastel
