/*
 * Builds the image in stages: a blank buffer, the header, then move names, description texts and
 * their pointers, and last the code words that lead to the tables. Texts are packed first because
 * their lengths vary, and the starts collected while packing are what the pointer tables are
 * filled from. The two writers at the end put the same bytes either into a plain disk file or
 * through an ImageFiles.
 */
#include "testing/StandardTestImage.h"

#include <algorithm>
#include <fstream>

#include "image/CodePointers.h"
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

// Overwrites in place without growing the image or checking its end, so callers must keep at +
// bytes.size() within it.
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
    // With one byte per character, DESC1 and its 0xFF take 6 bytes, so a run from 0x700000 puts
    // DESC2 at 0x700006.
    starts.push_back(at);
    Place(image, at, bytes);
    at += static_cast<std::uint32_t>(bytes.size());
  }
  return starts;
}

void PlacePointer(std::vector<std::uint8_t>& image, std::uint32_t at, std::uint32_t offset) {
  const std::uint32_t word = 0x08000000 + offset;
  Place(image, at,
        {static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 8),
         static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 24)});
}

// The words of the game's code that point at each table, where the row's map has them; for a
// row without a map, one word per table at kStandardUnmappedWordsStart.
void PlaceCodePointers(std::vector<std::uint8_t>& image, const SupportedGame& game,
                       const std::vector<std::uint32_t>& effectTexts) {
  const TableOffsets& offsets = game.offsets;
  const CodePointerMap* map = CodePointersOf(game);
  for (int t = 0; t < kGameTableCount; ++t) {
    const auto table = static_cast<GameTable>(t);
    if (!HasTable(table, offsets)) continue;
    if (map == nullptr) {
      // The slot follows the table's number, not a running count: table 2 has its word at 0x208
      // even if an earlier table was skipped, whose slot then stays zero.
      PlacePointer(image, kStandardUnmappedWordsStart + 4 * static_cast<std::uint32_t>(t),
                   PointedOffset(table, offsets));
      continue;
    }
    // The mapped code reaches the contest descriptions through a table of pointers, so its words
    // get that table's offset rather than that of the texts.
    const std::uint32_t pointed = table == GameTable::ContestDescriptions
                                      ? map->ContestDescPointersOffset
                                      : PointedOffset(table, offsets);
    for (const std::uint32_t at : map->words[static_cast<std::size_t>(t)].Words()) {
      PlacePointer(image, at, pointed);
    }
  }
  // An offset of 0 means there is no such pointer table; without this test the pointers would be
  // written over the start of the image.
  if (map != nullptr && map->ContestDescPointersOffset != 0) {
    for (std::size_t e = 0; e < effectTexts.size(); ++e) {
      PlacePointer(image,
                   map->ContestDescPointersOffset + kPointerSize * static_cast<std::uint32_t>(e),
                   effectTexts[e]);
    }
  }
}

}  // namespace

std::vector<std::uint8_t> MakeStandardTestImage(std::string_view code, std::uint8_t version) {
  std::vector<std::uint8_t> image;
  MakeStandardTestImage(image, code, version);
  return image;
}

void MakeStandardTestImage(std::vector<std::uint8_t>& image, std::string_view code,
                           std::uint8_t version) {
  // Clears each byte left from an earlier build, while a buffer that is already large enough is
  // not reallocated.
  image.assign(kStandardImageSize, 0x00);
  // A long code is cut and a short one padded with zeros, and the lookup below uses this same
  // fixed-length form.
  std::string headerCode(code.substr(0, kCodeLength));
  headerCode.resize(kCodeLength, '\0');
  std::copy(headerCode.begin(), headerCode.end(), image.begin() + kCodeOffset);
  image[kVersionOffset] = version;

  const SupportedGame* game = FindSupportedGame(headerCode, version);
  // An unknown game still yields a full-size image, with a header and no tables.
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
    // The fixed top byte 0x08 works because offsets in a 16 MiB image fit in three bytes: 0x700006
    // is stored as 06 00 70 08.
    Place(image, offsets.DescPointersOffset + kPointerSize * i,
          {static_cast<std::uint8_t>(pointer), static_cast<std::uint8_t>(pointer >> 8),
           static_cast<std::uint8_t>(pointer >> 16), 0x08});
  }
  std::vector<std::uint32_t> effectTexts;
  if (offsets.HasContestTables()) {
    // Contest records and contest-effect records stay zero.
    effectTexts = PackTexts(image, offsets.ContestDescsOffset, "EFFECT", 0, kContestEffectCount);
  }
  // Runs after the texts are packed, since it needs their starts; without contest tables the list
  // is empty.
  PlaceCodePointers(image, *game, effectTexts);
}

bool WriteStandardTestImage(const std::string& path, std::string_view code, std::uint8_t version) {
  const std::vector<std::uint8_t> image = MakeStandardTestImage(code, version);
  std::ofstream file(FilePath(path), std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(image.data()),
             static_cast<std::streamsize>(image.size()));
  // Closing flushes what is still buffered, so the result is read only afterwards. A failed open
  // also shows in fail().
  file.close();
  return !file.fail();
}

NewImageOutcome CreateStandardTestImage(ImageFiles& files, const std::string& path,
                                        std::string_view code, std::uint8_t version) {
  // A look first spares building 16 MiB for a name that is taken; the exclusive creation
  // decides, as a file may appear at the name between the look and the write.
  if (files.Look(path) != NameHolds::Nothing) return NewImageOutcome::NameTaken;
  const std::vector<std::uint8_t> image = MakeStandardTestImage(code, version);
  if (files.CreateSynced(path, image.data(), image.size())) return NewImageOutcome::Written;
  // The failed creation does not say why, so a second look tells a name taken meanwhile from a
  // write that failed.
  return files.Look(path) == NameHolds::Nothing ? NewImageOutcome::NotWritten
                                                : NewImageOutcome::NameTaken;
}

}  // namespace brastel
