#pragma once
// Where in the open image a move's description may go, and what it would find there: the
// pointer dialog, a repoint and an import judge an offset alike.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "image/ByteRange.h"
#include "image/GameImage.h"
#include "image/SupportedGames.h"

namespace brastel {

// What a description would find at an offset, as the pointer dialog tells the user.
enum class DescriptionPlace {
  PastEnd,           // no byte of the file
  Header,            // inside the cartridge header: never
  GameTables,        // inside the game's own tables: never
  OwnDescription,    // where the move's description already is
  DescriptionStart,  // the start of another move's description: the two share it
  FreeSpace,         // a 0xFF byte
  OtherBytes,        // any other byte: writing there overwrites other data
};

// An open image as a description's place is judged in it.
struct DescriptionGround {
  // The moves as read, and the file a place's bytes are read from.
  GameImage& image;
  const SupportedGame& game;
  // The game's own tables.
  const std::vector<ByteRange>& tables;
  // The file as it was read: one cut short since is told when a write compares its bytes.
  std::int64_t fileSize = 0;
};

// What kind of place offset is for move i's description.
DescriptionPlace DescriptionPlaceAt(const DescriptionGround& ground, int i, std::uint32_t offset);
// The bytes at offset are already text and its terminator, as a description of text is
// written there (an old export's text still at its old place), and the room there is the
// text's: pointing there and writing text changes none of them.
bool HoldsText(const DescriptionGround& ground, std::uint32_t offset, std::string_view text);
// Putting a move's description showing text at offset goes over bytes that are not free space
// and that it would change: only with the user's leave. nullptr: the text is not known, and
// only the place counts.
bool WritesOverOtherBytes(const DescriptionGround& ground, int i, std::uint32_t offset,
                          const std::string* text);
}  // namespace brastel
