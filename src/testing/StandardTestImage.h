#pragma once
// The standard test image: 16 MiB of zeros with a header and, for a supported game, tables
// with recognisable contents (MOVE1.., DESC1.., EFFECT0..), and the words of the game's code
// that point at them (for a game with contests, through a table of pointers to the 48
// contest-effect descriptions), so that opening trusts it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "image/ByteSource.h"

namespace brastel {

inline constexpr std::size_t kStandardImageSize = 0x1000000;
inline constexpr std::uint32_t kStandardDescriptionsStart = 0x700000;
// For a game whose code is not mapped: one word pointing at each table, in GameTable order,
// from here (past the header, where no table lies).
inline constexpr std::uint32_t kStandardUnmappedWordsStart = 0x200;

std::vector<std::uint8_t> MakeStandardTestImage(std::string_view code, std::uint8_t version);
// The same into image, whose storage is kept: building many of them then touches 16 MiB of
// fresh memory once rather than once each.
void MakeStandardTestImage(std::vector<std::uint8_t>& image, std::string_view code,
                           std::uint8_t version);
bool WriteStandardTestImage(const std::string& path, std::string_view code, std::uint8_t version);

enum class NewImageOutcome { Written, NameTaken, NotWritten };
// Writes the image as a new file at path through files, where nothing is, and only there:
// whatever holds the name (a file, a link to nothing, a file another program made while the
// image was built) is neither replaced nor written through. NotWritten when the file could not
// be made whole; nothing of it is left then.
NewImageOutcome CreateStandardTestImage(ImageFiles& files, const std::string& path,
                                        std::string_view code, std::uint8_t version);

}  // namespace brastel
