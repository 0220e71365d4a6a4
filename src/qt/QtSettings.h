#pragma once
// The settings port of the real program: QSettings, in the user's configuration folder, or
// in a file of its own for tests.

#include <QSettings>
#include <QString>
#include <memory>

#include "forms/SettingsPort.h"

namespace brastel::qt {

class QtSettings : public forms::SettingsPort {
 public:
  // The user's settings of the program, where the platform keeps them.
  QtSettings();
  // The settings in the INI file at path.
  explicit QtSettings(const QString& path);

  std::vector<std::string> ReadPathList(const std::string& key) override;
  void WritePathList(const std::string& key, const std::vector<std::string>& paths) override;
  std::optional<std::string> ReadPath(const std::string& key) override;
  void WritePath(const std::string& key, const std::string& path) override;
  bool ReadFlag(const std::string& key, bool fallback) override;
  void WriteFlag(const std::string& key, bool value) override;
  int ReadNumber(const std::string& key, int fallback) override;
  void WriteNumber(const std::string& key, int value) override;

 private:
  // Written at once, so that another run started meanwhile reads what this one wrote.
  void Store(const std::string& key, const QVariant& value);

  std::unique_ptr<QSettings> settings_;
};

}  // namespace brastel::qt
