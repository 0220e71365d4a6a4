#pragma once
// The one open image: its path, the identity of the file as Brastel last read or wrote it,
// the streams, the offsets and the records. Every write to an image goes through one of its
// whole operations, which keep these rules:
// - Only into the file that was opened: the path must still name the same file, unchanged
//   by any other program since Brastel last read or wrote it, and its header must still name
//   the same game and revision; otherwise nothing is written.
// - Only the bytes the operation owns (the image writers refuse any byte at or past the end).
// - A name or description that was not edited is not rewritten.
// - After a write every table is read again, so that memory equals the file.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "document/TableImport.h"
#include "document/TableRows.h"
#include "image/ByteSource.h"
#include "image/GameImage.h"
#include "image/ImageLoading.h"

namespace brastel {

enum class WriteOutcome {
  Written,      // every byte reached the file
  FileChanged,  // the file is no longer the one opened, or another program changed it
  NotWritable,  // the file is gone or cannot be opened for writing
  Incomplete,   // some bytes may not have reached the file; memory was read again from it
};

// True when the operation wrote nothing at all.
inline bool WroteNothing(WriteOutcome outcome) {
  return outcome == WriteOutcome::FileChanged || outcome == WriteOutcome::NotWritable;
}

enum class NameCase { Upper, Title, Lower };

// What a description pointer at some offset would show: its room and its text.
struct DescriptionThere {
  int room = -1;
  std::string text;
};

enum class ImportMode {
  Write,
  DryRun,  // everything but the write: the plan, and the bytes the write would put
};

struct ImportOutcome {
  // Set when the table was refused: nothing was written.
  std::optional<ImportRefusal> refusal;
  ImportPlan plan;
  WriteOutcome write = WriteOutcome::Written;
  // Bytes that reached the file (a dry run: that the write would put).
  std::int64_t bytesWritten = 0;

  int MovesChanged() const { return static_cast<int>(plan.moveChanges.size()); }
  int EffectsChanged() const { return static_cast<int>(plan.effectChanges.size()); }
};

class ImageDocument {
 public:
  explicit ImageDocument(ImageFiles& files = DiskFiles()) : files_(files) {}
  ImageDocument(const ImageDocument&) = delete;
  ImageDocument& operator=(const ImageDocument&) = delete;

  // Opens path and, when it holds a supported game, loads every table; otherwise nothing is
  // left open.
  OpenOutcome Open(const std::string& path);
  void Close();
  // A supported image is open.
  bool IsOpen() const { return game_ != nullptr; }
  const std::string& Path() const { return path_; }
  const SupportedGame* Game() const { return game_; }
  const ImageHeader& Header() const { return header_; }

  const GameImage& Image() const { return image_; }
  const MoveTable& Moves() const { return image_.Moves; }
  const ContestEffectTable& ContestEffects() const { return image_.ContestEffects; }
  const TableOffsets& Offsets() const { return image_.Offsets; }
  bool HasContestTables() const { return IsOpen() && image_.Offsets.HasContestTables(); }

  // What a move's description would find at offset, before any write: the room it would be
  // given there, as opening measures it (at most kMaxDescriptionRoom; -1 past the end).
  int DescriptionRoomAt(std::uint32_t offset);
  // The lowest-numbered move other than `except` whose description span (its text, terminator
  // and room) holds offset; -1 when none does or no image is open.
  int MoveUsingOffset(std::uint32_t offset, int except) const;
  // Free space for move i's description as it is stored (its game bytes and terminator), above
  // every table of the game and every description span; after the run of 0xFF bytes that holds
  // `after`, when given. nullopt when there is none.
  std::optional<std::uint32_t> FindFreeSpace(int i, std::optional<std::uint32_t> after);

  // Writes move i as edited: its battle bytes and flags, its name and
  // description where they differ from the stored ones, and, for a game with contest
  // tables, its contest bytes and, when given and edited.contestEffect is one of the 48, the
  // appeal and jam of that effect.
  WriteOutcome SaveMove(int i, const MoveClass& edited, const ContestClass* effect);
  // The same, with the record built by edit once the file is open for writing, so that a
  // file that cannot be written is reported before any field is read. When edit throws,
  // nothing is written and the exception goes on to the caller.
  using MoveEdit = std::function<MoveClass(std::optional<ContestClass>& effect)>;
  WriteOutcome SaveMove(int i, const MoveEdit& edit);
  // Points move i's description at offset and reads it and its room from there.
  WriteOutcome Repoint(int i, std::uint32_t offset);
  // Rewrites every name slot in the given case.
  WriteOutcome RenameAll(NameCase mode);
  // Checks every row of the table first; then, in one write, repoints the moves whose
  // descOffset differs, writes with Save's writers each part of a move whose values differ
  // (its battle bytes, its contest bytes, its name and description when they changed), and
  // the appeal and jam of each contest effect that changed. A table that breaks a rule writes
  // nothing; an import that changes nothing opens no write.
  ImportOutcome ImportTable(const TableRows& rows, ImportMode mode = ImportMode::Write);
  // What Repoint(i, offset) would show of the description there.
  DescriptionThere DescriptionAt(std::uint32_t offset);
  // Reads every table again from the open file.
  void Reload();

 private:
  // Opens RomOut on the file opened, when it is still that file.
  WriteOutcome BeginWrite();
  // Closes RomOut, takes the file's new identity and reads the tables again.
  WriteOutcome EndWrite();
  bool IsFileUnchanged(const FileIdentity& now) const;
  // Puts every write of the plan through RomOut, which is open.
  void WritePlan(const ImportPlan& plan);

  ImageFiles& files_;
  GameImage image_;
  std::string path_;
  const SupportedGame* game_ = nullptr;
  ImageHeader header_;
  FileIdentity identity_;
};

}  // namespace brastel
