#pragma once
// Reading and writing a move table file whole. An exported table is some 60 KB: a table is
// read in one piece, up to a size far above any table, and written in one piece, so that the
// file holds either what it held or the whole table.

#include <cstdint>
#include <optional>
#include <string>

#include "document/TableReading.h"

namespace brastel {

class ImageDocument;

// The largest table file import reads. Anything near it is no table; reading stops there, so
// that a file chosen by mistake (an image, a video) is never read whole.
inline constexpr std::uintmax_t kMaxTableFileMiB = 16;

// The table in the file at path, read by ReadTableText; a file over kMaxTableFileMiB is
// refused once reading passes that. Nothing when the file cannot be read (missing, a folder,
// no permission).
std::optional<TableReading> ReadTableFile(const std::string& path);

enum class TableWrite {
  Written,
  NotWritten,  // the file holds what it held before (or does not exist)
  IsTheImage,  // the file is the image the document reads: nothing was written
};

// Creates or replaces the file at path with text, whole or not at all. The file of the image
// open in document is refused, whatever path or link names it.
TableWrite WriteTableFile(const std::string& path, const std::string& text,
                          const ImageDocument& document);

}  // namespace brastel
