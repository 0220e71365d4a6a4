/*
 * Writes 0x before the digits of ToHex, and zero as 0x0.
 */
#include "document/OffsetText.h"

#include "text/TextUtilities.h"

namespace brastel {

std::string OffsetText(std::uint32_t offset) {
  return "0x" + (offset == 0 ? std::string("0") : ToHex(offset));
}

}  // namespace brastel
