/*
 * Both conversions pass through UTF-8, which QString and the shared text functions both read and
 * write.
 */
#include "qt/Windows1252.h"

#include "text/Windows1252.h"

namespace brastel::qt {

QString FromWindows1252(const std::string& bytes) {
  return QString::fromStdString(Windows1252ToUtf8(bytes));
}

std::string ToWindows1252(const QString& text) {
  return Utf8ToWindows1252(text.toStdString());
}

}  // namespace brastel::qt
