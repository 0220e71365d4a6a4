#pragma once
// An offset in the image as the window, the exported tables and every message show it.

#include <cstdint>
#include <string>

namespace brastel {

// Hexadecimal with the 0x that keeps a spreadsheet from reading it as a decimal number.
std::string OffsetText(std::uint32_t offset);

}  // namespace brastel
