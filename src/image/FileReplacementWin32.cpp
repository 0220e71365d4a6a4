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

#include "image/FilePath.h"
#include "image/FileReplacement.h"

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

// A new file beside target, named so that it is unlike anything a user names, and made with
// CREATE_NEW so that it is never someone else's file. No other program may open it while it
// is written.
HANDLE CreateBeside(const std::filesystem::path& target, std::filesystem::path& name) {
  static std::atomic<unsigned> serial{0};
  const std::filesystem::path folder =
      target.has_parent_path() ? target.parent_path() : std::filesystem::path(L".");
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = folder / (L"." + target.filename().native() + L".brastel-" +
                     std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(serial++));
    const HANDLE file = ::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) return file;
    const DWORD error = ::GetLastError();
    if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) break;
  }
  return INVALID_HANDLE_VALUE;
}

}  // namespace

bool ReplaceFileWith(const std::string& path, std::string_view bytes) {
  const std::filesystem::path target = FilePath(path);
  // Windows itself refuses to rename over a read-only file, but not every implementation of
  // its calls does (Wine replaces it): the attribute is asked first.
  const DWORD attributes = ::GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    return false;
  }
  std::filesystem::path temporary;
  const HANDLE file = CreateBeside(target, temporary);
  if (file == INVALID_HANDLE_VALUE) return false;
  bool written = WriteAll(file, bytes) && ::FlushFileBuffers(file);
  written = ::CloseHandle(file) && written;
  // MOVEFILE_REPLACE_EXISTING is what lets the rename land on an existing file at all;
  // without MOVEFILE_COPY_ALLOWED (which std::filesystem::rename adds) it never turns into a
  // copy that could stop halfway. It fails on a folder, and on a file another program holds
  // open without sharing its deletion.
  if (!written || !::MoveFileExW(temporary.c_str(), target.c_str(),
                                 MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    ::DeleteFileW(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace brastel
