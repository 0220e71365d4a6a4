#include "document/WriteTransaction.h"

#include <algorithm>
#include <memory>

#include "image/OwnedBytes.h"

namespace brastel {

namespace {

bool Holds(ByteSource& file, std::uint32_t offset, const std::vector<std::uint8_t>& expected) {
  std::vector<std::uint8_t> now(expected.size());
  return file.ReadAt(offset, now.data(), now.size()) == now.size() && now == expected;
}

}  // namespace

bool WriteTransaction::IsUnchanged(const FileIdentity& now) const {
  return now.SameFile(identity_) && now.size == identity_.size &&
         now.modified == identity_.modified;
}

bool WriteTransaction::HoldsWhatWasRead(ByteSource& file, const WritePlan& plan) const {
  // The path may have been pointed elsewhere between the look and the opening, and a
  // program that puts back size and time after writing is told by the bytes alone.
  std::vector<std::uint8_t> header(kHeaderRange.end);
  if (!IsUnchanged(file.Identity()) || !asRead_.Copy(0, header.size(), header.data()) ||
      !Holds(file, 0, header)) {
    return false;
  }
  return std::all_of(plan.begin(), plan.end(), [&file](const PlannedWrite& write) {
    return Holds(file, write.offset, write.before);
  });
}

bool WriteTransaction::PutBack(ByteSource& file, const WritePlan& plan, std::size_t count) {
  bool ok = true;
  for (std::size_t k = 0; k < count && k < plan.size(); ++k) {
    ok = file.WriteAt(plan[k].offset, plan[k].before.data(), plan[k].before.size()) && ok;
  }
  return ok;
}

void WriteTransaction::ReadBackLandings(const WritePlan& plan) {
  landings_.clear();
  const std::unique_ptr<ByteSource> file = files_.Open(path_, FileAccess::Read);
  for (const PlannedWrite& write : plan) {
    std::vector<std::uint8_t> now(write.after.size());
    const bool read = file && file->ReadAt(write.offset, now.data(), now.size()) == now.size();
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
}

WriteOutcome WriteTransaction::Run(const WritePlan& plan, const Backup& backup) {
  landings_.clear();
  const std::optional<FileIdentity> named = files_.Identify(path_);
  if (!named) return WriteOutcome::NotWritable;
  if (!IsUnchanged(*named)) return WriteOutcome::FileChanged;
  std::unique_ptr<ByteSource> file = files_.Open(path_, FileAccess::ReadWrite);
  if (!file) return WriteOutcome::NotWritable;
  if (!HoldsWhatWasRead(*file, plan)) {
    file->Close();
    return WriteOutcome::FileChanged;
  }
  if (backup && !backup(*file)) {
    file->Close();
    return WriteOutcome::BackupFailed;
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
  if (outcome == WriteOutcome::Incomplete) ReadBackLandings(plan);
  return outcome;
}

}  // namespace brastel
