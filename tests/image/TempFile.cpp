/*
 * Gives the image tests real files to work on: a fresh folder, whole-file reads and writes,
 * changes in place, and a file that refuses writing. Both classes act on the disk in the
 * constructor and undo it in the destructor, where errors are swallowed. A ReadOnlyFile declared
 * after its TempDir is destroyed first, so its file is writable again before the folder is
 * removed.
 */
#include "TempFile.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <random>
#include <stdexcept>
#include <utility>

namespace brastel::testing {

TempDir::TempDir() {
  // Shared by every TempDir of the process: the counter keeps their names apart even if the seed
  // repeats a number.
  static std::atomic<int> counter{0};
  static std::random_device seed;
  // create_directory is false when the folder was already there: then it belongs to another
  // process, and another name is tried.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string name =
        "brastel-test-" + std::to_string(seed()) + "-" + std::to_string(counter++);
    path_ = std::filesystem::temp_directory_path() / name;
    if (std::filesystem::create_directory(path_)) return;
  }
  // Here path_ names a folder of someone else's. Throwing from the constructor means ~TempDir
  // never runs, so that folder is not deleted.
  throw std::runtime_error("cannot make a temporary folder");
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

namespace {

constexpr auto kWritePermissions = std::filesystem::perms::owner_write |
                                   std::filesystem::perms::group_write |
                                   std::filesystem::perms::others_write;

}  // namespace

ReadOnlyFile::ReadOnlyFile(std::string path) : path_(std::move(path)) {
  std::filesystem::permissions(FilePath(path_), kWritePermissions,
                               std::filesystem::perm_options::remove);
}

ReadOnlyFile::~ReadOnlyFile() {
  std::error_code ignored;
  // Only the owner's permission comes back: a file that began as 0664 is 0444 meanwhile and ends
  // as 0644.
  std::filesystem::permissions(FilePath(path_), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add, ignored);
}

bool ReadOnlyFile::Refused() const {
  return !std::fstream(FilePath(path_), std::ios::binary | std::ios::in | std::ios::out);
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream file(FilePath(path), std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  if (!file) throw std::runtime_error("cannot write " + path);
}

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::ifstream file(FilePath(path), std::ios::binary | std::ios::ate);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file.tellg()));
  file.seekg(0);
  file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A read that comes up short sets the fail bit, while an empty file reads zero bytes and passes.
  if (!file) throw std::runtime_error("cannot read " + path);
  return bytes;
}

void Poke(const std::string& path, std::uint32_t offset, const std::vector<std::uint8_t>& bytes) {
  // Opening for in and out together needs an existing file and keeps its other bytes; out alone
  // would empty it.
  std::fstream file(FilePath(path), std::ios::binary | std::ios::in | std::ios::out);
  file.seekp(offset);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  if (!file) throw std::runtime_error("cannot poke " + path);
}

std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const std::filesystem::directory_entry& entry :
       std::filesystem::directory_iterator(folder)) {
    names.push_back(PathString(entry.path().filename()));
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace brastel::testing
