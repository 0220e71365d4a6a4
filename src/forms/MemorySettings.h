#pragma once
// Settings kept in memory only: what the headless editor, the tests and the scenarios use.

#include <map>

#include "forms/SettingsPort.h"

namespace brastel::forms {

class MemorySettings : public SettingsPort {
 public:
  std::vector<std::string> ReadPathList(const std::string& key) override;
  void WritePathList(const std::string& key, const std::vector<std::string>& paths) override;
  std::optional<std::string> ReadPath(const std::string& key) override;
  void WritePath(const std::string& key, const std::string& path) override;
  bool ReadFlag(const std::string& key, bool fallback) override;
  void WriteFlag(const std::string& key, bool value) override;
  int ReadNumber(const std::string& key, int fallback) override;
  void WriteNumber(const std::string& key, int value) override;

 private:
  std::map<std::string, std::vector<std::string>> lists_;
  std::map<std::string, std::string> paths_;
  std::map<std::string, bool> flags_;
  std::map<std::string, int> numbers_;
};

}  // namespace brastel::forms
