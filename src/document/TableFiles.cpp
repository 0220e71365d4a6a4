#include "document/TableFiles.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

#include "document/ImageDocument.h"
#include "image/FilePath.h"
#include "image/FileReplacement.h"

namespace brastel {

namespace {

constexpr std::uintmax_t kMaxTableFileBytes = kMaxTableFileMiB << 20;

TableReading TooLarge() {
  return RefusedReading(ImportPlace::File, 0, "", ImportRule::TooLarge,
                        {std::to_string(kMaxTableFileMiB)});
}

// The file open in document, or the one its path names now, if another program put a new
// file there since.
bool IsImageFile(const std::string& path, const ImageDocument& document) {
  const std::optional<FileIdentity> target = DiskFiles().Identify(path);
  if (!target) return false;
  if (target->SameFile(document.Image().RomIn.Identity())) return true;
  const std::optional<FileIdentity> image = DiskFiles().Identify(document.Path());
  return image && target->SameFile(*image);
}

}  // namespace

std::optional<TableReading> ReadTableFile(const std::string& path) {
  // Paths are UTF-8 on Windows: the standard library takes them through FilePath.
  const std::filesystem::path file = FilePath(path);
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  // Reading stops past the limit, whatever size the file said it had, or has grown to since.
  std::string text;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  text.reserve(static_cast<std::size_t>(error ? 0 : std::min(size, kMaxTableFileBytes + 1)));
  std::array<char, 1 << 16> chunk{};
  while (in) {
    in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    text.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxTableFileBytes) return TooLarge();
  }
  if (in.bad()) return std::nullopt;
  return ReadTableText(text);
}

TableWrite WriteTableFile(const std::string& path, const std::string& text,
                          const ImageDocument& document) {
  if (IsImageFile(path, document)) return TableWrite::IsTheImage;
  return ReplaceFileWith(path, text) ? TableWrite::Written : TableWrite::NotWritten;
}

}  // namespace brastel
