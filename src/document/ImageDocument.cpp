#include "document/ImageDocument.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "document/PlanRecorder.h"
#include "image/FreeSpace.h"
#include "image/ImageLayout.h"
#include "image/ImageWriting.h"
#include "image/OwnedBytes.h"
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

}  // namespace

OpenOutcome ImageDocument::Open(const std::string& path) {
  Close();
  const OpenOutcome outcome = OpenImage(image_, path, files_);
  if (outcome.game == nullptr) {
    // Tables read at offsets that do not describe this file would be garbage: nothing is
    // kept open.
    image_.RomIn.Close();
    return outcome;
  }
  path_ = path;
  game_ = outcome.game;
  header_ = outcome.header;
  identity_ = image_.RomIn.Identity();
  TakeBytesAsRead();
  return outcome;
}

void ImageDocument::Close() {
  image_.RomIn.Close();
  path_.clear();
  game_ = nullptr;
  header_ = {};
  identity_ = {};
  asRead_.Clear();
  tables_.clear();
  undo_.clear();
  redo_.clear();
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
  FreeSpaceQuery query;
  query.lowest = EndOfGameTables(image_);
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

bool ImageDocument::IsFileUnchanged(const FileIdentity& now) const {
  return now.SameFile(identity_) && now.size == identity_.size &&
         now.modified == identity_.modified;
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

bool ImageDocument::PutBack(ByteSource& file, const WritePlan& plan, std::size_t count) {
  bool ok = true;
  for (std::size_t k = 0; k < count && k < plan.size(); ++k) {
    ok = file.WriteAt(plan[k].offset, plan[k].before.data(), plan[k].before.size()) && ok;
  }
  return ok;
}

bool ImageDocument::MakeBackup(ByteSource& file) {
  const std::int64_t size = file.Size();
  if (size < 0) return false;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (file.ReadAt(0, bytes.data(), bytes.size()) != bytes.size()) return false;
  return files_.Replace(BackupPath(), bytes.data(), bytes.size());
}

void ImageDocument::ReadBackLanding(const WritePlan& plan) {
  report_.landing.clear();
  const std::unique_ptr<ByteSource> file = files_.Open(path_, FileAccess::Read);
  for (const PlannedWrite& write : plan) {
    std::vector<std::uint8_t> now(write.after.size());
    const bool read = file && file->ReadAt(write.offset, now.data(), now.size()) == now.size();
    Landing landing = Landing::Partly;
    if (read && now == write.after) landing = Landing::Written;
    if (read && now == write.before) landing = Landing::NotWritten;
    const auto same =
        std::find_if(report_.landing.begin(), report_.landing.end(), [&](const PartLanding& part) {
          return part.part == write.part && part.index == write.index;
        });
    if (same == report_.landing.end()) {
      report_.landing.push_back({write.part, write.index, landing});
    } else if (same->landing != landing) {
      same->landing = Landing::Partly;
    }
  }
}

WriteOutcome ImageDocument::Execute(const WritePlan& plan) {
  report_ = {};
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

  const std::optional<FileIdentity> named = files_.Identify(path_);
  if (!named) return finish(WriteOutcome::NotWritable);
  if (!IsFileUnchanged(*named)) return finish(WriteOutcome::FileChanged);
  std::unique_ptr<ByteSource> file = files_.Open(path_, FileAccess::ReadWrite);
  if (!file) return finish(WriteOutcome::NotWritable);

  // The path may have been pointed elsewhere between the look and the opening, and a
  // program that puts back size and time after writing is told by the bytes alone.
  const auto holds = [&file](std::uint32_t offset, const std::vector<std::uint8_t>& expected) {
    std::vector<std::uint8_t> now(expected.size());
    return file->ReadAt(offset, now.data(), now.size()) == now.size() && now == expected;
  };
  std::vector<std::uint8_t> header(kHeaderRange.end);
  bool unchanged = IsFileUnchanged(file->Identity()) &&
                   asRead_.Copy(0, header.size(), header.data()) && holds(0, header);
  for (std::size_t k = 0; unchanged && k < plan.size(); ++k) {
    unchanged = holds(plan[k].offset, plan[k].before);
  }
  if (!unchanged) {
    file->Close();
    return finish(WriteOutcome::FileChanged);
  }

  if (keepBackups_ && !backupMade_ && !waived) {
    if (!MakeBackup(*file)) {
      file->Close();
      return finish(WriteOutcome::BackupFailed);
    }
    backupMade_ = true;
  }

  std::size_t written = 0;
  bool landed = true;
  for (; landed && written < plan.size(); ++written) {
    const PlannedWrite& write = plan[written];
    landed = file->WriteAt(write.offset, write.after.data(), write.after.size());
  }
  WriteOutcome outcome = WriteOutcome::Written;
  if (!landed) {
    // The range that failed may be half written: it is put back with the others.
    const bool restored = PutBack(*file, plan, written);
    outcome = file->Close() && restored ? WriteOutcome::RolledBack : WriteOutcome::Incomplete;
  } else if (!file->Close()) {
    // Bytes the system took may not have reached the disk: every range is put back through
    // a new opening, so that the file is known to hold what it held.
    file = files_.Open(path_, FileAccess::ReadWrite);
    const bool restored = file && PutBack(*file, plan, plan.size());
    outcome =
        file && file->Close() && restored ? WriteOutcome::RolledBack : WriteOutcome::Incomplete;
  }
  file.reset();

  if (const std::optional<FileIdentity> now = files_.Identify(path_);
      now && now->SameFile(identity_)) {
    identity_ = *now;
  }
  if (outcome == WriteOutcome::Written) {
    std::vector<ByteRange> written;
    for (const PlannedWrite& write : plan) {
      asRead_.Put(write.offset, write.after.data(), write.after.size());
      written.push_back({write.offset, write.End()});
    }
    // Only what the written bytes can change is read again: the rest of the file is as read,
    // and so are the game's tables' places, unless the refresh had to read everything.
    const std::optional<MoveSet> reread = RefreshTables(image_, written);
    if (reread && !IsReadOnly()) {
      std::vector<ByteRange> spans;
      for (std::size_t i = 0; i < image_.Moves.size(); ++i) {
        const ByteRange span = DescriptionSpan(image_.Moves[i]);
        if (reread->test(i) && span.end > span.begin) spans.push_back(span);
      }
      asRead_.Take(image_.RomIn, std::move(spans));
    } else {
      TakeBytesAsRead();
    }
  } else {
    // What the file holds is no longer known: it is read again whole.
    if (outcome == WriteOutcome::Incomplete) asRead_.Clear();
    Reload();
  }
  if (outcome == WriteOutcome::Incomplete) ReadBackLanding(plan);
  if (outcome == WriteOutcome::Written) report_.bytesChanged = ChangedByteCount(plan);
  return finish(outcome);
}

WriteOutcome ImageDocument::Commit(WritePlan plan, bool inside, bool overwrite, UndoEntry entry) {
  if (!inside) return Refuse(WriteRule::PastEndOfFile);
  PrepareBefore(plan);
  if (const std::optional<WriteRule> rule = BrokenRule(plan, overwrite)) return Refuse(*rule);
  const WriteOutcome outcome = Execute(plan);
  if (outcome == WriteOutcome::Written && !plan.empty()) {
    entry.plan = std::move(plan);
    undo_.push_back(std::move(entry));
    redo_.clear();
  }
  return outcome;
}

// --- the operations -------------------------------------------------------------------

WriteOutcome ImageDocument::SaveMove(int i, const MoveClass& edited, const ContestClass* effect) {
  return SaveMove(i, [&](std::optional<ContestClass>& edit) {
    if (effect != nullptr) edit = *effect;
    return edited;
  });
}

WriteOutcome ImageDocument::SaveMove(int i, const MoveEdit& edit) {
  if (!IsOpen() || i < 0 || i >= kMoveCount) return Execute({});
  std::optional<ContestClass> effect;
  const MoveClass edited = edit(effect);

  MoveClass& move = image_.Moves[static_cast<std::size_t>(i)];
  const MoveTexts texts{edited.name != move.name, edited.description != move.description};
  UndoEntry entry;
  entry.kind = UndoKind::Save;
  entry.moveName = edited.name;
  // Memory takes the edit only while the writers run: the plan is checked against the
  // records as read, and the reading after a write replaces them with what the file holds.
  const MoveClass stored = move;
  const bool withEffect =
      effect && HasContestTables() && edited.contestEffect < kContestEffectCount;
  ContestClass* effectRecord = withEffect ? &image_.ContestEffects[edited.contestEffect] : nullptr;
  const std::optional<ContestClass> storedEffect =
      effectRecord ? std::optional<ContestClass>(*effectRecord) : std::nullopt;
  move = edited;
  if (effectRecord) *effectRecord = *effect;
  WritePlan plan;
  bool inside = false;
  {
    PlanRecorder recorder(image_, identity_.size);
    if (texts.name) recorder.Record(WritePart::Name, i, [&] { WriteMoveName(image_, i); });
    recorder.Record(WritePart::BattleData, i, [&] { WriteBattleBytes(image_, i); });
    if (texts.description) {
      recorder.Record(WritePart::Description, i, [&] { WriteMoveDesc(image_, i); });
    }
    recorder.Record(WritePart::ContestData, i, [&] { WriteContestBytes(image_, i); });
    // Appeal and jam are read as tenths, so rewriting one the user left alone could change
    // its byte (25 reads as 2 and would be written as 20): each is written only when edited.
    if (effectRecord && *effectRecord != *storedEffect) {
      const bool appeal = effectRecord->appeal != storedEffect->appeal;
      const bool jam = effectRecord->jam != storedEffect->jam;
      recorder.Record(WritePart::ContestEffect, edited.contestEffect,
                      [&] { WriteContestEffect(image_, edited.contestEffect, appeal, jam); });
    }
    inside = recorder.Finish(plan);
  }
  move = stored;
  if (effectRecord) *effectRecord = *storedEffect;
  return Commit(std::move(plan), inside, false, std::move(entry));
}

WriteOutcome ImageDocument::Repoint(int i, std::uint32_t offset, bool overwrite) {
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
      if (!overwrite) return Refuse(WriteRule::OtherBytes);
      break;
    default:
      break;
  }
  MoveClass& move = image_.Moves[static_cast<std::size_t>(i)];
  UndoEntry entry;
  entry.kind = UndoKind::Repoint;
  entry.moveName = move.name;
  const std::int32_t stored = move.descOffset;
  move.descOffset = static_cast<std::int32_t>(offset);
  WritePlan plan;
  bool inside = false;
  {
    PlanRecorder recorder(image_, identity_.size);
    recorder.Record(WritePart::Pointer, i, [&] { WriteDescPointer(image_, i); });
    inside = recorder.Finish(plan);
  }
  move.descOffset = stored;
  return Commit(std::move(plan), inside, overwrite, std::move(entry));
}

WriteOutcome ImageDocument::RenameAll(NameCase mode) {
  if (!IsOpen()) return Execute({});
  const MoveTable stored = image_.Moves;
  WritePlan plan;
  bool inside = false;
  {
    PlanRecorder recorder(image_, identity_.size);
    for (int i = 0; i < kMoveCount; ++i) {
      std::string& name = image_.Moves[static_cast<std::size_t>(i)].name;
      name = ChangeCase(name, mode);
      recorder.Record(WritePart::Name, i, [&] { WriteMoveName(image_, i); });
    }
    inside = recorder.Finish(plan);
  }
  image_.Moves = stored;
  UndoEntry entry;
  entry.kind = UndoKind::Rename;
  std::vector<int> renamed;
  for (const PlannedWrite& write : plan) renamed.push_back(write.index);
  entry.moves = static_cast<int>(renamed.size());
  const WriteOutcome outcome = Commit(std::move(plan), inside, false, std::move(entry));
  // The count is of the names that changed, known once the plan dropped the others.
  if (outcome == WriteOutcome::Written && !undo_.empty()) {
    undo_.back().moves = static_cast<int>(undo_.back().plan.size());
  }
  return outcome;
}

WriteOutcome ImageDocument::Undo() {
  return Step(undo_, redo_, true);
}

WriteOutcome ImageDocument::Redo() {
  return Step(redo_, undo_, false);
}

WriteOutcome ImageDocument::Step(std::vector<UndoEntry>& from, std::vector<UndoEntry>& to,
                                 bool undo) {
  if (!IsOpen() || from.empty()) return Execute({});
  // The file must hold what the entry left there (undo) or what it replaced (redo): nothing is
  // undone over another program's change.
  const WritePlan plan = undo ? Reversed(from.back().plan) : from.back().plan;
  const WriteOutcome outcome = Execute(plan);
  if (outcome == WriteOutcome::Written) {
    to.push_back(std::move(from.back()));
    from.pop_back();
  }
  return outcome;
}

void ImageDocument::RecordImport(PlanRecorder& recorder, const ImportPlan& plan) {
  for (const MoveChange& change : plan.moveChanges) {
    if (change.repoint) {
      recorder.Record(WritePart::Pointer, change.index,
                      [&] { WriteDescPointer(image_, change.index); });
    }
  }
  // Part by part across the moves, and descriptions in file order, so that the writes of
  // records that lie side by side (name slots, packed descriptions) follow one another.
  for (const MoveChange& change : plan.moveChanges) {
    if (change.name) {
      recorder.Record(WritePart::Name, change.index, [&] { WriteMoveName(image_, change.index); });
    }
  }
  for (const MoveChange& change : plan.moveChanges) {
    if (change.battle) {
      recorder.Record(WritePart::BattleData, change.index,
                      [&] { WriteBattleBytes(image_, change.index); });
    }
  }
  std::vector<int> descriptions;
  for (const MoveChange& change : plan.moveChanges) {
    if (change.description) descriptions.push_back(change.index);
  }
  std::sort(descriptions.begin(), descriptions.end(), [this](int a, int b) {
    return image_.Moves[static_cast<std::size_t>(a)].descOffset <
           image_.Moves[static_cast<std::size_t>(b)].descOffset;
  });
  for (const int i : descriptions) {
    recorder.Record(WritePart::Description, i, [&] { WriteMoveDesc(image_, i); });
  }
  for (const MoveChange& change : plan.moveChanges) {
    if (change.contest) {
      recorder.Record(WritePart::ContestData, change.index,
                      [&] { WriteContestBytes(image_, change.index); });
    }
  }
  for (const int e : plan.effectChanges) {
    recorder.Record(WritePart::ContestEffect, e, [&] { WriteContestEffect(image_, e); });
  }
}

ImportOutcome ImageDocument::ImportTable(const TableRows& rows, ImportMode mode, bool overwrite) {
  ImportOutcome outcome;
  if (!IsOpen()) {
    outcome.write = WriteOutcome::NotWritable;
    return outcome;
  }
  ImportPlanning planning = PlanImport(Ground(), rows, overwrite);
  if (planning.refusal) {
    outcome.refusal = std::move(planning.refusal);
    return outcome;
  }
  outcome.plan = std::move(planning.plan);
  if (outcome.plan.moveChanges.empty() && outcome.plan.effectChanges.empty()) return outcome;

  // Memory takes the plan's tables only while the writers run.
  WritePlan plan;
  bool inside = false;
  std::swap(image_.Moves, outcome.plan.moves);
  if (HasContestTables()) std::swap(image_.ContestEffects, outcome.plan.effects);
  {
    PlanRecorder recorder(image_, identity_.size);
    RecordImport(recorder, outcome.plan);
    inside = recorder.Finish(plan);
  }
  std::swap(image_.Moves, outcome.plan.moves);
  if (HasContestTables()) std::swap(image_.ContestEffects, outcome.plan.effects);

  if (mode == ImportMode::DryRun) {
    if (!inside) {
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
  outcome.write = Commit(std::move(plan), inside, overwrite, std::move(entry));
  outcome.bytesWritten = report_.bytesChanged;
  return outcome;
}

}  // namespace brastel
