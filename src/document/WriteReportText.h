#pragma once
// What the user is told about a write that did not fully land, in their language: the window
// and the command line say it alike.

#include <optional>
#include <string>

#include "document/ImageDocument.h"
#include "vocabulary/InterfaceText.h"

namespace brastel {

// nullopt for a write that landed (and for BackupFailed, which the caller asks about); the
// names of moves are taken from moves, which hold what the file holds after the write.
std::optional<std::string> WriteReportText(const WriteReport& report, const MoveTable& moves,
                                           InterfaceLanguage language);

// The sentence for a place a description may not go; nullopt for places it may.
std::optional<std::string> PlaceRefusalText(DescriptionPlace place, InterfaceLanguage language);

}  // namespace brastel
