#include "document/TableFiles.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "image/FilePath.h"

namespace brastel {

std::optional<std::string> ReadTableFile(const std::string& path) {
  // Paths are UTF-8 on Windows: the standard library takes them through FilePath.
  const std::filesystem::path file = FilePath(path);
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return text;
}

bool WriteTableFile(const std::string& path, const std::string& text) {
  std::ofstream out(FilePath(path), std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.close();
  return !out.fail();
}

}  // namespace brastel
