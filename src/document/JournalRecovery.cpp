/*
 * Settles a write that was cut off, using the journal left beside the image. RecoverJournal reads
 * and decodes the journal, compares the image with it, and writes the old bytes back only if each
 * journaled byte is one the write found or was putting. If the image cannot be written, the
 * journal is handed back in the result, and FilesAsBefore can lay its old bytes over what is read.
 * The journal file is removed only when it is torn or its bytes are back.
 */
#include "document/JournalRecovery.h"

#include <algorithm>
#include <utility>

#include "document/OldBytesPutBack.h"
#include "image/ForwardingFiles.h"
#include "image/OwnedBytes.h"
#include "image/WholeFile.h"

namespace brastel {

namespace {

// A failed opening gives nullopt, which the caller keeps apart from a journal that was read but
// does not decode: only the latter is removed.
std::optional<std::vector<std::uint8_t>> ReadWhole(ImageFiles& files, const std::string& path) {
  const std::unique_ptr<ByteSource> file = files.Open(path, FileAccess::Read);
  if (!file) return std::nullopt;
  return ReadWholeFile(*file);
}

// The image is the journal's own, and no byte of a range was changed by anyone but the write.
JournalFinding Match(ByteSource& image, const Journal& journal) {
  std::vector<std::uint8_t> header(kHeaderRange.end);
  // Size is compared first, as the cheapest test; a short read of the header counts as a mismatch.
  if (image.Size() != journal.imageSize ||
      image.ReadAt(0, header.data(), header.size()) != header.size() || header != journal.header) {
    return JournalFinding::NotThisImage;
  }
  for (const JournalRange& range : journal.ranges) {
    std::vector<std::uint8_t> now(range.before.size());
    // Both sides of a range must have one length, since the loop below uses the same index into
    // each.
    if (range.after.size() != now.size() ||
        image.ReadAt(range.offset, now.data(), now.size()) != now.size()) {
      return JournalFinding::NotThisImage;
    }
    for (std::size_t k = 0; k < now.size(); ++k) {
      // Old and new bytes may be mixed within a range, as a write can stop midway. With before 10
      // 20 and after 30 40, an image holding 30 20 passes, while 30 50 is ChangedSince.
      if (now[k] != range.before[k] && now[k] != range.after[k]) {
        return JournalFinding::ChangedSince;
      }
    }
  }
  // Means only that the old bytes may be put back; nothing has been written yet.
  return JournalFinding::PutBack;
}

// Reads through to the file and then covers the journaled ranges with their old bytes. It keeps
// its own copy of the ranges, so it does not depend on the journal's lifetime.
class SourceAsBefore final : public ByteSource {
 public:
  SourceAsBefore(std::unique_ptr<ByteSource> inner, const Journal& journal)
      : inner_(std::move(inner)), ranges_(journal.ranges) {}

  std::int64_t Size() const override { return inner_->Size(); }
  std::size_t ReadAt(std::uint64_t offset, std::uint8_t* out, std::size_t count) override {
    const std::size_t got = inner_->ReadAt(offset, out, count);
    for (const JournalRange& range : ranges_) {
      // The part the read and the range share. A read of 16 bytes at 100 and a range of 4 at 110
      // give 110 to 114, filling out[10] to out[13]. Without overlap begin is not below end and
      // nothing is copied. Using got rather than count keeps bytes that were not read untouched.
      const std::uint64_t begin = std::max<std::uint64_t>(offset, range.offset);
      const std::uint64_t end =
          std::min<std::uint64_t>(offset + got, range.offset + range.before.size());
      for (std::uint64_t at = begin; at < end; ++at)
        out[at - offset] = range.before[at - range.offset];
    }
    return got;
  }
  bool WriteAt(std::uint64_t, const std::uint8_t*, std::size_t) override { return false; }
  bool Sync() override { return false; }
  bool Close() override { return inner_->Close(); }
  FileIdentity Identity() const override { return inner_->Identity(); }

 private:
  std::unique_ptr<ByteSource> inner_;
  std::vector<JournalRange> ranges_;
};

class FilesAsBeforeJournal final : public ForwardingFiles {
 public:
  FilesAsBeforeJournal(ImageFiles& inner, std::string path, Journal journal)
      : ForwardingFiles(inner), path_(std::move(path)), journal_(std::move(journal)) {}

  std::unique_ptr<ByteSource> Open(const std::string& path, FileAccess access) override {
    // Paths are compared as text, so the image must be asked for by the same spelling.
    if (path != path_) return inner_.Open(path, access);
    if (access == FileAccess::ReadWrite) return nullptr;
    std::unique_ptr<ByteSource> source = inner_.Open(path, access);
    if (!source) return nullptr;
    return std::make_unique<SourceAsBefore>(std::move(source), journal_);
  }
  // The image itself is never replaced nor removed: it is only shown.
  bool Rename(const std::string& from, const std::string& to) override {
    return to != path_ && from != path_ && inner_.Rename(from, to);
  }
  bool Remove(const std::string& path) override { return path != path_ && inner_.Remove(path); }

 private:
  std::string path_;
  Journal journal_;
};

}  // namespace

JournalRecovery RecoverJournal(ImageFiles& files, const std::string& path) {
  JournalRecovery recovery;
  const std::string journalPath = JournalPath(path);
  if (!files.Identify(journalPath)) return recovery;
  const std::optional<std::vector<std::uint8_t>> bytes = ReadWhole(files, journalPath);
  if (!bytes) {
    recovery.finding = JournalFinding::Unreadable;
    return recovery;
  }
  std::optional<Journal> journal = DecodeJournal(*bytes);
  if (!journal) {
    // The journal is synced before the image is touched: one that is not whole never let a
    // byte of the image change.
    files.Remove(journalPath);
    recovery.finding = JournalFinding::Torn;
    return recovery;
  }
  // Matched through a read-only opening first, so that an image the journal does not fit is never
  // opened for writing.
  const std::unique_ptr<ByteSource> read = files.Open(path, FileAccess::Read);
  if (!read) {
    recovery.finding = JournalFinding::Unreadable;
    return recovery;
  }
  recovery.finding = Match(*read, *journal);
  read->Close();
  if (recovery.finding != JournalFinding::PutBack) return recovery;

  const std::unique_ptr<ByteSource> image = files.Open(path, FileAccess::ReadWrite);
  if (image) {
    // Checked again through the opening that writes: the path may name another file by now.
    recovery.finding = Match(*image, *journal);
    if (recovery.finding != JournalFinding::PutBack) return recovery;
    // If this fails, control falls through to HeldInMemory with the journal still on disk for
    // another attempt.
    if (PutBackOldBytes(*image, journal->ranges)) {
      // A journal that stays after its bytes were put back puts back nothing the next time.
      files.Remove(journalPath);
      return recovery;
    }
  }
  recovery.finding = JournalFinding::HeldInMemory;
  // Filled for this finding alone; the ranges were last needed above, so the journal can be moved.
  recovery.journal = std::move(*journal);
  return recovery;
}

std::unique_ptr<ImageFiles> FilesAsBefore(ImageFiles& files, const std::string& path,
                                          const Journal& journal) {
  return std::make_unique<FilesAsBeforeJournal>(files, path, journal);
}

}  // namespace brastel
