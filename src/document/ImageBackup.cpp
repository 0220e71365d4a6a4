/*
 * Makes a backup by writing the new copy under a temporary name first and only then shifting the
 * older ones. The order is check, clear leftovers, write, keep a first original, rotate, rename
 * into place. Once the temporary copy exists, each failure removes it before returning.
 */
#include "document/ImageBackup.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace brastel {

std::string BackupName(const std::string& image, int generation) {
  return generation == 0 ? image + ".bak" : image + "." + std::to_string(generation) + ".bak";
}

std::string OriginalBackupName(const std::string& image) {
  return image + ".orig.bak";
}

BackupOutcome MakeBackup(ImageFiles& files, const std::string& image,
                         std::span<const std::uint8_t> bytes, int generations) {
  // A count of 0 becomes 1, so names.front() below is there to use.
  generations = std::clamp(generations, 1, kMostBackupGenerations);
  std::vector<std::string> names;
  for (int k = 0; k < generations; ++k) names.push_back(BackupName(image, k));
  const std::string original = OriginalBackupName(image);

  // Checked before anything moves, so that a refusal leaves every name as it was.
  bool anyBackup = false;
  std::vector<std::string> all = names;
  all.push_back(original);
  for (const std::string& name : all) {
    const NameHolds holds = files.Look(name);
    if (holds == NameHolds::Other) return {BackupResult::NotRegular, name};
    // The original counts too, and while a numbered copy remains, a deleted original is not made
    // again from later bytes.
    anyBackup = anyBackup || holds == NameHolds::RegularFile;
  }
  for (const std::string& name : {names.front(), original}) {
    for (const std::string& leftover : files.LeftBeside(name)) files.Remove(leftover);
  }

  const std::optional<std::string> fresh =
      files.WriteBeside(names.front(), bytes.data(), bytes.size());
  if (!fresh) return {BackupResult::Failed, {}};
  const auto fail = [&] {
    files.Remove(*fresh);
    return BackupOutcome{BackupResult::Failed, {}};
  };
  // No backup beside the image yet: this copy is the first ever made of it.
  if (!anyBackup) {
    const std::optional<std::string> first =
        files.WriteBeside(original, bytes.data(), bytes.size());
    if (!first) return fail();
    if (!files.Rename(*first, original)) {
      files.Remove(*first);
      return fail();
    }
  }
  // Oldest first: with three generations .1.bak replaces .2.bak, then .bak becomes .1.bak; the
  // other way round .1.bak would be overwritten before it moved.
  for (std::size_t k = names.size() - 1; k > 0; --k) {
    if (files.Look(names[k - 1]) != NameHolds::RegularFile) continue;
    if (!files.Rename(names[k - 1], names[k])) return fail();
  }
  if (!files.Rename(*fresh, names.front())) return fail();
  return {BackupResult::Made, {}};
}

}  // namespace brastel
