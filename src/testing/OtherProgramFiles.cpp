#include "testing/OtherProgramFiles.h"

#include <string>

namespace brastel::testing {
namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
// Moves the file at path to a name of its own beside it, out of the way; returns that name.
fs::path MoveAside(const fs::path& path, std::error_code& error) {
  const std::wstring stem = L"." + path.filename().wstring() + L".removed";
  fs::path aside = path;
  aside.replace_filename(stem);
  for (int n = 1; fs::exists(aside, error); ++n) {
    aside.replace_filename(stem + L"-" + std::to_wstring(n));
  }
  if (!error) fs::rename(path, aside, error);
  return aside;
}
#endif

}  // namespace

void RemoveNow(const fs::path& path, std::error_code& error) {
  error.clear();
#ifdef _WIN32
  const fs::path aside = MoveAside(path, error);
  if (!error) fs::remove(aside, error);
#else
  fs::remove(path, error);
#endif
}

void RenameOnto(const fs::path& from, const fs::path& to, std::error_code& error) {
  error.clear();
#ifdef _WIN32
  if (fs::exists(to, error)) RemoveNow(to, error);
  if (error) return;
#endif
  fs::rename(from, to, error);
}

}  // namespace brastel::testing
