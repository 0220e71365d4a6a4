// The checks on what the window shows: control properties, message boxes and help pages.

#include <optional>
#include <regex>

#include "scenario/Checks.h"
#include "scenario/ScenarioRun.h"
#include "scenario/StepTable.h"

namespace brastel::scenario {
namespace {

void Expect(ScenarioRun& run, const Words& w) {
  Need(w, 3);
  static const std::regex kNameAndProperty(R"(^(.+?)\.(Items\.Count|Items\[\d+\]|Pixel\[\d+,\d+\]|[A-Za-z]+)$)");
  std::smatch match;
  if (!std::regex_match(w[1], match, kNameAndProperty)) Fail("expect takes NAME.PROPERTY");
  const std::string name = match[1];
  const std::string property = match[2];
  const std::optional<std::string> found = run.Driver().Read(run.Resolve(name), property);
  if (!found) Fail(name + " has no property " + property);
  CheckProperty(w[1], w[2], *found);
}

void ExpectMessage(ScenarioRun& run, const Words& w) {
  if (w.size() != 2 && w.size() != 3) Fail("expect-message takes a text and an optional caption");
  const auto* box = run.NextBox();
  // A box that does not match is still taken, so that the failure names this step.
  if (box != nullptr) ++run.expectedBoxes;
  CheckMessage(box, w[1], w.size() == 3 ? std::optional<std::string>(w[2]) : std::nullopt);
}

// The details of the message the last expect-message took.
void ExpectDetails(ScenarioRun& run, const Words& w) {
  Need(w, 2);
  if (run.expectedBoxes == 0) Fail("expect-details follows an expect-message");
  CheckDetails(w[1], run.port.shown[run.expectedBoxes - 1].details);
}

// The oldest help page not yet expected was shown in LANGUAGE, with CAPTION.
void ExpectHelp(ScenarioRun& run, const Words& w) {
  Need(w, 3);
  const auto& shown = run.port.helpShown;
  const forms::HelpRequest* help =
      run.expectedHelp < shown.size() ? &shown[run.expectedHelp++] : nullptr;
  CheckHelp(help, w[1], w[2]);
}

void ExpectNoMessage(ScenarioRun& run, const Words& w) {
  Need(w, 1);
  CheckNoMessage(run.NextBox());
}

constexpr StepKind kSteps[] = {
    {"expect", Expect},
    {"expect-message", ExpectMessage},
    {"expect-details", ExpectDetails},
    {"expect-help", ExpectHelp},
    {"expect-no-message", ExpectNoMessage},
};

}  // namespace

std::span<const StepKind> ExpectSteps() {
  return kSteps;
}

}  // namespace brastel::scenario
