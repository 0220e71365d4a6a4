#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "image/FilePath.h"
#include "image/FileReplacement.h"
#include "image/TemporaryNames.h"

namespace brastel {

namespace {

bool WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    done += static_cast<std::size_t>(wrote);
  }
  return true;
}

// What the path names once its links are followed; the path itself when it is no link, or a
// link to nothing (which is then replaced by the file, as writing through it would create it).
std::string FollowLinks(const std::string& path) {
  struct stat link {};
  if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
  const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr),
                                                             &std::free);
  return resolved ? std::string(resolved.get()) : path;
}

// A device or a pipe (/dev/stdout, a shell's process substitution) holds no file to replace:
// the bytes are written into it as they come.
bool WriteInto(const std::string& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool wrote = WriteAll(fd, bytes);
  return ::close(fd) == 0 && wrote;
}

std::filesystem::path FolderOf(const std::filesystem::path& target) {
  return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

// A new file beside target, made with O_EXCL so that it is never someone else's file (nor
// what a link there names); -1 when the folder takes none.
int CreateBeside(const std::filesystem::path& target, mode_t mode, std::string& name) {
  static std::atomic<unsigned> serial{0};
  const std::filesystem::path folder = FolderOf(target);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string leaf = TemporaryName(PathString(target.filename()),
                                           static_cast<std::uint32_t>(::getpid()), serial++);
    name = PathString(folder / leaf);
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// The bytes in a new file beside target with the given permissions (set whole when
// keepMode, past the umask); its name, or nullopt with nothing left.
std::optional<std::string> WriteBeside(const std::filesystem::path& target, mode_t mode,
                                       bool keepMode, std::string_view bytes) {
  std::string temporary;
  const int fd = CreateBeside(target, mode, temporary);
  if (fd < 0) return std::nullopt;
  bool written = (!keepMode || ::fchmod(fd, mode) == 0) && WriteAll(fd, bytes) && ::fsync(fd) == 0;
  written = ::close(fd) == 0 && written;
  if (!written) {
    ::unlink(temporary.c_str());
    return std::nullopt;
  }
  return temporary;
}

}  // namespace

std::optional<std::string> NewFileBeside(const std::string& path, std::string_view bytes) {
  return WriteBeside(FilePath(path), 0666, false, bytes);
}

std::vector<std::string> LeftoversBeside(const std::string& path) {
  const std::filesystem::path target = FilePath(path);
  const std::filesystem::path folder = FolderOf(target);
  const std::string leafOfTarget = PathString(target.filename());
  std::vector<std::string> found;
  DIR* listing = ::opendir(PathString(folder).c_str());
  if (listing == nullptr) return found;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string_view leaf(entry->d_name);
    const std::optional<std::uint32_t> maker = TemporaryMaker(leafOfTarget, leaf);
    // A running process may be writing its file right now; one that ended left it behind.
    if (!maker) continue;
    const auto process = static_cast<pid_t>(*maker);
    if (process == ::getpid() || ::kill(process, 0) == 0 || errno == EPERM) continue;
    const std::string name = PathString(folder / std::string(leaf));
    struct stat info {};
    if (::lstat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode)) found.push_back(name);
  }
  ::closedir(listing);
  return found;
}

// A folder that cannot say so loses nothing else, so its answer is not waited for.
void SyncFolderOf(const std::string& path) {
  const std::string folder = PathString(FolderOf(FilePath(path)));
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool ReplaceFileWith(const std::string& path, std::string_view bytes) {
  const std::string target = FollowLinks(path);
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  // A folder goes the way of a file, and the rename refuses it.
  if (exists && !S_ISREG(old.st_mode) && !S_ISDIR(old.st_mode)) return WriteInto(target, bytes);
  // Windows refuses to replace a read-only file; so does Brastel here, as writing into it would.
  if (exists && ::access(target.c_str(), W_OK) != 0) return false;

  // The new file takes the old one's permissions; a new table those a new file gets. The
  // umask applies to the mode open gives: an old file's permissions are set again whole.
  const mode_t mode = exists ? (old.st_mode & 07777) : 0666;
  const std::optional<std::string> temporary = WriteBeside(FilePath(target), mode, exists, bytes);
  if (!temporary) return false;
  if (::rename(temporary->c_str(), target.c_str()) != 0) {
    ::unlink(temporary->c_str());
    return false;
  }
  SyncFolderOf(target);
  return true;
}

}  // namespace brastel
