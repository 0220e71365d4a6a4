/*
 * Joins the program name and the header's game text with a spaced hyphen.
 */
#include "document/ImageCaption.h"

#include "vocabulary/InterfaceText.h"

namespace brastel {

std::string ImageCaption(const ImageHeader& header) {
  return ProgramName + " - " + GameAndRevisionText(header);
}

}  // namespace brastel
