#pragma once
// A private folder under the system's temporary directory for the files one test writes,
// removed with everything in it when the test ends.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "image/FilePath.h"

namespace brastel::testing {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // The path of name in the folder, in the form Brastel's file calls take.
  std::string File(const std::string& name) const { return PathString(path_ / FilePath(name)); }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Takes the write permission from a file for as long as it lives (Windows deletes no read-only
// file, so the folder can go only once it is writable again).
class ReadOnlyFile {
 public:
  explicit ReadOnlyFile(std::string path);
  ~ReadOnlyFile();
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

  // Whether this user is refused writing to it: root on POSIX writes to read-only files.
  bool Refused() const;

 private:
  std::string path_;
};

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> ReadBytes(const std::string& path);
// Overwrites bytes of an existing file in place.
void Poke(const std::string& path, std::uint32_t offset, const std::vector<std::uint8_t>& bytes);
// The names in a folder, sorted: the order the system lists them in is its own.
std::vector<std::string> NamesIn(const std::filesystem::path& folder);

}  // namespace brastel::testing
