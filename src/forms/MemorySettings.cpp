#include "forms/MemorySettings.h"

namespace brastel::forms {

std::vector<std::string> MemorySettings::ReadPathList(const std::string& key) {
  auto found = lists_.find(key);
  return found == lists_.end() ? std::vector<std::string>{} : found->second;
}

void MemorySettings::WritePathList(const std::string& key, const std::vector<std::string>& paths) {
  lists_[key] = paths;
}

std::optional<std::string> MemorySettings::ReadPath(const std::string& key) {
  auto found = paths_.find(key);
  // nullopt sets a key never written apart from one that holds an empty path.
  if (found == paths_.end()) return std::nullopt;
  return found->second;
}

void MemorySettings::WritePath(const std::string& key, const std::string& path) {
  paths_[key] = path;
}

bool MemorySettings::ReadFlag(const std::string& key, bool fallback) {
  auto found = flags_.find(key);
  return found == flags_.end() ? fallback : found->second;
}

void MemorySettings::WriteFlag(const std::string& key, bool value) {
  flags_[key] = value;
}

int MemorySettings::ReadNumber(const std::string& key, int fallback) {
  auto found = numbers_.find(key);
  return found == numbers_.end() ? fallback : found->second;
}

void MemorySettings::WriteNumber(const std::string& key, int value) {
  numbers_[key] = value;
}

}  // namespace brastel::forms
