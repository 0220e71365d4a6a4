#pragma once
// Texts of the file system as the window shows them.

#include <filesystem>
#include <string>

#include "image/FilePath.h"
#include "text/Windows1252.h"

namespace brastel {

// A path is the file system's bytes, which on the desktops Brastel runs on are UTF-8; the
// window shows Windows-1252 texts.
inline std::string ShownPath(const std::string& path) {
  return Utf8ToWindows1252(path);
}

// A file as the messages name it: the folders it lies in are noise there. The path is taken
// apart through the system's own form of it: on Windows, the standard library reads a narrow
// string in the ANSI code page, and would garble a UTF-8 name.
inline std::string ShownFileName(const std::string& path) {
  return ShownPath(PathString(FilePath(path).filename()));
}

// In a menu caption "&" marks the access key: a path shows its own as "&&".
inline std::string MenuText(const std::string& text) {
  std::string escaped;
  for (char c : text) {
    if (c == '&') escaped += '&';
    escaped += c;
  }
  return escaped;
}

}  // namespace brastel
