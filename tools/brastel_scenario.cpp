// brastel-scenario [--qt] FILE...: runs scenario files against the editor's real window
// logic, headless or on the real Qt widgets, and prints one line per scenario.

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "scenario/HeadlessDriver.h"
#include "scenario/ScenarioRunner.h"

#ifdef BRASTEL_SCENARIO_QT
#include <QApplication>

#include "scenario/QtDriver.h"
#endif

// Exits with 0 when every scenario passed, 1 when at least one failed and 2 when the command line
// is unusable, before any scenario runs.
int main(int argc, char** argv) {
  using namespace brastel::scenario;
  bool qt = false;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--qt") {
      qt = true;
    } else if (arg.starts_with("--")) {
      std::cerr << "brastel-scenario: unknown option " << arg << "\n";
      return 2;
    } else {
      files.push_back(arg);
    }
  }
  if (files.empty()) {
    std::cerr << "usage: brastel-scenario [--qt] FILE...\n";
    return 2;
  }

  // Headless unless --qt replaces it below; this driver takes nothing from the editor it is
  // handed.
  DriverFactory factory = [](brastel::BrastelEditor&) -> std::unique_ptr<ScenarioDriver> {
    return std::make_unique<HeadlessDriver>();
  };
#ifdef BRASTEL_SCENARIO_QT
  std::unique_ptr<QApplication> application;
  if (qt) {
    // Qt needs its application object before the first widget, and the pointer declared outside
    // this block keeps it alive until main returns.
    application = std::make_unique<QApplication>(argc, argv);
    factory = [](brastel::BrastelEditor& editor) { return MakeQtDriver(editor); };
  }
#else
  if (qt) {
    std::cerr << "brastel-scenario: this build has no Qt window; build with BRASTEL_BUILD_QT\n";
    return 2;
  }
#endif

  int passed = 0;
  int failed = 0;
  for (const std::string& file : files) {
    ScenarioResult result;
    // A std::exception fails only its own scenario and the remaining files still run; with no
    // scenario line known it reports 0, as in "FAIL a.txt:0: the runner stopped: ...".
    try {
      result = RunScenario(file, factory);
    } catch (const std::exception& error) {
      result = {false, 0, std::string("the runner stopped: ") + error.what()};
    }
    if (result.passed) {
      ++passed;
      std::cout << "PASS " << file << "\n";
    } else {
      ++failed;
      std::cout << "FAIL " << file << ":" << result.line << ": " << result.message << "\n";
    }
  }
  std::cout << passed << " passed, " << failed << " failed" << std::endl;
  return failed == 0 ? 0 : 1;
}
