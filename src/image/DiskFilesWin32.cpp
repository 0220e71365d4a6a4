#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "image/ByteSource.h"
#include "image/FilePath.h"
#include "image/FileReplacement.h"

namespace brastel {

namespace {

// Reading shares everything, as a POSIX file would: another program may keep the image open
// for writing (or rename it) while Brastel shows it; the document notices any change before
// it writes. Writing refuses to share writing: a save fails, and says so, while another
// program holds the image open for writing, rather than interleave with its writes.
constexpr DWORD kReaderSharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr DWORD kWriterSharing = FILE_SHARE_READ | FILE_SHARE_DELETE;

// ReadFile and WriteFile count in DWORDs; larger requests go in pieces.
constexpr std::size_t kMaxTransfer = std::size_t{1} << 30;

// 100-nanosecond ticks from 1601 to 1970, the start of FileIdentity's clock.
constexpr std::int64_t kTicksFrom1601To1970 = 116'444'736'000'000'000;

// Bytes that are not UTF-8 become U+FFFD: such a path names no file a user chose, and opening
// it fails as for any missing file.
std::wstring Wide(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  const int length = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(std::max(length, 0)), L'\0');
  if (length > 0) ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
  return wide;
}

std::string Utf8(const std::wstring& wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  const int length =
      ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(std::max(length, 0)), '\0');
  if (length > 0) {
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
  }
  return utf8;
}

OVERLAPPED At(std::uint64_t offset) {
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(offset);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  return at;
}

std::optional<FileIdentity> RegularFileIdentity(HANDLE handle) {
  BY_HANDLE_FILE_INFORMATION info{};
  // A character device (NUL, CON, a serial port) or a pipe is no image.
  if (::GetFileType(handle) != FILE_TYPE_DISK || !::GetFileInformationByHandle(handle, &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return std::nullopt;
  }
  FileIdentity identity;
  identity.device = info.dwVolumeSerialNumber;
  identity.file = (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
  identity.size =
      static_cast<std::int64_t>((std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow);
  const std::uint64_t ticks = (std::uint64_t{info.ftLastWriteTime.dwHighDateTime} << 32) |
                              info.ftLastWriteTime.dwLowDateTime;
  identity.modified = (static_cast<std::int64_t>(ticks) - kTicksFrom1601To1970) * 100;
  return identity;
}

class Win32File final : public ByteSource {
 public:
  explicit Win32File(HANDLE handle) : handle_(handle) {}
  ~Win32File() override { Close(); }

  std::int64_t Size() const override {
    LARGE_INTEGER size{};
    return IsOpen() && ::GetFileSizeEx(handle_, &size) ? size.QuadPart : 0;
  }

  std::size_t ReadAt(std::uint64_t offset, std::uint8_t* out, std::size_t count) override {
    std::size_t done = 0;
    while (IsOpen() && done < count) {
      OVERLAPPED at = At(offset + done);
      DWORD got = 0;
      const auto chunk = static_cast<DWORD>(std::min(count - done, kMaxTransfer));
      // Past the end of the file ReadFile fails with ERROR_HANDLE_EOF: the end, as a zero.
      if (!::ReadFile(handle_, out + done, chunk, &got, &at) || got == 0) break;
      done += got;
    }
    return done;
  }

  bool WriteAt(std::uint64_t offset, const std::uint8_t* data, std::size_t count) override {
    std::size_t done = 0;
    while (done < count) {
      if (!IsOpen()) return false;
      OVERLAPPED at = At(offset + done);
      DWORD wrote = 0;
      const auto chunk = static_cast<DWORD>(std::min(count - done, kMaxTransfer));
      if (!::WriteFile(handle_, data + done, chunk, &wrote, &at) || wrote == 0) return false;
      done += wrote;
    }
    return true;
  }

  bool Sync() override { return IsOpen() && ::FlushFileBuffers(handle_) != 0; }

  bool Close() override {
    if (!IsOpen()) return true;
    const bool closed = ::CloseHandle(handle_) != 0;
    handle_ = INVALID_HANDLE_VALUE;
    return closed;
  }

  FileIdentity Identity() const override {
    if (!IsOpen()) return {};
    return RegularFileIdentity(handle_).value_or(FileIdentity{});
  }

 private:
  bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }

  HANDLE handle_;
};

class Win32Files final : public ImageFiles {
 public:
  std::unique_ptr<ByteSource> Open(const std::string& path, FileAccess access) override {
    const std::wstring wide = Wide(path);
    if (wide.empty()) return nullptr;
    const bool write = access == FileAccess::ReadWrite;
    // OPEN_EXISTING: an image is changed in place or not at all, never created or truncated.
    // A folder does not open without FILE_FLAG_BACKUP_SEMANTICS.
    const HANDLE handle =
        ::CreateFileW(wide.c_str(), write ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ,
                      write ? kWriterSharing : kReaderSharing, nullptr, OPEN_EXISTING,
                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return nullptr;
    if (!RegularFileIdentity(handle)) {
      ::CloseHandle(handle);
      return nullptr;
    }
    return std::make_unique<Win32File>(handle);
  }

  std::optional<FileIdentity> Identify(const std::string& path) override {
    const std::wstring wide = Wide(path);
    if (wide.empty()) return std::nullopt;
    // Asking for the attributes only: no sharing rule of another program's handle refuses
    // that, so the look works while the file is open anywhere.
    const HANDLE handle = ::CreateFileW(wide.c_str(), FILE_READ_ATTRIBUTES, kReaderSharing, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
    const std::optional<FileIdentity> identity = RegularFileIdentity(handle);
    ::CloseHandle(handle);
    return identity;
  }

  NameHolds Look(const std::string& path) override {
    const std::wstring wide = Wide(path);
    if (wide.empty()) return NameHolds::Nothing;
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
      const DWORD error = ::GetLastError();
      return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? NameHolds::Nothing
                                                                            : NameHolds::Other;
    }
    // A link or junction is a reparse point; a device name reads as no plain file either.
    constexpr DWORD kNotAFile =
        FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE;
    return (attributes & kNotAFile) != 0 ? NameHolds::Other : NameHolds::RegularFile;
  }

  std::optional<std::string> WriteBeside(const std::string& path, const std::uint8_t* data,
                                         std::size_t size) override {
    return NewFileBeside(path, std::string_view(reinterpret_cast<const char*>(data), size));
  }

  bool Rename(const std::string& from, const std::string& to) override {
    const std::wstring source = Wide(from);
    const std::wstring target = Wide(to);
    // Without MOVEFILE_COPY_ALLOWED a rename never turns into a copy that could stop halfway;
    // over a link it replaces the link.
    return !source.empty() && !target.empty() &&
           ::MoveFileExW(source.c_str(), target.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  }

  bool Remove(const std::string& path) override {
    const std::wstring wide = Wide(path);
    if (wide.empty()) return false;
    if (::DeleteFileW(wide.c_str())) return true;
    const DWORD error = ::GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
  }

  std::vector<std::string> LeftBeside(const std::string& path) override {
    return LeftoversBeside(path);
  }

  // NTFS keeps its folders in its own log, so a name created or removed lasts once the call
  // returns; Windows gives no way to flush a folder as POSIX does.
  bool CreateSynced(const std::string& path, const std::uint8_t* data, std::size_t size) override {
    const std::wstring wide = Wide(path);
    if (wide.empty()) return false;
    // CREATE_NEW fails on any name that exists, a link included.
    const HANDLE handle = ::CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    bool written = true;
    for (std::size_t done = 0; written && done < size;) {
      DWORD wrote = 0;
      const auto chunk = static_cast<DWORD>(std::min(size - done, kMaxTransfer));
      written = ::WriteFile(handle, data + done, chunk, &wrote, nullptr) && wrote > 0;
      done += wrote;
    }
    written = written && ::FlushFileBuffers(handle);
    written = ::CloseHandle(handle) && written;
    if (!written) ::DeleteFileW(wide.c_str());
    return written;
  }
};

}  // namespace

std::filesystem::path FilePath(const std::string& path) {
  return std::filesystem::path(Wide(path));
}

std::string PathString(const std::filesystem::path& path) {
  return Utf8(path.native());
}

ImageFiles& DiskFiles() {
  static Win32Files files;
  return files;
}

}  // namespace brastel
