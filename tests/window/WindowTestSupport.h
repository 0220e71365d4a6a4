#pragma once
// What the window tests share: images with random tables, the editor on a scripted port,
// what the editor shows of one move, and the byte ranges each write operation owns.

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "image/ImageWriting.h"
#include "image/SupportedGames.h"
#include "testing/FaultInjectingFiles.h"
#include "testing/ScriptedUserPort.h"
#include "window/BrastelEditor.h"

namespace brastel::testing {

using Bytes = std::vector<std::uint8_t>;
// Half-open byte ranges of a file.
using Ranges = std::vector<std::pair<std::int64_t, std::int64_t>>;

// The standard test image of a game with every table overwritten by random contents: battle
// bytes of any value, pointers into a field of random texts and 0xFF runs, and now and then
// pointers to 0xFFFFFF, past the end of the file, near 0xFFFFFF or into the tables; names and
// descriptions of random bytes with runs of 0xFF. size cuts or keeps the 16 MiB.
Bytes MakeRandomImage(const SupportedGame& game, std::mt19937& random, std::size_t size);

// Where the tables of a game lie in one image: nothing of a move is shown from past this.
std::int64_t TablesEnd(const Bytes& image, const TableOffsets& offsets);

// The editor as a user sees it, on a scripted port.
struct Session {
  // Without the backup a first write would make: 16 MiB copied for each test of a write.
  Session() : editor(std::make_unique<BrastelEditor>(port, files)) {
    Main().KeepBackup1->UserClick();
  }
  forms::ScriptedUserPort port;
  // The disk, with write faults a test may plan.
  FaultInjectingFiles files{DiskFiles()};
  std::unique_ptr<BrastelEditor> editor;

  TMainForm& Main() { return editor->MainForm; }
  TDescPointerForm& Dialog() { return editor->DescPointerForm; }
  const GameImage& Rom() { return editor->state.Document.Image(); }
  // File > Open choosing path.
  void Open(const std::string& path);
  // The texts of the boxes shown since the last call.
  std::vector<std::string> TakeMessages();
};

// Everything the main window shows of the selected move.
struct ShownMove {
  int row = -1;
  std::string name;
  int type = -1;
  std::string power, accuracy, priority, pp, effectAccuracy;
  int effect = -1;
  int target = -1;
  bool flags[6] = {};
  std::string descPointer, description, charsLeft;
  int contestDesc = -1;
  int contestType = -1;
  std::string appeal, jam, contestDescription;
  friend bool operator==(const ShownMove&, const ShownMove&) = default;
};
ShownMove Capture(TMainForm& form);
std::string Describe(const ShownMove& shown);

// What a fresh editor shows of move row of the file at path.
ShownMove ShownAfterReopen(const std::string& path, int row);

// Which texts of a move a save rewrites: only those that were edited.
struct MoveTexts {
  bool name = true;
  bool description = true;
};

// The bytes each write operation may change; a save rewrites only the texts that were edited.
Ranges SaveRanges(const GameImage& rom, int i, int selectedEffect, std::int64_t fileSize,
                  MoveTexts texts = {});
Ranges PointerRanges(const GameImage& rom, int i);
Ranges NameRanges(const GameImage& rom);

// Offsets where a and b differ (and, when the sizes differ, every offset past the shorter).
std::vector<std::int64_t> Differences(const Bytes& a, const Bytes& b);
bool Inside(const Ranges& ranges, std::int64_t offset);
std::int64_t SizeOnDisk(const std::string& path);

// The text a field shows once text is written into n bytes and read back: tokens past the
// n-th dropped, unknown tokens as "?", nothing after a terminator.
std::string AsWrittenAndRead(const std::string& text, int n);

}  // namespace brastel::testing
