#include "image/RomStreams.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace brastel {

namespace {

// Small enough that refilling after every seek stays cheap (each description and name read
// begins with a seek), large enough that a table of 354 records takes a couple of reads.
constexpr std::size_t kReadAhead = 4096;
// A run of puts longer than this goes out in pieces rather than growing the buffer.
constexpr std::size_t kMaxPending = 1 << 16;

// The descriptor of path when it is a regular file, else -1: a directory opens for reading
// on POSIX but holds no bytes, and a device or FIFO is no image. Its size goes to *size.
int OpenRegularFile(const std::string& path, int flags, std::int64_t* size) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return -1;
  }
  *size = info.st_size;
  return fd;
}

}  // namespace

RomInStream::~RomInStream() {
  Close();
}

bool RomInStream::Open(const std::string& path) {
  Close();
  // Non-blocking, so that a FIFO chosen by mistake is refused below instead of waiting for a
  // writer forever; reads of a regular file are unaffected.
  std::int64_t size = 0;
  fd_ = OpenRegularFile(path, O_RDONLY | O_NONBLOCK, &size);
  return fd_ >= 0;
}

void RomInStream::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  pos_ = 0;
  bufferStart_ = 0;
  buffer_.clear();
}

void RomInStream::Seek(std::uint32_t offset) {
  pos_ = offset;
  buffer_.clear();
}

int RomInStream::Get() {
  if (pos_ < bufferStart_ || pos_ - bufferStart_ >= buffer_.size()) {
    Fill();
    if (buffer_.empty()) return -1;
  }
  const std::uint8_t b = buffer_[pos_ - bufferStart_];
  ++pos_;
  return b;
}

void RomInStream::Fill() {
  buffer_.resize(kReadAhead);
  bufferStart_ = pos_;
  buffer_.resize(ReadAt(pos_, buffer_.data(), buffer_.size()));
}

std::int64_t RomInStream::FileSize() const {
  struct stat info {};
  if (fd_ < 0 || ::fstat(fd_, &info) != 0) return 0;
  return info.st_size;
}

std::size_t RomInStream::ReadAt(std::uint32_t offset, std::uint8_t* out, std::size_t count) {
  if (fd_ < 0) return 0;
  std::size_t done = 0;
  while (done < count) {
    const ssize_t got = ::pread(fd_, out + done, count - done, static_cast<off_t>(offset) + done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

RomOutStream::~RomOutStream() {
  Close();
}

bool RomOutStream::Open(const std::string& path) {
  if (IsOpen()) Close();
  pending_.clear();
  touched_.clear();
  puts_ = 0;
  pos_ = 0;
  size_ = 0;
  failed_ = true;
  if (faults_.failOpen) return false;
  // No O_CREAT and no O_TRUNC: the image is changed in place or not at all.
  fd_ = OpenRegularFile(path, O_RDWR, &size_);
  if (fd_ < 0) return false;
  failed_ = false;
  return true;
}

void RomOutStream::Seek(std::uint32_t offset) {
  if (!FlushPending()) failed_ = true;
  pos_ = offset;
}

void RomOutStream::Put(std::uint8_t b) {
  const std::int64_t at = pos_++;
  if (!touched_.empty() && touched_.back().second == at) {
    ++touched_.back().second;
  } else {
    touched_.emplace_back(at, at + 1);
  }
  if (fd_ < 0) {
    failed_ = true;
    return;
  }
  ++puts_;
  if ((faults_.failAtPut > 0 && puts_ >= faults_.failAtPut) || at >= size_) {
    failed_ = true;
    return;
  }
  if (!pending_.empty() && (pendingStart_ + static_cast<std::int64_t>(pending_.size()) != at ||
                            pending_.size() >= kMaxPending)) {
    if (!FlushPending()) failed_ = true;
  }
  if (pending_.empty()) pendingStart_ = at;
  pending_.push_back(b);
}

bool RomOutStream::Close() {
  if (fd_ < 0) return false;
  if (faults_.failFlush) {
    pending_.clear();
    failed_ = true;
  } else if (!FlushPending()) {
    failed_ = true;
  }
  if (::close(fd_) != 0) failed_ = true;
  fd_ = -1;
  size_ = 0;
  return !failed_;
}

bool RomOutStream::FlushPending() {
  if (pending_.empty() || fd_ < 0) {
    pending_.clear();
    return true;
  }
  std::size_t done = 0;
  bool ok = true;
  while (done < pending_.size()) {
    const ssize_t wrote = ::pwrite(fd_, pending_.data() + done, pending_.size() - done,
                                   static_cast<off_t>(pendingStart_) + done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      ok = false;
      break;
    }
    done += static_cast<std::size_t>(wrote);
  }
  pending_.clear();
  return ok;
}

}  // namespace brastel
