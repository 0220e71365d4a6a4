#pragma once
// What the table tests share: images laid out as the games lay out theirs, an open document
// on memory files, and CSV tables to edit cell by cell.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "document/ImageDocument.h"
#include "testing/MemoryFiles.h"
#include "image/SupportedGames.h"
#include "text/Csv.h"

namespace brastel::testing {

using Bytes = std::vector<std::uint8_t>;
// Half-open byte ranges.
using Ranges = std::vector<std::pair<std::int64_t, std::int64_t>>;

// Where the game-like image keeps some free space: 0xFF bytes, as a hack leaves them, inside
// the free space of every mapped game.
inline constexpr std::uint32_t kFreeSpace = 0xF00000;
// Long enough to be free space also in a game whose free regions are not known.
inline constexpr int kFreeSpaceLength = 0x4000 + 64;

// The standard test image of game, with the tables filled as the games' own images hold
// them: names ended by 0xFF and zeros, packed descriptions with the games' tokens (line
// breaks "#", [PK][MN], accents, one byte that has no token of its own), battle and contest
// values in their ranges with the bytes the editor leaves alone set, appeal and jam as tens,
// and a run of 0xFF at kFreeSpace.
Bytes MakeGameLikeImage(const SupportedGame& game);
Bytes MakeStandardImage(const SupportedGame& game);
std::uint8_t VersionOf(const SupportedGame& game);

// One image in memory files, opened in a document.
class OpenImage {
 public:
  explicit OpenImage(Bytes bytes);
  OpenImage(const OpenImage&) = delete;
  OpenImage& operator=(const OpenImage&) = delete;

  static constexpr const char* kPath = "image.gba";
  MemoryFiles files;
  ImageDocument document{files};
  Bytes before;

  const Bytes& Now() const { return *files.Find(kPath); }
  // Reads the table text and imports it: a refusal of the reading comes back as the
  // outcome's refusal.
  ImportOutcome Import(std::string_view text, ImportMode mode = ImportMode::Write);
  std::string ExportCsvText() const;
  std::string ExportJsonText() const;
  // Offsets where the file now differs from before.
  std::vector<std::int64_t> Changed() const;
  // Whether any write reached the file since it was put.
  bool Written() const;
};

// A CSV table as rows of cells, the header first.
struct CsvTable {
  std::vector<CsvRecord> records;

  static CsvTable Parse(const std::string& text);
  std::string Text() const;
  // The column named key (its position in the header).
  std::size_t Column(std::string_view key) const;
  // The cell of move i (row i + 1) in column key.
  std::string& Cell(int i, std::string_view key);
  // Removes the column named key from every row.
  void DropColumn(std::string_view key);
  // Keeps only the header and the rows of these moves.
  void KeepMoves(const std::vector<int>& moves);
};

// The bytes a write of move i owns, as Save writes it: the battle bytes, the contest bytes
// and those of its contest effect; its name slot and its description span when those texts
// are written; its pointer when it is repointed.
Ranges SaveRanges(const GameImage& image, int i, bool name, bool description, bool pointer);
bool Inside(const Ranges& ranges, std::int64_t offset);

}  // namespace brastel::testing
