#pragma once
// What the user is told of a journal that opening found beside the image, in their language:
// the window and the command line say it alike, the window all but a torn journal's line.

#include <optional>
#include <string>

#include "document/JournalRecovery.h"
#include "vocabulary/InterfaceText.h"

namespace brastel {

// imageName and journalName as the user should read them (their file names); nullopt when no
// journal was found.
std::optional<std::string> JournalText(JournalFinding finding, const std::string& imageName,
                                       const std::string& journalName, InterfaceLanguage language);

}  // namespace brastel
