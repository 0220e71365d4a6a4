#pragma once
// The program's texts are Windows-1252 bytes; Qt's are UTF-16. Every text crosses between
// the two here and nowhere else.

#include <QString>
#include <string>

namespace brastel::qt {

// Every byte has a character: the five bytes Windows-1252 leaves undefined become the C1
// control characters of the same value, so any byte string survives the round trip.
QString FromWindows1252(const std::string& bytes);

// A character Windows-1252 cannot hold becomes "?", one per character (a surrogate pair is
// one character).
std::string ToWindows1252(const QString& text);

}  // namespace brastel::qt
