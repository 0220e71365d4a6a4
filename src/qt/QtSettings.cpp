/*
 * Keeps typed values under string keys in QSettings, either the user's native store or an INI
 * file. Writes go through Store, which syncs before it returns. Paths pass through PathText when
 * written and PathBytes when read, so the two must remain inverses.
 */
#include "qt/QtSettings.h"

#include <QStringList>

#include "qt/FilePathText.h"

namespace brastel::qt {
namespace {

QString Key(const std::string& key) {
  return QString::fromLatin1(key);
}

}  // namespace

QtSettings::QtSettings()
    : settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                            QStringLiteral("Brastel"), QStringLiteral("Brastel"))) {
}

QtSettings::QtSettings(const QString& path)
    : settings_(std::make_unique<QSettings>(path, QSettings::IniFormat)) {}

std::vector<std::string> QtSettings::ReadPathList(const std::string& key) {
  std::vector<std::string> paths;
  // A list of one may come back from an INI file as a plain string, which toStringList turns into
  // a list again.
  for (const QString& text : settings_->value(Key(key)).toStringList()) {
    if (!text.isEmpty()) paths.push_back(PathBytes(text));
  }
  return paths;
}

void QtSettings::WritePathList(const std::string& key, const std::vector<std::string>& paths) {
  QStringList texts;
  for (const std::string& path : paths) texts.append(PathText(path));
  Store(key, texts);
}

std::optional<std::string> QtSettings::ReadPath(const std::string& key) {
  const QString text = settings_->value(Key(key)).toString();
  // A missing key and an empty stored text look alike here: both mean no path.
  if (text.isEmpty()) return std::nullopt;
  return PathBytes(text);
}

void QtSettings::WritePath(const std::string& key, const std::string& path) {
  Store(key, PathText(path));
}

bool QtSettings::ReadFlag(const std::string& key, bool fallback) {
  // For stored text, toBool takes "", "0" and "false" as false and anything else as true; the
  // fallback serves only a missing key.
  return settings_->value(Key(key), fallback).toBool();
}

void QtSettings::WriteFlag(const std::string& key, bool value) {
  Store(key, value);
}

int QtSettings::ReadNumber(const std::string& key, int fallback) {
  bool number = false;
  // The fallback passed here covers a missing key; stored text such as "abc" clears the flag
  // instead.
  const int value = settings_->value(Key(key), fallback).toInt(&number);
  return number ? value : fallback;
}

void QtSettings::WriteNumber(const std::string& key, int value) {
  Store(key, value);
}

void QtSettings::Store(const std::string& key, const QVariant& value) {
  settings_->setValue(Key(key), value);
  settings_->sync();
}

}  // namespace brastel::qt
