#pragma once
// Paths cross between Qt and Brastel's file calls here. Those calls take the file system's
// bytes on POSIX and UTF-8 on Windows (image/FilePath.h); QFile::encodeName gives Windows'
// ANSI code page instead, which loses what it lacks (a Japanese name) and which the file
// calls would misread even where it has the letter (an é).

#include <QString>
#include <string>

namespace brastel::qt {

QString PathText(const std::string& path);
std::string PathBytes(const QString& text);

}  // namespace brastel::qt
