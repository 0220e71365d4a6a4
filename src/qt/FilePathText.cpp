#include "qt/FilePathText.h"

#include <QDir>
#include <QFile>

namespace brastel::qt {

#ifdef _WIN32

QString PathText(const std::string& path) {
  return QDir::toNativeSeparators(QString::fromStdString(path));
}

// Qt's dialogs and drops name files with "/"; Windows and its users write "\".
std::string PathBytes(const QString& text) {
  return QDir::toNativeSeparators(text).toStdString();
}

#else

QString PathText(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string PathBytes(const QString& text) {
  return QFile::encodeName(text).toStdString();
}

#endif

}  // namespace brastel::qt
