#include "image/RomStreams.h"

namespace brastel {

namespace {

// A run of puts longer than this goes out in pieces rather than growing the buffer.
constexpr std::size_t kMaxPending = 1 << 16;

}  // namespace

bool RomInStream::Open(const std::string& path, ImageFiles& files) {
  return Open(files.Open(path, FileAccess::Read));
}

bool RomInStream::Open(std::unique_ptr<ByteSource> source) {
  Close();
  source_ = std::move(source);
  return source_ != nullptr;
}

void RomInStream::Close() {
  if (source_) source_->Close();
  source_.reset();
  pos_ = 0;
  bufferStart_ = 0;
  bufferLength_ = 0;
}

void RomInStream::Seek(std::uint32_t offset) {
  pos_ = offset;
  bufferLength_ = 0;
}

int RomInStream::Get() {
  if (pos_ < bufferStart_ || pos_ - bufferStart_ >= bufferLength_) {
    Fill();
    if (bufferLength_ == 0) return -1;
  }
  const std::uint8_t b = buffer_[pos_ - bufferStart_];
  ++pos_;
  return b;
}

void RomInStream::Fill() {
  // Small enough that refilling after every seek stays cheap. The program itself reads
  // whole tables and texts with ReadAt; byte reads serve short reads at one place.
  bufferStart_ = pos_;
  bufferLength_ = ReadAt(pos_, buffer_.data(), buffer_.size());
}

std::int64_t RomInStream::FileSize() const {
  return source_ ? source_->Size() : 0;
}

std::size_t RomInStream::ReadAt(std::uint32_t offset, std::uint8_t* out, std::size_t count) {
  return source_ ? source_->ReadAt(offset, out, count) : 0;
}

FileIdentity RomInStream::Identity() const {
  return source_ ? source_->Identity() : FileIdentity{};
}

RomOutStream::~RomOutStream() {
  Close();
}

bool RomOutStream::Open(const std::string& path, ImageFiles& files) {
  return Open(files.Open(path, FileAccess::ReadWrite));
}

bool RomOutStream::Open(std::unique_ptr<ByteSource> source) {
  if (IsOpen()) Close();
  pending_.clear();
  pos_ = 0;
  written_ = 0;
  source_ = std::move(source);
  size_ = source_ ? source_->Size() : 0;
  failed_ = source_ == nullptr;
  return source_ != nullptr;
}

void RomOutStream::Seek(std::uint32_t offset) {
  // A seek to where the buffered run ends continues it: names, packed descriptions and other
  // neighbouring records written one after another go out in one write.
  if (pending_.empty() || pendingStart_ + static_cast<std::int64_t>(pending_.size()) != offset) {
    if (!FlushPending()) failed_ = true;
  }
  pos_ = offset;
}

void RomOutStream::Put(std::uint8_t b) {
  const std::int64_t at = pos_++;
  if (!source_ || at >= size_) {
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

void RomOutStream::Flush() {
  if (!FlushPending()) failed_ = true;
}

bool RomOutStream::Close() {
  if (!source_) return false;
  if (!FlushPending()) failed_ = true;
  if (!source_->Close()) failed_ = true;
  source_.reset();
  size_ = 0;
  return !failed_;
}

std::size_t RomOutStream::ReadAt(std::uint32_t offset, std::uint8_t* out, std::size_t count) {
  return source_ ? source_->ReadAt(offset, out, count) : 0;
}

FileIdentity RomOutStream::Identity() const {
  return source_ ? source_->Identity() : FileIdentity{};
}

bool RomOutStream::FlushPending() {
  if (pending_.empty() || !source_) {
    pending_.clear();
    return true;
  }
  const bool ok =
      source_->WriteAt(static_cast<std::uint64_t>(pendingStart_), pending_.data(), pending_.size());
  if (ok) written_ += static_cast<std::int64_t>(pending_.size());
  pending_.clear();
  return ok;
}

}  // namespace brastel
