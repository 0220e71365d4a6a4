#include "document/ImageDocument.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "image/FreeSpace.h"
#include "image/ImageLayout.h"
#include "image/ImageWriting.h"
#include "image/OwnedBytes.h"
#include "image/WholeFile.h"
#include "text/TextUtilities.h"
#include "text/TokenString.h"

namespace brastel {

namespace {

std::string ChangeCase(const std::string& name, NameCase mode) {
  switch (mode) {
    case NameCase::Upper:
      return UpperCaseText(name);
    case NameCase::Title:
      return TitleCaseText(name);
    case NameCase::Lower:
      return LowerCaseText(name);
  }
  return name;
}

// Whether the write starts where a move's description as read starts (the move's own, or
// another's: sharing it) and stays inside that description's span.
bool OverADescription(const MoveTable& moves, const PlannedWrite& write) {
  return std::any_of(moves.begin(), moves.end(), [&](const MoveClass& move) {
    if (move.room < 0 || move.descOffset < 0) return false;
    const ByteRange span = DescriptionSpan(move);
    return span.begin == write.offset && write.End() <= span.end;
  });
}

// Whether the write (a text and its terminator, and the room's 0xFF where they change a byte)
// reaches into the description span of a move whose description starts elsewhere, as import
// judges it: that move's text, or the room it has, would change. Moves that start where the
// write starts share its text, and change with it.
bool OverAnotherDescription(const MoveTable& moves, const PlannedWrite& write) {
  return std::any_of(moves.begin(), moves.end(), [&](const MoveClass& move) {
    if (move.room < 0 || move.descOffset < 0 ||
        static_cast<std::uint32_t>(move.descOffset) == write.offset) {
      return false;
    }
    return Overlaps(DescriptionSpan(move), write.offset, write.End());
  });
}

}  // namespace

OpenOutcome ImageDocument::Open(const std::string& path) {
  Close();
  recovery_ = RecoverJournal(files_, path);
  ImageFiles* files = &files_;
  if (recovery_.finding == JournalFinding::HeldInMemory) {
    filesAsBefore_ = FilesAsBefore(files_, path, recovery_.journal);
    files = filesAsBefore_.get();
  }
  const OpenOutcome outcome = OpenImage(image_, path, *files);
  if (outcome.game == nullptr) {
    // Tables read at offsets that do not describe this file would be garbage: nothing is
    // kept open.
    image_.RomIn.Close();
    return outcome;
  }
  path_ = path;
  game_ = outcome.game;
  header_ = outcome.header;
  opened_ = outcome;
  identity_ = image_.RomIn.Identity();
  TakeBytesAsRead();
  return outcome;
}

void ImageDocument::Close() {
  image_.RomIn.Close();
  filesAsBefore_.reset();
  recovery_ = {};
  path_.clear();
  game_ = nullptr;
  header_ = {};
  opened_ = {};
  identity_ = {};
  asRead_.Clear();
  tables_.clear();
  history_.Clear();
  backupMade_ = false;
  waiveBackup_ = false;
}

void ImageDocument::Reload() {
  if (!IsOpen()) return;
  LoadTables(image_);
  TakeBytesAsRead();
}

void ImageDocument::TakeBytesAsRead() {
  tables_ = GameTableRanges(image_);
  // Nothing is written into tables that failed the opening's check, so nothing is compared;
  // and such tables (a text that never ends) may run over megabytes.
  if (IsReadOnly()) return;
  std::vector<ByteRange> owned = tables_;
  owned.push_back(kHeaderRange);
  for (const MoveClass& move : image_.Moves) {
    const ByteRange span = DescriptionSpan(move);
    if (span.end > span.begin) owned.push_back(span);
  }
  asRead_.Take(image_.RomIn, std::move(owned));
}

int ImageDocument::DescriptionRoomAt(std::uint32_t offset) {
  if (!IsOpen()) return -1;
  return DescriptionRoom(image_.RomIn, offset);
}

int ImageDocument::MoveUsingOffset(std::uint32_t offset, int except) const {
  if (!IsOpen()) return -1;
  return MoveWhoseDescriptionHolds(image_.Moves, offset, except);
}

std::optional<std::uint32_t> ImageDocument::FindFreeSpace(int i, std::optional<std::uint32_t> after,
                                                          const std::string* shown) {
  if (!IsOpen() || i < 0 || i >= kMoveCount) return std::nullopt;
  const auto gameBytes = [](const std::string& text) {
    return static_cast<std::uint32_t>(text.size()) -
           static_cast<std::uint32_t>(BracketOverhead(text));
  };
  std::uint32_t length = gameBytes(image_.Moves[static_cast<std::size_t>(i)].description);
  if (shown != nullptr) length = std::max(length, gameBytes(*shown));
  FreeSpaceQuery query = FreeSpaceQueryFor(image_, *game_);
  query.length = length + 1;
  query.after = after;
  return brastel::FindFreeSpace(image_.RomIn, *game_, query);
}

DescriptionPlace ImageDocument::PlaceOf(int i, std::uint32_t offset) {
  if (!IsOpen()) return DescriptionPlace::PastEnd;
  return DescriptionPlaceAt(Ground(), i, offset);
}

DescriptionThere ImageDocument::DescriptionAt(std::uint32_t offset) {
  if (!IsOpen()) return {};
  return ReadDescription(image_.RomIn, offset);
}

DescriptionGround ImageDocument::Ground() {
  return DescriptionGround{image_, *game_, tables_, identity_.size};
}

// --- the transaction ------------------------------------------------------------------

void ImageDocument::PrepareBefore(WritePlan& plan) {
  WritePlan kept;
  kept.reserve(plan.size());
  for (PlannedWrite& write : plan) {
    write.before.resize(write.after.size());
    if (!asRead_.Copy(write.offset, write.before.size(), write.before.data())) {
      // A place never read before (an import's new description place): what is there now is
      // what the write is checked against.
      const std::size_t got =
          image_.RomIn.ReadAt(write.offset, write.before.data(), write.before.size());
      if (got < write.before.size()) continue;  // past the end: refused by the recorder
    }
    std::size_t last = write.after.size();
    while (last > 0 && write.after[last - 1] == write.before[last - 1]) --last;
    if (last == 0) continue;  // changes nothing
    if (write.part == WritePart::Description) {
      // The text and its terminator stay whole, so that the check covers the end of the
      // text. Over a description as read, the 0xFF filling the rest of its room clears what
      // is left of the old text, and goes only where it changes a byte; anywhere else (free
      // space, bytes the user agreed to write over) only the text and its terminator go.
      const auto end = std::find(write.after.begin(), write.after.end(), Terminator);
      const std::size_t textEnd =
          std::min(static_cast<std::size_t>(end - write.after.begin()) + 1, write.after.size());
      last = OverADescription(image_.Moves, write) ? std::max(last, textEnd) : textEnd;
      write.after.resize(last);
      write.before.resize(last);
      // Its text and terminator already there (an old export's text at its old place): the
      // write changes nothing, and goes over nothing.
      if (write.after == write.before) continue;
    }
    kept.push_back(std::move(write));
  }
  plan = std::move(kept);
}

std::optional<WriteRule> ImageDocument::BrokenRule(const WritePlan& plan, bool overwrite) const {
  for (const PlannedWrite& write : plan) {
    if (Overlaps(kHeaderRange, write.offset, write.End())) return WriteRule::Header;
    if (write.part != WritePart::Description) continue;
    for (const ByteRange& table : tables_) {
      if (Overlaps(table, write.offset, write.End())) return WriteRule::GameTables;
    }
    if (!overwrite && OverAnotherDescription(image_.Moves, write)) {
      return WriteRule::OtherDescription;
    }
    const bool overDescription = OverADescription(image_.Moves, write);
    const bool overFreeSpace = std::all_of(write.before.begin(), write.before.end(),
                                           [](std::uint8_t b) { return b == Terminator; });
    if (!overDescription && !overFreeSpace && !overwrite) return WriteRule::OtherBytes;
  }
  return std::nullopt;
}

WriteOutcome ImageDocument::Refuse(WriteRule rule) {
  report_ = {};
  report_.outcome = WriteOutcome::Refused;
  report_.rule = rule;
  return WriteOutcome::Refused;
}

bool ImageDocument::MakeBackup(ByteSource& file) {
  lastBackup_ = {BackupResult::Failed, {}};
  const std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(file);
  if (!bytes) return false;
  lastBackup_ = brastel::MakeBackup(files_, path_, *bytes, backupGenerations_);
  return lastBackup_.result == BackupResult::Made;
}

WriteOutcome ImageDocument::Execute(const WritePlan& plan) {
  report_ = {};
  leftByLastWrite_.clear();
  const bool waived = std::exchange(waiveBackup_, false);
  const auto finish = [this](WriteOutcome outcome) {
    report_.outcome = outcome;
    return outcome;
  };
  if (!IsOpen()) return finish(WriteOutcome::NotWritable);
  if (IsReadOnly()) return finish(WriteOutcome::ReadOnly);
  if (plan.empty()) return finish(WriteOutcome::Written);
  for (const PlannedWrite& write : plan) {
    report_.bytesPlanned += static_cast<std::int64_t>(write.after.size());
  }

  WriteTransaction transaction(files_, path_, identity_, asRead_);
  WriteTransaction::Backup backup;
  if (keepBackups_ && !backupMade_ && !waived) {
    backup = [this](ByteSource& file) { return backupMade_ = MakeBackup(file); };
  }
  const WriteOutcome outcome = transaction.Run(plan, backup);
  identity_ = transaction.Identity();
  if (outcome == WriteOutcome::FileChanged || outcome == WriteOutcome::NotWritable ||
      outcome == WriteOutcome::Unreadable || outcome == WriteOutcome::BackupFailed ||
      outcome == WriteOutcome::JournalFailed) {
    return finish(outcome);
  }
  ReadAfter(plan, outcome);
  if (outcome == WriteOutcome::Incomplete) {
    report_.landing = transaction.Landings();
    leftByLastWrite_ = transaction.Held();
  }
  if (outcome == WriteOutcome::Written) report_.bytesChanged = ChangedByteCount(plan);
  return finish(outcome);
}

void ImageDocument::ReadAfter(const WritePlan& plan, WriteOutcome outcome) {
  if (outcome != WriteOutcome::Written) {
    // What the file holds is no longer known: it is read again whole.
    if (outcome == WriteOutcome::Incomplete) asRead_.Clear();
    Reload();
    return;
  }
  std::vector<ByteRange> written;
  for (const PlannedWrite& write : plan) {
    asRead_.Put(write.offset, write.after.data(), write.after.size());
    written.push_back({write.offset, write.End()});
  }
  // Only what the written bytes can change is read again: the rest of the file is as read,
  // and so are the game's tables' places, unless the refresh had to read everything.
  const std::optional<MoveSet> reread = RefreshTables(image_, written);
  if (!reread || IsReadOnly()) {
    TakeBytesAsRead();
    return;
  }
  std::vector<ByteRange> spans;
  for (std::size_t i = 0; i < image_.Moves.size(); ++i) {
    const ByteRange span = DescriptionSpan(image_.Moves[i]);
    if (reread->test(i) && span.end > span.begin) spans.push_back(span);
  }
  asRead_.Take(image_.RomIn, std::move(spans));
}

WriteOutcome ImageDocument::Commit(WritePlan plan, bool overwrite, UndoEntry entry) {
  if (!InsideFile(plan, identity_.size)) return Refuse(WriteRule::PastEndOfFile);
  PrepareBefore(plan);
  if (const std::optional<WriteRule> rule = BrokenRule(plan, overwrite)) return Refuse(*rule);
  // A rename counts the names that change, known once the plan dropped the others.
  if (entry.kind == UndoKind::Rename) entry.moves = static_cast<int>(plan.size());
  const WriteOutcome outcome = Execute(plan);
  if (outcome == WriteOutcome::Written && !plan.empty()) {
    entry.plan = std::move(plan);
    history_.Add(std::move(entry));
  }
  return outcome;
}

// --- the operations -------------------------------------------------------------------

WriteOutcome ImageDocument::SaveMove(int i, const MoveClass& edited, const ContestClass* effect,
                                     bool overwrite) {
  return SaveMove(
      i,
      [&](std::optional<ContestClass>& edit) {
        if (effect != nullptr) edit = *effect;
        return edited;
      },
      overwrite);
}

WriteOutcome ImageDocument::SaveMove(int i, const MoveEdit& edit, bool overwrite) {
  if (!IsOpen() || i < 0 || i >= kMoveCount) return Execute({});
  std::optional<ContestClass> effect;
  const MoveClass edited = edit(effect);

  // The plan is checked against the records as read; the reading after a write replaces
  // them with what the file holds.
  const MoveClass& stored = image_.Moves[static_cast<std::size_t>(i)];
  const TableOffsets& at = image_.Offsets;
  WritePlan plan;
  if (edited.name != stored.name) {
    Add(plan, WritePart::Name, i, EncodeName(at, i, edited.name));
  }
  Add(plan, WritePart::BattleData, i, EncodeBattleBytes(at, i, edited));
  if (edited.description != stored.description) {
    Add(plan, WritePart::Description, i, EncodeDescription(edited, identity_.size));
  }
  Add(plan, WritePart::ContestData, i, EncodeContestBytes(at, i, edited));
  // Appeal and jam are read as tenths, so rewriting one the user left alone could change
  // its byte (25 reads as 2 and would be written as 20): each is written only when edited.
  if (effect && HasContestTables() && edited.contestEffect < kContestEffectCount) {
    const int e = edited.contestEffect;
    const ContestClass& storedEffect = image_.ContestEffects[static_cast<std::size_t>(e)];
    Add(plan, WritePart::ContestEffect, e,
        EncodeContestEffect(at, e, *effect, effect->appeal != storedEffect.appeal,
                            effect->jam != storedEffect.jam));
  }
  UndoEntry entry;
  entry.kind = UndoKind::Save;
  entry.moveName = edited.name;
  return Commit(std::move(plan), overwrite, std::move(entry));
}

bool ImageDocument::CarriesTo(std::uint32_t offset, const std::string& text) {
  if (!IsOpen()) return false;
  const DescriptionThere there = ReadDescription(image_.RomIn, offset);
  // Into another move's room the text would take bytes that move's own text may grow into.
  if (MoveUsingOffset(offset, -1) >= 0 && !text.empty()) return false;
  // A text longer than the room there could only be written cut short.
  const int length = static_cast<int>(text.size()) - BracketOverhead(text);
  return there.text.empty() && length <= there.room;
}

bool ImageDocument::WritesOverOtherBytes(int i, std::uint32_t offset, const std::string* text) {
  if (!IsOpen()) return false;
  return brastel::WritesOverOtherBytes(Ground(), i, offset, text);
}

WriteOutcome ImageDocument::Repoint(int i, std::uint32_t offset, bool overwrite,
                                    const std::string* shown) {
  if (!IsOpen() || i < 0 || i >= kMoveCount) return Execute({});
  switch (PlaceOf(i, offset)) {
    case DescriptionPlace::PastEnd:
      // Such a pointer would also make the tables fail the opening's check.
      return Refuse(WriteRule::TargetPastEnd);
    case DescriptionPlace::Header:
      return Refuse(WriteRule::Header);
    case DescriptionPlace::GameTables:
      return Refuse(WriteRule::GameTables);
    case DescriptionPlace::OtherBytes:
      if (!overwrite && WritesOverOtherBytes(i, offset, shown))
        return Refuse(WriteRule::OtherBytes);
      break;
    default:
      break;
  }
  WritePlan plan;
  Add(plan, WritePart::Pointer, i, EncodePointer(image_.Offsets, i, offset));
  if (shown != nullptr && CarriesTo(offset, *shown)) {
    MoveClass moved = image_.Moves[static_cast<std::size_t>(i)];
    moved.descOffset = static_cast<std::int32_t>(offset);
    moved.room = ReadDescription(image_.RomIn, offset).room;
    moved.description = *shown;
    Add(plan, WritePart::Description, i, EncodeDescription(moved, identity_.size));
  }
  UndoEntry entry;
  entry.kind = UndoKind::Repoint;
  entry.moveName = image_.Moves[static_cast<std::size_t>(i)].name;
  return Commit(std::move(plan), overwrite, std::move(entry));
}

WriteOutcome ImageDocument::RenameAll(NameCase mode) {
  if (!IsOpen()) return Execute({});
  WritePlan plan;
  for (int i = 0; i < kMoveCount; ++i) {
    const std::string& name = image_.Moves[static_cast<std::size_t>(i)].name;
    Add(plan, WritePart::Name, i, EncodeName(image_.Offsets, i, ChangeCase(name, mode)));
  }
  UndoEntry entry;
  entry.kind = UndoKind::Rename;
  return Commit(std::move(plan), false, std::move(entry));
}

WriteOutcome ImageDocument::Undo() {
  return Step(true);
}

WriteOutcome ImageDocument::Redo() {
  return Step(false);
}

WriteOutcome ImageDocument::Step(bool undo) {
  if (!IsOpen() || (undo ? !CanUndo() : !CanRedo())) return Execute({});
  // The file must hold what the entry left there (undo) or what it replaced (redo): nothing is
  // undone over another program's change.
  const WriteOutcome outcome = Execute(undo ? history_.UndoPlan() : history_.RedoPlan());
  if (outcome == WriteOutcome::Written) undo ? history_.Undone() : history_.Redone();
  if (outcome == WriteOutcome::Incomplete) {
    undo ? history_.UndoLeft(std::move(leftByLastWrite_))
         : history_.RedoLeft(std::move(leftByLastWrite_));
  }
  return outcome;
}

WritePlan ImageDocument::ImportWrites(const ImportPlan& plan) const {
  const TableOffsets& at = image_.Offsets;
  const MoveTable& moves = plan.moves;
  const auto move = [&moves](int i) -> const MoveClass& {
    return moves[static_cast<std::size_t>(i)];
  };
  WritePlan writes;
  for (const MoveChange& change : plan.moveChanges) {
    if (change.repoint) {
      Add(writes, WritePart::Pointer, change.index,
          EncodePointer(at, change.index,
                        static_cast<std::uint32_t>(move(change.index).descOffset)));
    }
  }
  // Part by part across the moves, and descriptions in file order, so that the writes of
  // records that lie side by side (name slots, packed descriptions) follow one another.
  for (const MoveChange& change : plan.moveChanges) {
    if (change.name) {
      Add(writes, WritePart::Name, change.index,
          EncodeName(at, change.index, move(change.index).name));
    }
  }
  for (const MoveChange& change : plan.moveChanges) {
    if (change.battle) {
      Add(writes, WritePart::BattleData, change.index,
          EncodeBattleBytes(at, change.index, move(change.index)));
    }
  }
  std::vector<int> descriptions;
  for (const MoveChange& change : plan.moveChanges) {
    if (change.description) descriptions.push_back(change.index);
  }
  std::sort(descriptions.begin(), descriptions.end(),
            [&move](int a, int b) { return move(a).descOffset < move(b).descOffset; });
  for (const int i : descriptions) {
    Add(writes, WritePart::Description, i, EncodeDescription(move(i), identity_.size));
  }
  for (const MoveChange& change : plan.moveChanges) {
    if (change.contest) {
      Add(writes, WritePart::ContestData, change.index,
          EncodeContestBytes(at, change.index, move(change.index)));
    }
  }
  for (const int e : plan.effectChanges) {
    Add(writes, WritePart::ContestEffect, e,
        EncodeContestEffect(at, e, plan.effects[static_cast<std::size_t>(e)]));
  }
  return writes;
}

ImportOutcome ImageDocument::ImportTable(const TableRows& rows, ImportMode mode, bool overwrite,
                                         bool findFreeSpace) {
  ImportOutcome outcome;
  if (!IsOpen()) {
    outcome.write = WriteOutcome::NotWritable;
    return outcome;
  }
  ImportPlanning planning = PlanImport(Ground(), rows, overwrite, findFreeSpace);
  if (planning.refusal) {
    outcome.refusal = std::move(planning.refusal);
    return outcome;
  }
  outcome.plan = std::move(planning.plan);
  if (outcome.plan.moveChanges.empty() && outcome.plan.effectChanges.empty()) return outcome;

  WritePlan plan = ImportWrites(outcome.plan);

  if (mode == ImportMode::DryRun) {
    if (!InsideFile(plan, identity_.size)) {
      outcome.write = Refuse(WriteRule::PastEndOfFile);
      return outcome;
    }
    PrepareBefore(plan);
    if (const std::optional<WriteRule> rule = BrokenRule(plan, overwrite)) {
      outcome.write = Refuse(*rule);
      return outcome;
    }
    outcome.bytesWritten = ChangedByteCount(plan);
    report_ = {};
    report_.bytesChanged = outcome.bytesWritten;
    return outcome;
  }

  UndoEntry entry;
  entry.kind = UndoKind::Import;
  entry.moves = outcome.MovesChanged();
  entry.effects = outcome.EffectsChanged();
  outcome.write = Commit(std::move(plan), overwrite, std::move(entry));
  outcome.bytesWritten = report_.bytesChanged;
  return outcome;
}

}  // namespace brastel
