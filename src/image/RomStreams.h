#pragma once
// The two positioned streams on the open image. RomIn stays open while an image is edited;
// RomOut is opened for one writing operation and closed at its end, and RomIn sees what
// RomOut wrote as soon as RomOut is closed. Both read and write through a ByteSource.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "image/ByteSource.h"

namespace brastel {

class RomInStream {
 public:
  RomInStream() = default;
  RomInStream(const RomInStream&) = delete;
  RomInStream& operator=(const RomInStream&) = delete;

  // The result may be ignored: a stream that failed to open reads the end of file.
  bool Open(const std::string& path, ImageFiles& files = DiskFiles());
  bool Open(std::unique_ptr<ByteSource> source);
  bool IsOpen() const { return source_ != nullptr; }
  void Close();
  // Always takes effect: clears the end-of-file state and drops what was read ahead.
  void Seek(std::uint32_t offset);
  // The byte at the read position (0..255), advancing it; -1 at or past the end of the file.
  int Get();
  std::uint32_t Position() const { return pos_; }
  // The file's size as it is now (0 when closed).
  std::int64_t FileSize() const;
  // Copies up to count bytes from offset into out without moving the read position; returns
  // how many bytes the file held there.
  std::size_t ReadAt(std::uint32_t offset, std::uint8_t* out, std::size_t count);
  // The identity of the open file (all zero when closed).
  FileIdentity Identity() const;

 private:
  void Fill();

  std::unique_ptr<ByteSource> source_;
  std::uint32_t pos_ = 0;
  std::uint32_t bufferStart_ = 0;
  // What was read ahead: the first bufferLength_ bytes of buffer_. A fixed buffer, so that a
  // refill after every seek does not clear 4 KiB before reading over them.
  std::size_t bufferLength_ = 0;
  std::array<std::uint8_t, 4096> buffer_;
};

class RomOutStream {
 public:
  RomOutStream() = default;
  RomOutStream(const RomOutStream&) = delete;
  RomOutStream& operator=(const RomOutStream&) = delete;
  ~RomOutStream();

  // Opens an existing file for writing in place: never creates or truncates it.
  bool Open(const std::string& path, ImageFiles& files = DiskFiles());
  bool Open(std::unique_ptr<ByteSource> source);
  bool IsOpen() const { return source_ != nullptr; }
  void Seek(std::uint32_t offset);
  // A byte at or past the end of the file is refused, so no write ever grows the image.
  void Put(std::uint8_t b);
  // Hands what is buffered to the file now, so that the next puts go out as a write of
  // their own.
  void Flush();
  // Writes out what is buffered and closes. True when the file opened and every byte put
  // since then reached it.
  bool Close();
  bool Failed() const { return failed_; }
  // How many bytes the file took since the stream was last opened, counted as they are
  // handed over; kept after Close, so that a writer can report what a whole write put.
  std::int64_t BytesWritten() const { return written_; }
  // The file's size when it was opened (0 when closed); no write reaches past it.
  std::int64_t FileSize() const { return size_; }
  // Reads through the file opened for writing: what the path names now, which may no longer
  // be the file RomIn reads.
  std::size_t ReadAt(std::uint32_t offset, std::uint8_t* out, std::size_t count);
  FileIdentity Identity() const;

 private:
  bool FlushPending();

  std::unique_ptr<ByteSource> source_;
  bool failed_ = false;
  std::int64_t size_ = 0;
  // Wider than an offset so that puts after a seek near 4 GiB cannot wrap back to 0.
  std::int64_t pos_ = 0;
  std::int64_t pendingStart_ = 0;
  std::vector<std::uint8_t> pending_;
  std::int64_t written_ = 0;
};

}  // namespace brastel
