#pragma once
// Reading a file whole, for what must hold all of it at once: a backup of the image, a journal
// to decode.

#include <cstdint>
#include <optional>
#include <vector>

#include "image/ByteSource.h"

namespace brastel {

// Every byte the file holds; nullopt when its size is not known or fewer bytes could be read.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(ByteSource& file);

}  // namespace brastel
