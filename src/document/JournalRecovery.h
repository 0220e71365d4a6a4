#pragma once
// What opening an image does with a journal found beside it: a write that never finished is
// put back before anything of the image is read, as long as the image is still the one the
// journal was written for and every range holds, byte by byte, what the write found there or
// what it was putting; anything else is left as it is, and said.

#include <memory>
#include <string>

#include "document/RollbackJournal.h"
#include "image/ByteSource.h"

namespace brastel {

enum class JournalFinding {
  None,          // no journal beside the image
  Torn,          // a journal cut off while it was written (the image was never touched): removed
  PutBack,       // a write that never finished: its old bytes are back, the journal removed
  NotThisImage,  // the journal is of another image (another size or header): both left
  ChangedSince,  // a range holds bytes the write neither found nor put: both left
  Unreadable,    // the journal could not be read: both left
  HeldInMemory,  // the image cannot be written: its old bytes are shown, both left
};

// Whether the image must stay as it is while the journal is beside it.
inline bool JournalLeftBeside(JournalFinding finding) {
  return finding == JournalFinding::NotThisImage || finding == JournalFinding::ChangedSince ||
         finding == JournalFinding::Unreadable || finding == JournalFinding::HeldInMemory;
}

struct JournalRecovery {
  JournalFinding finding = JournalFinding::None;
  // HeldInMemory: the journal whose old bytes are shown.
  Journal journal;
};

// Looks for the journal of the image at path and does with it what the finding says.
JournalRecovery RecoverJournal(ImageFiles& files, const std::string& path);

// Files that read the image at path as it was before the journal's write (its old bytes laid
// over what the file holds), and never write it; every other path as files has it.
std::unique_ptr<ImageFiles> FilesAsBefore(ImageFiles& files, const std::string& path,
                                          const Journal& journal);

}  // namespace brastel
