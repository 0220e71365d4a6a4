#pragma once
// What the user is told about a write that did not fully land, in their language: the window
// and the command line say it alike.

#include <optional>
#include <string>

#include "document/ImageDocument.h"
#include "vocabulary/InterfaceText.h"

namespace brastel {

// Where the parts a short message leaves out are listed: the window's Show Details, or the
// lines the command line prints after it.
enum class MorePartsIn { ShowDetails, LinesBelow };

// How many parts a message names before it counts the rest: a write of every move touches
// more than a thousand, and a box must fit the screen.
inline constexpr std::size_t kPartsNamed = 6;

// nullopt for a write that landed (and for BackupFailed, which the caller asks about); the
// names of moves are taken from moves, which hold what the file holds after the write. It
// names at most kPartsNamed parts, and counts the others.
std::optional<std::string> WriteReportText(const WriteReport& report, const MoveTable& moves,
                                           InterfaceLanguage language,
                                           MorePartsIn more = MorePartsIn::ShowDetails);
// Every part the report's text left out, with the ones it named: one line each ("Written:
// the name of TACKLE."); empty when the text named them all.
std::string WriteReportDetails(const WriteReport& report, const MoveTable& moves,
                               InterfaceLanguage language);

// The sentence for a place a description may not go; nullopt for places it may.
std::optional<std::string> PlaceRefusalText(DescriptionPlace place, InterfaceLanguage language);

}  // namespace brastel
