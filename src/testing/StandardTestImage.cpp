#include "testing/StandardTestImage.h"

#include <algorithm>
#include <fstream>

#include "image/FilePath.h"
#include "image/ImageLayout.h"
#include "image/MoveRecords.h"
#include "image/SupportedGames.h"
#include "text/TokenString.h"

namespace brastel {

namespace {

// Game bytes of a plain text followed by one 0xFF.
std::vector<std::uint8_t> Terminated(const std::string& text) {
  return EncodeGameString(text, static_cast<int>(text.size()));
}

void Place(std::vector<std::uint8_t>& image, std::uint32_t at,
           const std::vector<std::uint8_t>& bytes) {
  std::copy(bytes.begin(), bytes.end(), image.begin() + at);
}

// Packs the texts one after another from `at`, each ended by one 0xFF; returns where each
// one starts.
std::vector<std::uint32_t> PackTexts(std::vector<std::uint8_t>& image, std::uint32_t at,
                                     const std::string& prefix, int first, int count) {
  std::vector<std::uint32_t> starts;
  for (int k = 0; k < count; ++k) {
    const std::vector<std::uint8_t> bytes = Terminated(prefix + std::to_string(first + k));
    starts.push_back(at);
    Place(image, at, bytes);
    at += static_cast<std::uint32_t>(bytes.size());
  }
  return starts;
}

}  // namespace

std::vector<std::uint8_t> MakeStandardTestImage(std::string_view code, std::uint8_t version) {
  std::vector<std::uint8_t> image;
  MakeStandardTestImage(image, code, version);
  return image;
}

void MakeStandardTestImage(std::vector<std::uint8_t>& image, std::string_view code,
                           std::uint8_t version) {
  image.assign(kStandardImageSize, 0x00);
  std::string headerCode(code.substr(0, kCodeLength));
  headerCode.resize(kCodeLength, '\0');
  std::copy(headerCode.begin(), headerCode.end(), image.begin() + kCodeOffset);
  image[kVersionOffset] = version;

  const SupportedGame* game = FindSupportedGame(headerCode, version);
  if (game == nullptr) return;
  const TableOffsets& offsets = game->offsets;

  for (int i = 0; i < kMoveCount; ++i) {
    Place(image, offsets.NamesOffset + kNameSlotSize * i,
          EncodeGameString("MOVE" + std::to_string(i + 1), kNameLength));
  }
  // Battle records stay zero.
  const std::vector<std::uint32_t> descriptions =
      PackTexts(image, kStandardDescriptionsStart, "DESC", 1, kMoveCount);
  for (int i = 0; i < kMoveCount; ++i) {
    const std::uint32_t pointer = descriptions[static_cast<std::size_t>(i)];
    Place(image, offsets.DescPointersOffset + kPointerSize * i,
          {static_cast<std::uint8_t>(pointer), static_cast<std::uint8_t>(pointer >> 8),
           static_cast<std::uint8_t>(pointer >> 16), 0x08});
  }
  if (offsets.HasContestTables()) {
    // Contest records and contest-effect records stay zero.
    PackTexts(image, offsets.ContestDescsOffset, "EFFECT", 0, kContestEffectCount);
  }
}

bool WriteStandardTestImage(const std::string& path, std::string_view code, std::uint8_t version) {
  const std::vector<std::uint8_t> image = MakeStandardTestImage(code, version);
  std::ofstream file(FilePath(path), std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(image.data()),
             static_cast<std::streamsize>(image.size()));
  file.close();
  return !file.fail();
}

}  // namespace brastel
