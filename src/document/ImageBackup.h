#pragma once
// The copies of an image kept beside it before Brastel first writes into it in a session.
// NAME.bak is the copy made at the latest such write, NAME.1.bak the one before it, and so on
// for as many generations as the user keeps; NAME.orig.bak is the first copy ever made of the
// image (usually the game as it came), kept until the user deletes it. A copy is a regular
// file written whole beside its name and renamed into place: nothing at these names (a link,
// a FIFO, a device) is ever followed or opened, and no other path is written.

#include <cstdint>
#include <span>
#include <string>

#include "image/ByteSource.h"

namespace brastel {

inline constexpr int kDefaultBackupGenerations = 3;
inline constexpr int kMostBackupGenerations = 10;

// NAME.bak for generation 0, NAME.N.bak for generation N.
std::string BackupName(const std::string& image, int generation);
std::string OriginalBackupName(const std::string& image);

enum class BackupResult {
  Made,
  NotRegular,  // a backup's name holds something other than a regular file: nothing was done
  Failed,      // the copy could not be written or put in place; the older copies are kept
};

struct BackupOutcome {
  BackupResult result = BackupResult::Made;
  // For NotRegular: the name that holds something else.
  std::string blocking;
};

// Writes bytes (the whole image) as the newest backup of image, moving the older generations
// one place along, the oldest of `generations` dropped; generations past that number are left
// as they are. A temporary copy that an earlier run left behind is removed first.
BackupOutcome MakeBackup(ImageFiles& files, const std::string& image,
                         std::span<const std::uint8_t> bytes, int generations);

}  // namespace brastel
