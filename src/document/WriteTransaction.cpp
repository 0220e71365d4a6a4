#include "document/WriteTransaction.h"

#include <algorithm>
#include <memory>
#include <span>

#include "document/OldBytesPutBack.h"
#include "document/RollbackJournal.h"
#include "image/OwnedBytes.h"

namespace brastel {

namespace {

// nullopt when the file holds expected at offset; FileChanged when it holds other bytes,
// Unreadable when they could not be read (which says nothing of a change).
std::optional<WriteOutcome> Differs(ByteSource& file, std::uint32_t offset,
                                    const std::vector<std::uint8_t>& expected) {
  std::vector<std::uint8_t> now(expected.size());
  if (file.ReadAt(offset, now.data(), now.size()) != now.size()) return WriteOutcome::Unreadable;
  if (now != expected) return WriteOutcome::FileChanged;
  return std::nullopt;
}

}  // namespace

bool WriteTransaction::IsUnchanged(const FileIdentity& now) const {
  return now.SameFile(identity_) && now.size == identity_.size &&
         now.modified == identity_.modified;
}

std::optional<WriteOutcome> WriteTransaction::NotAsRead(ByteSource& file,
                                                        const WritePlan& plan) const {
  // The path may have been pointed elsewhere between the look and the opening, and a
  // program that puts back size and time after writing is told by the bytes alone.
  std::vector<std::uint8_t> header(kHeaderRange.end);
  if (!IsUnchanged(file.Identity()) || !asRead_.Copy(0, header.size(), header.data())) {
    return WriteOutcome::FileChanged;
  }
  if (const std::optional<WriteOutcome> differs = Differs(file, 0, header)) return differs;
  for (const PlannedWrite& write : plan) {
    if (const std::optional<WriteOutcome> differs = Differs(file, write.offset, write.before)) {
      return differs;
    }
  }
  return std::nullopt;
}

std::size_t WriteTransaction::WriteAll(ByteSource& file, const WritePlan& plan) {
  for (std::size_t k = 0; k < plan.size(); ++k) {
    // The range that failed may be half written: it counts as written.
    if (!file.WriteAt(plan[k].offset, plan[k].after.data(), plan[k].after.size())) return k + 1;
  }
  return file.Sync() ? plan.size() + 1 : plan.size();
}

WriteOutcome WriteTransaction::PutBack(std::unique_ptr<ByteSource> file, const WritePlan& plan,
                                       std::size_t count) {
  if (!file) file = files_.Open(path_, FileAccess::ReadWrite);
  if (!file) return WriteOutcome::Incomplete;
  const std::span<const PlannedWrite> written(plan.data(), std::min(count, plan.size()));
  return PutBackOldBytes(*file, written) ? WriteOutcome::RolledBack : WriteOutcome::Incomplete;
}

bool WriteTransaction::ReadBackLandings(const WritePlan& plan) {
  landings_.clear();
  held_.clear();
  bool unchanged = true;
  const std::unique_ptr<ByteSource> file = files_.Open(path_, FileAccess::Read);
  for (const PlannedWrite& write : plan) {
    std::vector<std::uint8_t> now(write.after.size());
    const bool read = file && file->ReadAt(write.offset, now.data(), now.size()) == now.size();
    unchanged = unchanged && read && now == write.before;
    held_.push_back(read ? now : std::vector<std::uint8_t>{});
    Landing landing = Landing::Partly;
    if (read && now == write.after) landing = Landing::Written;
    if (read && now == write.before) landing = Landing::NotWritten;
    const auto same =
        std::find_if(landings_.begin(), landings_.end(), [&](const PartLanding& part) {
          return part.part == write.part && part.index == write.index;
        });
    if (same == landings_.end()) {
      landings_.push_back({write.part, write.index, landing});
    } else if (same->landing != landing) {
      same->landing = Landing::Partly;
    }
  }
  return unchanged;
}

WriteOutcome WriteTransaction::Run(const WritePlan& plan, const Backup& backup) {
  landings_.clear();
  held_.clear();
  const std::optional<FileIdentity> named = files_.Identify(path_);
  if (!named) return WriteOutcome::NotWritable;
  if (!IsUnchanged(*named)) return WriteOutcome::FileChanged;
  std::unique_ptr<ByteSource> file = files_.Open(path_, FileAccess::ReadWrite);
  if (!file) return WriteOutcome::NotWritable;
  if (const std::optional<WriteOutcome> changed = NotAsRead(*file, plan)) {
    file->Close();
    return *changed;
  }
  if (backup && !backup(*file)) {
    file->Close();
    return WriteOutcome::BackupFailed;
  }
  std::vector<std::uint8_t> header(kHeaderRange.end);
  asRead_.Copy(0, header.size(), header.data());
  const std::vector<std::uint8_t> journal =
      EncodeJournal(JournalOf(plan, identity_.size, std::move(header)));
  const std::string journalPath = JournalPath(path_);
  if (!files_.CreateSynced(journalPath, journal.data(), journal.size())) {
    file->Close();
    return WriteOutcome::JournalFailed;
  }

  WriteOutcome outcome = WriteOutcome::Written;
  if (const std::size_t written = WriteAll(*file, plan); written <= plan.size()) {
    outcome = PutBack(std::move(file), plan, written);
  } else if (!file->Close()) {
    // Bytes the system took may not have reached the disk: every range is put back through
    // a new opening, so that the file is known to hold what it held.
    outcome = PutBack(nullptr, plan, plan.size());
  }
  file.reset();
  // The write is over only once its journal is gone: a journal left beside a finished write
  // would have the next opening put it back.
  if (!files_.Remove(journalPath) && outcome == WriteOutcome::Written) {
    outcome = PutBack(nullptr, plan, plan.size());
  }

  if (const std::optional<FileIdentity> now = files_.Identify(path_);
      now && now->SameFile(identity_)) {
    identity_ = *now;
  }
  // A put-back that failed may have had nothing to put back: the file is told by its bytes.
  if (outcome == WriteOutcome::Incomplete && ReadBackLandings(plan)) {
    outcome = WriteOutcome::RolledBack;
  }
  return outcome;
}

}  // namespace brastel
