#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <string_view>

#include "image/FilePath.h"
#include "image/FileReplacement.h"
#include "image/TemporaryNames.h"

namespace brastel {

namespace {

// WriteFile counts in DWORDs; larger writes go in pieces.
constexpr std::size_t kMaxTransfer = std::size_t{1} << 30;

bool WriteAll(HANDLE file, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    DWORD wrote = 0;
    const auto chunk = static_cast<DWORD>(std::min(bytes.size() - done, kMaxTransfer));
    if (!::WriteFile(file, bytes.data() + done, chunk, &wrote, nullptr) || wrote == 0) {
      return false;
    }
    done += wrote;
  }
  return true;
}

std::filesystem::path FolderOf(const std::filesystem::path& target) {
  return target.has_parent_path() ? target.parent_path() : std::filesystem::path(L".");
}

// A new file beside target, named so that it is unlike anything a user names, and made with
// CREATE_NEW so that it is never someone else's file. No other program may open it while it
// is written.
HANDLE CreateBeside(const std::filesystem::path& target, std::filesystem::path& name) {
  static std::atomic<unsigned> serial{0};
  const std::filesystem::path folder = FolderOf(target);
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = folder / FilePath(TemporaryName(PathString(target.filename()), ::GetCurrentProcessId(),
                                           serial++));
    const HANDLE file = ::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) return file;
    const DWORD error = ::GetLastError();
    if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) break;
  }
  return INVALID_HANDLE_VALUE;
}

// The bytes in a new file beside target; nullopt, with nothing left, when they are not all
// on the disk.
std::optional<std::filesystem::path> WriteBeside(const std::filesystem::path& target,
                                                 std::string_view bytes) {
  std::filesystem::path temporary;
  const HANDLE file = CreateBeside(target, temporary);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  bool written = WriteAll(file, bytes) && ::FlushFileBuffers(file);
  written = ::CloseHandle(file) && written;
  if (!written) {
    ::DeleteFileW(temporary.c_str());
    return std::nullopt;
  }
  return temporary;
}

bool IsRunning(DWORD process) {
  if (process == ::GetCurrentProcessId()) return true;
  const HANDLE handle = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process);
  if (handle == nullptr) return ::GetLastError() == ERROR_ACCESS_DENIED;
  DWORD code = 0;
  const bool running = ::GetExitCodeProcess(handle, &code) && code == STILL_ACTIVE;
  ::CloseHandle(handle);
  return running;
}

}  // namespace

std::optional<std::string> NewFileBeside(const std::string& path, std::string_view bytes) {
  const std::optional<std::filesystem::path> made = WriteBeside(FilePath(path), bytes);
  if (!made) return std::nullopt;
  return PathString(*made);
}

std::vector<std::string> LeftoversBeside(const std::string& path) {
  const std::filesystem::path target = FilePath(path);
  const std::filesystem::path folder = FolderOf(target);
  const std::string leafOfTarget = PathString(target.filename());
  std::vector<std::string> found;
  WIN32_FIND_DATAW entry{};
  const std::wstring pattern = (folder / FilePath(TemporaryPrefix(leafOfTarget) + "*")).native();
  const HANDLE listing = ::FindFirstFileW(pattern.c_str(), &entry);
  if (listing == INVALID_HANDLE_VALUE) return found;
  do {
    if ((entry.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
      continue;
    }
    const std::filesystem::path leaf(entry.cFileName);
    const std::optional<std::uint32_t> maker = TemporaryMaker(leafOfTarget, PathString(leaf));
    if (!maker || IsRunning(*maker)) continue;
    found.push_back(PathString(folder / leaf));
  } while (::FindNextFileW(listing, &entry));
  ::FindClose(listing);
  return found;
}

// MOVEFILE_WRITE_THROUGH already waits for the folder's new state.
void SyncFolderOf(const std::string&) {}

bool ReplaceFileWith(const std::string& path, std::string_view bytes) {
  const std::filesystem::path target = FilePath(path);
  // Windows itself refuses to rename over a read-only file, but not every implementation of
  // its calls does (Wine replaces it): the attribute is asked first.
  const DWORD attributes = ::GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    return false;
  }
  const std::optional<std::filesystem::path> temporary = WriteBeside(target, bytes);
  if (!temporary) return false;
  // MOVEFILE_REPLACE_EXISTING is what lets the rename land on an existing file at all;
  // without MOVEFILE_COPY_ALLOWED (which std::filesystem::rename adds) it never turns into a
  // copy that could stop halfway. It fails on a folder, and on a file another program holds
  // open without sharing its deletion.
  if (!::MoveFileExW(temporary->c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    ::DeleteFileW(temporary->c_str());
    return false;
  }
  return true;
}

}  // namespace brastel
