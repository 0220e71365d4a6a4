#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "image/ByteSource.h"
#include "image/FilePath.h"

namespace brastel {

namespace {

FileIdentity IdentityOf(const struct stat& info) {
  FileIdentity identity;
  identity.device = static_cast<std::uint64_t>(info.st_dev);
  identity.file = static_cast<std::uint64_t>(info.st_ino);
  identity.size = info.st_size;
  identity.modified =
      static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
  return identity;
}

class PosixFile final : public ByteSource {
 public:
  explicit PosixFile(int fd) : fd_(fd) {}
  ~PosixFile() override { Close(); }

  std::int64_t Size() const override {
    struct stat info {};
    return fd_ >= 0 && ::fstat(fd_, &info) == 0 ? info.st_size : 0;
  }

  std::size_t ReadAt(std::uint64_t offset, std::uint8_t* out, std::size_t count) override {
    std::size_t done = 0;
    while (fd_ >= 0 && done < count) {
      const ssize_t got = ::pread(fd_, out + done, count - done, static_cast<off_t>(offset + done));
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      done += static_cast<std::size_t>(got);
    }
    return done;
  }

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

  bool Close() override {
    if (fd_ < 0) return true;
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    return closed;
  }

  FileIdentity Identity() const override {
    struct stat info {};
    return fd_ >= 0 && ::fstat(fd_, &info) == 0 ? IdentityOf(info) : FileIdentity{};
  }

 private:
  int fd_;
};

class PosixFiles final : public ImageFiles {
 public:
  std::unique_ptr<ByteSource> Open(const std::string& path, FileAccess access) override {
    // Non-blocking, so that a FIFO chosen by mistake is refused below instead of waiting for
    // a writer forever; reads and writes of a regular file are unaffected. No O_CREAT and no
    // O_TRUNC: an image is changed in place or not at all.
    const int flags = (access == FileAccess::Read ? O_RDONLY : O_RDWR) | O_NONBLOCK | O_CLOEXEC;
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0) return nullptr;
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

  bool Replace(const std::string& path, const std::uint8_t* data, std::size_t size) override {
    // A new file beside the target, so that the rename stays on one file system and so is
    // atomic: the path names the old file or the whole new one, never half of it.
    std::vector<char> temp(path.begin(), path.end());
    const std::string suffix = ".XXXXXX";
    temp.insert(temp.end(), suffix.begin(), suffix.end());
    temp.push_back('\0');
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fchmod(fd, NewFileMode(path)) == 0;
    for (std::size_t done = 0; ok && done < size;) {
      const ssize_t wrote = ::write(fd, data + done, size - done);
      if (wrote < 0 && errno == EINTR) continue;
      if (wrote <= 0)
        ok = false;
      else
        done += static_cast<std::size_t>(wrote);
    }
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.data(), path.c_str()) == 0;
    if (!ok) ::unlink(temp.data());
    return ok;
  }

 private:
  // A replaced file keeps its permissions; a new one gets what the user's umask gives any
  // new file, not mkstemp's owner-only mode.
  static mode_t NewFileMode(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) return info.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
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
