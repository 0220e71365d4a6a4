#pragma once
// The one open image: its path, the identity of the file as Brastel last read or wrote it,
// the streams, the offsets, the records and the bytes read where a write may go. Every write
// to an image (Save, a repoint, the name-case macros, an import, undo, redo) is planned here
// from the records, as bytes at offsets, and checked completely (inside the file, a
// description only where it may go) before a WriteTransaction opens the file for writing.
// A transaction that completed goes onto the undo history; after any write what its bytes
// can change is read again, so that memory equals the file.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "document/BytesAsRead.h"
#include "document/DescriptionPlace.h"
#include "document/ImageBackup.h"
#include "document/JournalRecovery.h"
#include "document/TableImport.h"
#include "document/TableRows.h"
#include "document/UndoHistory.h"
#include "document/WritePlan.h"
#include "document/WriteTransaction.h"
#include "image/ByteSource.h"
#include "image/GameImage.h"
#include "image/ImageLoading.h"
#include "image/OwnedBytes.h"

namespace brastel {

enum class NameCase { Upper, Title, Lower };

enum class ImportMode {
  Write,
  DryRun,  // everything but the write: the plan, and the bytes the write would change
};

struct ImportOutcome {
  // Set when the table was refused: nothing was written.
  std::optional<ImportRefusal> refusal;
  ImportPlan plan;
  WriteOutcome write = WriteOutcome::Written;
  // Bytes whose value changed (a dry run: would change).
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
  // left open. A journal beside the image is dealt with first (Recovery() says how).
  OpenOutcome Open(const std::string& path);
  // What the last Open found beside the image: the journal of a write that never finished.
  const JournalRecovery& Recovery() const { return recovery_; }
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
  // What opening found: where each table was read, and what the game's code said of it.
  const OpenOutcome& Opened() const { return opened_; }
  // The tables read are not this game's move tables (another revision, or a modified game),
  // the file ends before them, or the game's code does not point where they were read; or a
  // journal that could not be put back stays beside the image: the tables are shown as read,
  // and every write is refused.
  bool IsReadOnly() const {
    return IsOpen() && (!image_.TablesChecked || !opened_.location.Trusted() ||
                        JournalLeftBeside(recovery_.finding));
  }

  // What a move's description would find at offset, before any write: the room it would be
  // given there, as opening measures it (at most kMaxDescriptionRoom; -1 past the end).
  int DescriptionRoomAt(std::uint32_t offset);
  // The lowest-numbered move other than `except` whose description span (its text, terminator
  // and room) holds offset; -1 when none does or no image is open.
  int MoveUsingOffset(std::uint32_t offset, int except) const;
  // Free space for move i's description as it is stored (its game bytes and terminator), or for
  // `shown` when that is longer, above every table of the game and every description span;
  // after the run of 0xFF bytes that holds `after`, when given. nullopt when there is none.
  std::optional<std::uint32_t> FindFreeSpace(int i, std::optional<std::uint32_t> after,
                                             const std::string* shown = nullptr);

  // Writes move i as edited: its battle bytes and flags, its name and description where they
  // differ from the stored ones, and, for a game with contest tables, its contest bytes and,
  // when given and edited.contestEffect is one of the 48, the appeal or jam of that effect that
  // differs from the stored one.
  // The description goes over another move's (one that starts inside its room, or whose room
  // it runs into), as over bytes that are not free space, only when overwrite is given (the
  // user agreed to it): otherwise refused with OtherDescription, as import refuses it.
  WriteOutcome SaveMove(int i, const MoveClass& edited, const ContestClass* effect,
                        bool overwrite = false);
  // The same, with the record built by edit first: when edit throws, nothing is written and
  // the exception goes on to the caller.
  using MoveEdit = std::function<MoveClass(std::optional<ContestClass>& effect)>;
  WriteOutcome SaveMove(int i, const MoveEdit& edit, bool overwrite = false);
  // Points move i's description at offset and reads it and its room from there. Refused inside
  // the header or the game's tables, and over other bytes unless overwrite is given (the user
  // agreed to it) or they already hold shown and its terminator. shown, the text the window
  // shows, is written at offset in the same transaction, and undone with the pointer, when the
  // place holds no text and has room for it: the game never points at an empty place the text
  // was meant for. Elsewhere (another move's description: the two share it) the place's own
  // text stays.
  WriteOutcome Repoint(int i, std::uint32_t offset, bool overwrite = false,
                       const std::string* shown = nullptr);
  // Whether Repoint(i, offset, …, &text) would write text at offset: the place holds no text
  // and has room for it.
  bool CarriesTo(std::uint32_t offset, const std::string& text);
  // Whether move i's description showing text (nullptr: not known) at offset would go over
  // bytes that are not free space and that it changes: the rule import, the pointer dialog
  // and Repoint share.
  bool WritesOverOtherBytes(int i, std::uint32_t offset, const std::string* text);
  // Rewrites every name slot in the given case.
  WriteOutcome RenameAll(NameCase mode);
  // Checks every row of the table first; then, in one transaction, repoints the moves whose
  // descOffset differs, writes with Save's writers each part of a move whose values differ
  // (its battle bytes, its contest bytes, its name and description when they changed), and
  // the appeal and jam of each contest effect that changed. A table that breaks a rule writes
  // nothing; an import that changes nothing opens no write. overwrite lets a descOffset lead
  // to bytes that are not free space.
  // findFreeSpace moves a description too long for its room to free space, as Find Free Space
  // and OK would, all in the same transaction.
  ImportOutcome ImportTable(const TableRows& rows, ImportMode mode = ImportMode::Write,
                            bool overwrite = false, bool findFreeSpace = false);
  // What Repoint(i, offset) would show of the description there.
  DescriptionThere DescriptionAt(std::uint32_t offset);
  // What kind of place offset is for move i's description.
  DescriptionPlace PlaceOf(int i, std::uint32_t offset);
  // Reads every table again from the open file.
  void Reload();

  // The detail of the last write: its changed bytes, the rule it broke, what landed.
  const WriteReport& LastWrite() const { return report_; }

  // Undo and redo are transactions too: each goes ahead only while the file holds the bytes
  // the entry wrote (undo) or replaced (redo). Opening or closing an image clears both lists.
  bool CanUndo() const { return history_.CanUndo(); }
  bool CanRedo() const { return history_.CanRedo(); }
  // The entry Undo or Redo would take; nullptr when there is none.
  const UndoEntry* NextUndo() const { return history_.NextUndo(); }
  const UndoEntry* NextRedo() const { return history_.NextRedo(); }
  WriteOutcome Undo();
  WriteOutcome Redo();

  // With backups kept, the first write into an image after it was opened is preceded by a
  // whole copy of it at BackupPath() (document/ImageBackup: older copies move along, up to
  // the generations kept); when the copy cannot be made, that write is refused with
  // BackupFailed and LastBackup() says why. Off until asked for.
  void KeepBackups(bool keep) { keepBackups_ = keep; }
  bool KeepsBackups() const { return keepBackups_; }
  void KeepBackupGenerations(int generations) { backupGenerations_ = generations; }
  const BackupOutcome& LastBackup() const { return lastBackup_; }
  // The next write goes ahead without the backup it would make (the user agreed to it).
  void WaiveBackupOnce() { waiveBackup_ = true; }
  std::string BackupPath() const { return path_ + ".bak"; }

 private:
  // Keeps the bytes a write may go over, with the tables just read: those not held yet are
  // read now; those held stay what was read or written before.
  void TakeBytesAsRead();
  // Fills each range's `before` with the bytes as read, reading what was never read now, and
  // keeps of each range only what changes (a description keeps its text and terminator).
  void PrepareBefore(WritePlan& plan);
  // The rule the plan breaks; overwrite lets a description go over other bytes.
  std::optional<WriteRule> BrokenRule(const WritePlan& plan, bool overwrite) const;
  // Runs the plan as one transaction, reads again what it changed, and reports.
  WriteOutcome Execute(const WritePlan& plan);
  // Memory equals the file again after a transaction: only what the plan's bytes can change
  // is read again when they all landed, everything when what the file holds is not known.
  void ReadAfter(const WritePlan& plan, WriteOutcome outcome);
  WriteOutcome Refuse(WriteRule rule);
  // Checks, fills in and executes plan (refused when it reaches past the end of the file),
  // and on success puts entry (with the plan) on the undo list.
  WriteOutcome Commit(WritePlan plan, bool overwrite, UndoEntry entry);
  bool MakeBackup(ByteSource& file);
  // The plan of an import: the ranges of every part the import changes.
  WritePlan ImportWrites(const ImportPlan& plan) const;
  WriteOutcome Step(bool undo);
  // The open image as the places for a description are judged in it (an image must be open).
  DescriptionGround Ground();

  ImageFiles& files_;
  JournalRecovery recovery_;
  // HeldInMemory: what RomIn reads the image through, its old bytes laid over it.
  std::unique_ptr<ImageFiles> filesAsBefore_;
  GameImage image_;
  std::string path_;
  const SupportedGame* game_ = nullptr;
  ImageHeader header_;
  OpenOutcome opened_;
  FileIdentity identity_;
  BytesAsRead asRead_;
  std::vector<ByteRange> tables_;
  WriteReport report_;
  UndoHistory history_;
  // After an Incomplete write: what each range of its plan held then.
  std::vector<std::vector<std::uint8_t>> leftByLastWrite_;
  bool keepBackups_ = false;
  int backupGenerations_ = kDefaultBackupGenerations;
  BackupOutcome lastBackup_;
  bool backupMade_ = false;
  bool waiveBackup_ = false;
};

}  // namespace brastel
