#pragma once
// What the steps of one scenario share: its temporary folder, the editor and its driver,
// the answers queued for the window, and how a step's names reach files, forms and
// controls. Kept in one place so that every step resolves a name the same way.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "scenario/ScenarioDriver.h"
#include "scenario/ScenarioRunner.h"
#include "scenario/StepFailure.h"
#include "testing/FaultInjectingFiles.h"
#include "testing/ScriptedUserPort.h"
#include "window/BrastelEditor.h"

namespace brastel::scenario {

class ScenarioRun {
 public:
  ScenarioRun(const std::filesystem::path& file, const DriverFactory& makeDriver);
  ~ScenarioRun();
  ScenarioRun(const ScenarioRun&) = delete;
  ScenarioRun& operator=(const ScenarioRun&) = delete;

  TMainForm& MainForm() { return editor_.MainForm; }
  ScenarioDriver& Driver() { return *driver_; }

  // Relative to the run's temporary folder, with $SCN standing for the scenario's folder.
  std::filesystem::path Path(std::string word) const;
  // One key per file however a step spells its path.
  static std::string Canonical(const std::filesystem::path& path);

  forms::Form& FormNamed(const std::string& name);
  // A user cannot reach a hidden form, nor one behind a modal dialog.
  void RequireInput(forms::Form& form);
  // NAME or FORM.NAME: the form and the rest of the name.
  std::pair<forms::Form*, std::string> Split(const std::string& name);
  // A control the user can reach now; anything else fails the step with the reason.
  template <typename T>
  T& Usable(const std::string& name);
  // What an `expect` names.
  Target Resolve(const std::string& name);

  // The oldest message box no expect-message took yet.
  const forms::MessageBoxRequest* NextBox() const;

  // What the steps queue for the window and what they have expected so far.
  forms::ScriptedUserPort port;
  std::set<std::string> denied;
  std::map<std::string, std::vector<std::uint8_t>> snapshots;
  std::size_t expectedBoxes = 0;
  std::size_t expectedHelp = 0;

 private:
  static std::filesystem::path MakeTemporaryFolder();

  std::filesystem::path scenarioFolder_;
  std::filesystem::path folder_;
  // After the port and the denied paths, which the files and the editor are built on.
  FaultInjectingFiles files_;
  BrastelEditor editor_;
  std::unique_ptr<ScenarioDriver> driver_;
};

template <typename T>
T& ScenarioRun::Usable(const std::string& name) {
  auto [form, rest] = Split(name);
  auto* control = dynamic_cast<T*>(form->FindControl(rest));
  if (control == nullptr) Fail("no field called " + name + " takes that step");
  RequireInput(*form);
  for (const forms::Control* c = control; c != nullptr; c = c->Parent()) {
    if (!c->Enabled()) Fail(name + " is disabled");
    if (!c->Visible()) Fail(name + " is hidden");
  }
  return *control;
}

}  // namespace brastel::scenario
