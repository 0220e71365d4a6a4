#pragma once
// The one port through which the program keeps what it remembers from one run to the next
// (the recent images, the options). The Qt port keeps them with QSettings; the in-memory
// port of tests and scenarios forgets them with the editor, so that no test touches the
// user's own settings.

#include <optional>
#include <string>
#include <vector>

namespace brastel::forms {

class SettingsPort {
 public:
  virtual ~SettingsPort() = default;
  // Paths are the file system's bytes, kept as they are.
  virtual std::vector<std::string> ReadPathList(const std::string& key) = 0;
  virtual void WritePathList(const std::string& key, const std::vector<std::string>& paths) = 0;
  virtual std::optional<std::string> ReadPath(const std::string& key) = 0;
  virtual void WritePath(const std::string& key, const std::string& path) = 0;
  virtual bool ReadFlag(const std::string& key, bool fallback) = 0;
  virtual void WriteFlag(const std::string& key, bool value) = 0;
  virtual int ReadNumber(const std::string& key, int fallback) = 0;
  virtual void WriteNumber(const std::string& key, int value) = 0;
};

}  // namespace brastel::forms
