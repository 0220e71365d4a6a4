/*
 * Reads and parses a scenario, then runs its steps in order until one fails. An unreadable file or
 * a syntax error is reported before any editor or temporary folder is made. Message boxes are
 * matched against expectations only once all steps have passed, so a later step may still expect a
 * box from an earlier one.
 */
#include "scenario/ScenarioRunner.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "scenario/Checks.h"
#include "scenario/ScenarioRun.h"
#include "scenario/ScenarioScript.h"
#include "scenario/StepFailure.h"
#include "scenario/StepTable.h"

namespace brastel::scenario {
namespace fs = std::filesystem;
namespace {

void RunStep(ScenarioRun& run, const Step& step) {
  // words[0] exists because ParseScript keeps no step without words.
  const StepHandler handler = FindStep(step.words[0]);
  if (handler == nullptr) Fail("unknown step '" + step.words[0] + "'");
  handler(run, step.words);
}

// A box that nothing expected fails the scenario at the line that showed it.
std::optional<ScenarioResult> UnexpectedBox(const ScenarioRun& run,
                                            const std::vector<int>& boxLines) {
  if (run.expectedBoxes >= run.port.shown.size()) return std::nullopt;
  return ScenarioResult{
      false, boxLines[run.expectedBoxes],
      "a message box was not expected: " + Describe(run.port.shown[run.expectedBoxes])};
}

}  // namespace

ScenarioResult RunScenario(const fs::path& file, const DriverFactory& makeDriver) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {false, 0, "cannot read the scenario file"};
  const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const Script script = ParseScript(content);
  if (!script.error.empty()) return {false, script.errorLine, script.error};

  ScenarioRun run(file, makeDriver);
  std::vector<int> boxLines;  // the line of the step that showed each box
  for (const Step& step : script.steps) {
    try {
      RunStep(run, step);
    } catch (const StepFailure& failure) {
      return {false, step.line, failure.what()};
    }
    boxLines.resize(run.port.shown.size(), step.line);
  }
  if (auto unexpected = UnexpectedBox(run, boxLines)) return *unexpected;
  return {};
}

}  // namespace brastel::scenario
