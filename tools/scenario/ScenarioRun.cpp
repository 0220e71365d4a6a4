/*
 * Sets up the surroundings of one scenario and resolves the names its steps use. The constructor
 * builds the editor on scripted files and a scripted port, then the driver on the editor, and
 * makes a temporary folder that the destructor removes. Path turns a step's word into a file path,
 * while Split and Resolve turn names into forms, controls and menu items. A name that fits nothing
 * fails the step.
 */
#include "scenario/ScenarioRun.h"

#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

#include "image/FilePath.h"

namespace brastel::scenario {
namespace fs = std::filesystem;

ScenarioRun::ScenarioRun(const fs::path& file, const DriverFactory& makeDriver)
    : scenarioFolder_(fs::absolute(file).parent_path()),
      files_(DiskFiles()),
      editor_(port, files_),
      driver_(makeDriver(editor_)) {
  // deny-write: opening a denied path for writing fails, as it would for a read-only file
  // even when the tests run as root.
  files_.plan.failOpen = true;
  // The set is consulted on each call, so a step can deny a path after construction. Entries must
  // be stored in Canonical form or they will not match. The lambda holds this, which is one reason
  // why a run cannot be copied.
  files_.appliesTo = [this](const std::string& path) { return denied.contains(Canonical(path)); };
  folder_ = MakeTemporaryFolder();
}

// mkdtemp's promise without POSIX: a new folder of our own, never one that was there.
fs::path ScenarioRun::MakeTemporaryFolder() {
  std::random_device seed;
  std::mt19937_64 random(seed());
  const fs::path parent = fs::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path folder = parent / ("brastel-scenario-" + std::to_string(random() % 1000000000));
    std::error_code error;
    // create_directory returns false without an error when the folder already exists, and another
    // name is tried. A real error, such as a missing parent, would only repeat, so it ends the
    // loop.
    if (fs::create_directory(folder, error)) return folder;
    if (error) break;
  }
  throw std::runtime_error("cannot make a temporary folder");
}

ScenarioRun::~ScenarioRun() {
  // The driver works on the editor, so it goes first, while the editor is still whole. The
  // error_code overload then keeps a failed removal from throwing out of the destructor.
  driver_.reset();
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

// "out/a.bin" lands in the temporary folder. A word that starts with $SCN becomes absolute,
// because the scenario folder was made absolute in the constructor, and so it is returned without
// the temporary folder in front.
fs::path ScenarioRun::Path(std::string word) const {
  const std::string scn = "$SCN";
  for (std::size_t at = word.find(scn); at != std::string::npos; at = word.find(scn, at)) {
    word.replace(at, scn.size(), PathString(scenarioFolder_));
  }
  const fs::path path = FilePath(word);
  return path.is_absolute() ? path : folder_ / path;
}

std::string ScenarioRun::Canonical(const fs::path& path) {
  std::error_code ignored;
  // weakly_canonical also accepts a path whose last parts do not exist yet, so a file can be
  // denied before it is first written.
  return PathString(fs::weakly_canonical(path, ignored));
}

forms::Form& ScenarioRun::FormNamed(const std::string& name) {
  if (name == "MainForm") return editor_.MainForm;
  if (name == "DescPointerForm") return editor_.DescPointerForm;
  if (name == "PreviewForm") return editor_.PreviewForm;
  Fail("no form is called " + name);
}

void ScenarioRun::RequireInput(forms::Form& form) {
  // Being shown is checked first, so a hidden form is reported as hidden even while a dialog is
  // up.
  if (!form.Visible()) Fail(form.Name() + " is not shown");
  if (!form.App().AcceptsInput(form)) {
    Fail(form.Name() + " takes no input while " + form.App().ModalForm()->Name() + " is up");
  }
}

// The dot belongs to each prefix, so a bare form name is not split. A name without a prefix is
// taken to be in the main form, and whether it exists there is left to the caller.
std::pair<forms::Form*, std::string> ScenarioRun::Split(const std::string& name) {
  const std::string dialog = "DescPointerForm.";
  if (name.starts_with(dialog)) return {&editor_.DescPointerForm, name.substr(dialog.size())};
  const std::string preview = "PreviewForm.";
  if (name.starts_with(preview)) return {&editor_.PreviewForm, name.substr(preview.size())};
  const std::string main = "MainForm.";
  if (name.starts_with(main)) return {&editor_.MainForm, name.substr(main.size())};
  return {&editor_.MainForm, name};
}

Target ScenarioRun::Resolve(const std::string& name) {
  // Bare form names must be caught before Split, which would look for a control of that name in
  // the main form.
  if (name == "MainForm" || name == "DescPointerForm" || name == "PreviewForm") {
    return Target{&FormNamed(name)};
  }
  auto [form, rest] = Split(name);
  if (forms::Control* control = form->FindControl(rest)) return Target{form, control, nullptr};
  // A control wins over a menu item of the same name, and menu items count only on a form that has
  // a menu.
  if (forms::MenuItem* item = form->FindMenuItem(rest); item != nullptr && form->HasMenu()) {
    return Target{form, nullptr, item};
  }
  Fail("nothing is called " + name);
}

const forms::MessageBoxRequest* ScenarioRun::NextBox() const {
  // The count of boxes already expected is also the index of the next one: after two, shown[2] is
  // returned, or null if only two were shown. Calling this does not take the box; the count has to
  // be raised for that.
  return expectedBoxes < port.shown.size() ? &port.shown[expectedBoxes] : nullptr;
}

}  // namespace brastel::scenario
