/*
 * Implements the image file calls on POSIX descriptors. DiskFiles hands out one shared PosixFiles,
 * whose Open yields a PosixFile that owns its descriptor and reads and writes at explicit offsets,
 * so calls share no file position. IdentityOf describes a file the same way whether it is asked
 * for by path or through an open descriptor, so the two answers can be compared. Rename, Remove
 * and CreateSynced change names and then sync the folder.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string_view>

#include "image/ByteSource.h"
#include "image/FilePath.h"
#include "image/FileReplacement.h"

namespace brastel {

namespace {

FileIdentity IdentityOf(const struct stat& info) {
  FileIdentity identity;
  identity.device = static_cast<std::uint64_t>(info.st_dev);
  identity.file = static_cast<std::uint64_t>(info.st_ino);
  identity.size = info.st_size;
  // Nanoseconds since 1970: 2 s and 5 ns give 2'000'000'005. The cast comes before the product,
  // which a 32-bit time_t could not hold.
  identity.modified =
      static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
  return identity;
}

class PosixFile final : public ByteSource {
 public:
  explicit PosixFile(int fd) : fd_(fd) {}
  ~PosixFile() override { Close(); }

  // Zero means an empty file, a closed one or a failed fstat alike.
  std::int64_t Size() const override {
    struct stat info {};
    return fd_ >= 0 && ::fstat(fd_, &info) == 0 ? info.st_size : 0;
  }

  std::size_t ReadAt(std::uint64_t offset, std::uint8_t* out, std::size_t count) override {
    std::size_t done = 0;
    // pread may give less than asked, so this repeats until count is reached or nothing more
    // comes: 100 bytes asked at offset 950 of a 1000-byte file give 50, then 0, and 50 is
    // returned. An error ends the loop too, so a short count does not tell which it was.
    while (fd_ >= 0 && done < count) {
      const ssize_t got = ::pread(fd_, out + done, count - done, static_cast<off_t>(offset + done));
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      done += static_cast<std::size_t>(got);
    }
    return done;
  }

  // After false, a first part of the data may already be in the file.
  bool WriteAt(std::uint64_t offset, const std::uint8_t* data, std::size_t count) override {
    std::size_t done = 0;
    while (done < count) {
      if (fd_ < 0) return false;
      const ssize_t wrote =
          ::pwrite(fd_, data + done, count - done, static_cast<off_t>(offset + done));
      if (wrote < 0 && errno == EINTR) continue;
      if (wrote <= 0) return false;
      done += static_cast<std::size_t>(wrote);
    }
    return true;
  }

  bool Sync() override { return fd_ >= 0 && ::fsync(fd_) == 0; }

  bool Close() override {
    if (fd_ < 0) return true;
    const bool closed = ::close(fd_) == 0;
    // Forgotten even when close fails: the number may soon belong to another file, which the
    // destructor's Close would then shut.
    fd_ = -1;
    return closed;
  }

  FileIdentity Identity() const override {
    struct stat info {};
    return fd_ >= 0 && ::fstat(fd_, &info) == 0 ? IdentityOf(info) : FileIdentity{};
  }

 private:
  // Negative once closed; the methods test for that before any system call.
  int fd_;
};

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t wrote = ::write(fd, data + done, size - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    done += static_cast<std::size_t>(wrote);
  }
  return true;
}

// Makes a new or removed name in the folder of path last through a power cut.
bool SyncFolderOf(const std::string& path) {
  const std::filesystem::path folder = FilePath(path).parent_path();
  // A bare "a.img" has an empty parent, which open would refuse.
  const std::string name = folder.empty() ? std::string(".") : PathString(folder);
  const int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  return ::close(fd) == 0 && synced;
}

class PosixFiles final : public ImageFiles {
 public:
  std::unique_ptr<ByteSource> Open(const std::string& path, FileAccess access) override {
    // Non-blocking, so that a FIFO chosen by mistake is refused below instead of waiting for
    // a writer forever; reads and writes of a regular file are unaffected. No O_CREAT and no
    // O_TRUNC: an image is changed in place or not at all.
    const int flags = (access == FileAccess::Read ? O_RDONLY : O_RDWR) | O_NONBLOCK | O_CLOEXEC;
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0) return nullptr;
    // Asked of the descriptor, not the path, so the answer concerns the very file opened even if
    // the name has changed since.
    struct stat info {};
    // A directory opens for reading on POSIX but holds no bytes, and a device is no image.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
      ::close(fd);
      return nullptr;
    }
    return std::make_unique<PosixFile>(fd);
  }

  std::optional<FileIdentity> Identify(const std::string& path) override {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return IdentityOf(info);
  }

  NameHolds Look(const std::string& path) override {
    struct stat info {};
    // lstat looks at the name itself, so a link is Other even when it leads to a regular file,
    // which Identify would follow. An error besides ENOENT leaves the name's state unknown, hence
    // Other too.
    if (::lstat(path.c_str(), &info) != 0) {
      return errno == ENOENT ? NameHolds::Nothing : NameHolds::Other;
    }
    return S_ISREG(info.st_mode) ? NameHolds::RegularFile : NameHolds::Other;
  }

  std::optional<std::string> WriteBeside(const std::string& path, const std::uint8_t* data,
                                         std::size_t size) override {
    return NewFileBeside(path, std::string_view(reinterpret_cast<const char*>(data), size));
  }

  bool Rename(const std::string& from, const std::string& to) override {
    if (::rename(from.c_str(), to.c_str()) != 0) return false;
    // The rename has already happened, so a failed folder sync does not turn the result into
    // false.
    SyncFolderOf(to);
    return true;
  }

  bool Remove(const std::string& path) override {
    // A name that is already gone counts as removed.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return false;
    SyncFolderOf(path);
    return true;
  }

  std::vector<std::string> LeftBeside(const std::string& path) override {
    return LeftoversBeside(path);
  }

  bool CreateSynced(const std::string& path, const std::uint8_t* data, std::size_t size) override {
    // O_EXCL with O_CREAT fails on any name that exists, a link included, so nothing that
    // someone else put there is written through.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // Must return before the unlink below, which would delete the existing file that made O_EXCL
    // refuse.
    if (fd < 0) return false;
    bool written = WriteAll(fd, data, size) && ::fsync(fd) == 0;
    // close comes first in the expression so that it runs even after a failed write.
    written = ::close(fd) == 0 && written;
    if (written && SyncFolderOf(path)) return true;
    ::unlink(path.c_str());
    return false;
  }
};

}  // namespace

std::filesystem::path FilePath(const std::string& path) {
  return std::filesystem::path(path);
}

std::string PathString(const std::filesystem::path& path) {
  return path.native();
}

ImageFiles& DiskFiles() {
  static PosixFiles files;
  return files;
}

}  // namespace brastel
