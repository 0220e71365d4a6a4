#pragma once
// One write into the open image, once its plan is made and checked: the steps between "the
// plan may go" and "this is what the file holds now".
// 1. Compare: with the file open for writing, the path must still name the file opened,
//    unchanged in size and time, and the header and every range must still hold the bytes
//    read; otherwise nothing is written.
// 2. Back up, when the document asks for it.
// 3. Journal: every range with its old and new bytes goes into a journal beside the image,
//    synced with its folder, before the first byte of the image changes.
// 4. Write every range and sync the image; only then remove the journal, so that a write cut
//    off anywhere (the program killed, the power lost) is put back by the next opening.
// 5. On a failure, put back the ranges already written, and read back what the file now
//    holds when even that failed.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "document/BytesAsRead.h"
#include "document/WritePlan.h"
#include "image/ByteSource.h"

namespace brastel {

enum class WriteOutcome {
  Written,        // every byte reached the file (or nothing needed writing)
  FileChanged,    // the file is no longer the one opened, or another program changed it
  NotWritable,    // the file is gone or cannot be opened for writing
  Unreadable,     // the bytes to compare could not be read: nothing was written
  RolledBack,     // a write failed part-way and every byte written was put back
  Incomplete,     // a write failed and putting back failed too: LastWrite() says what landed
  Refused,        // the plan broke a rule (LastWrite().rule): nothing was written
  BackupFailed,   // the backup before the first write could not be made: nothing was written
  JournalFailed,  // the journal beside the image could not be made: nothing was written
  ReadOnly,       // the document is read-only (IsReadOnly()): nothing is written
};

// True when the operation left the file as it was.
inline bool WroteNothing(WriteOutcome outcome) {
  return outcome != WriteOutcome::Written && outcome != WriteOutcome::Incomplete;
}

// Why a plan was refused before anything was written.
enum class WriteRule {
  PastEndOfFile,  // a range lies at or past the end of the file
  Header,         // a description inside the cartridge header
  GameTables,     // a description inside the game's own tables
  OtherBytes,     // a description over bytes that are not free, without the user's leave
  // A description changing bytes of another move's description (its text, terminator or room)
  // that does not start where it starts, without the user's leave.
  OtherDescription,
  TargetPastEnd,  // a pointer to no byte of the file
};

// What part of a failed write reached the file, read back from it.
enum class Landing { Written, NotWritten, Partly };

struct PartLanding {
  WritePart part = WritePart::Name;
  int index = 0;
  Landing landing = Landing::NotWritten;
};

// The last operation's write, beyond its outcome.
struct WriteReport {
  WriteOutcome outcome = WriteOutcome::Written;
  // Bytes whose value changed in the file (a dry run: would change).
  std::int64_t bytesChanged = 0;
  // Bytes the write was to put, counted before it began, whatever happened then.
  std::int64_t bytesPlanned = 0;
  std::optional<WriteRule> rule;
  // For Incomplete: each part the write touched, once, in the plan's order.
  std::vector<PartLanding> landing;
};

class WriteTransaction {
 public:
  // The file at path as the document last read or wrote it: its identity and the bytes it
  // held where a write may go.
  WriteTransaction(ImageFiles& files, const std::string& path, const FileIdentity& identity,
                   const BytesAsRead& asRead)
      : files_(files), path_(path), identity_(identity), asRead_(asRead) {}

  // Called once the file was found unchanged, before its first byte is written, with the
  // file open for writing; false refuses the write with BackupFailed.
  using Backup = std::function<bool(ByteSource& file)>;
  // Steps 1 to 5 for a plan whose every range has its `before`.
  WriteOutcome Run(const WritePlan& plan, const Backup& backup);

  // The file's identity once Run is over: its new size and time while the path still names
  // the same file, the identity given otherwise.
  const FileIdentity& Identity() const { return identity_; }
  // For Incomplete: each part of the plan, once, and what of it reached the file.
  const std::vector<PartLanding>& Landings() const { return landings_; }
  // For Incomplete: what each range of the plan holds now, read back from the file (empty
  // where it could not be read).
  const std::vector<std::vector<std::uint8_t>>& Held() const { return held_; }

 private:
  bool IsUnchanged(const FileIdentity& now) const;
  // nullopt when the open file holds the header and every range's `before`; otherwise
  // FileChanged, or Unreadable when they could not be read.
  std::optional<WriteOutcome> NotAsRead(ByteSource& file, const WritePlan& plan) const;
  // Writes every range and syncs. How many ranges may have changed when a write or the sync
  // failed (every one for a sync); one more than the plan holds when all is on the disk.
  static std::size_t WriteAll(ByteSource& file, const WritePlan& plan);
  // Puts back `before` of the first count ranges and syncs; RolledBack when all of it is on
  // the disk, Incomplete otherwise. Through a new opening when file is null.
  WriteOutcome PutBack(std::unique_ptr<ByteSource> file, const WritePlan& plan, std::size_t count);
  // Fills Landings() and Held(); true when every range holds its `before`: nothing changed.
  bool ReadBackLandings(const WritePlan& plan);

  ImageFiles& files_;
  const std::string& path_;
  FileIdentity identity_;
  const BytesAsRead& asRead_;
  std::vector<PartLanding> landings_;
  std::vector<std::vector<std::uint8_t>> held_;
};

}  // namespace brastel
