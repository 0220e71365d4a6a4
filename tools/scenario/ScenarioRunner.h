#pragma once
// Runs one scenario file against a fresh editor in a fresh temporary folder.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "window/BrastelEditor.h"
#include "scenario/ScenarioDriver.h"

namespace brastel::scenario {

using DriverFactory = std::function<std::unique_ptr<ScenarioDriver>(BrastelEditor&)>;

struct ScenarioResult {
  bool passed = true;
  int line = 0;  // of the step that failed
  std::string message;
};

ScenarioResult RunScenario(const std::filesystem::path& file, const DriverFactory& makeDriver);

}  // namespace brastel::scenario
