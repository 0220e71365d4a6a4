#include "scenario/ScenarioRunner.h"

#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "image/StandardTestImage.h"
#include "scenario/ScenarioScript.h"
#include "scenario/StepFailure.h"
#include "scenario/StepWords.h"
#include "testing/FaultInjectingFiles.h"
#include "testing/ScriptedUserPort.h"
#include "text/Windows1252.h"

namespace brastel::scenario {
namespace fs = std::filesystem;
namespace {

std::string Quoted(const std::string& bytes) {
  // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on a literal + string.
  std::string quoted(1, '"');
  quoted += Windows1252ToUtf8(bytes);
  quoted += '"';
  return quoted;
}

std::vector<std::uint8_t> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Hex(std::uint64_t value) {
  std::ostringstream out;
  out << "0x" << std::uppercase << std::hex << value;
  return out.str();
}

std::string ByteList(const std::vector<std::uint8_t>& bytes) {
  std::ostringstream out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    char buffer[4];
    std::snprintf(buffer, sizeof buffer, "%02X", bytes[i]);
    out << (i ? " " : "") << buffer;
  }
  return out.str();
}

class ScenarioRun {
 public:
  ScenarioRun(const fs::path& file, const DriverFactory& makeDriver)
      : scenarioFolder_(fs::absolute(file).parent_path()),
        files_(DiskFiles()),
        editor_(port_, files_),
        driver_(makeDriver(editor_)) {
    // deny-write: opening a denied path for writing fails, as it would for a read-only file
    // even when the tests run as root.
    files_.plan.failOpen = true;
    files_.appliesTo = [this](const std::string& path) {
      return denied_.contains(Canonical(path));
    };
    std::string pattern = (fs::temp_directory_path() / "brastel-scenario-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
      throw std::runtime_error("cannot make a temporary folder");
    folder_ = pattern;
  }
  ~ScenarioRun() {
    driver_.reset();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  void Run(const Step& step) {
    const auto& w = step.words;
    const std::string& verb = w[0];
    const std::size_t boxesBefore = port_.shown.size();
    if (verb == "new") {
      Need(w, 4);
      const std::int64_t version = Number(w[3]);
      if (version < 0 || version > 255) Fail("the version must be a byte");
      if (!WriteStandardTestImage(Path(w[1]), w[2], static_cast<std::uint8_t>(version))) {
        Fail("cannot write " + w[1]);
      }
    } else if (verb == "copy") {
      Need(w, 3);
      std::error_code error;
      fs::copy_file(Path(w[1]), Path(w[2]), fs::copy_options::overwrite_existing, error);
      if (error) Fail("cannot copy " + w[1] + " to " + w[2] + ": " + error.message());
    } else if (verb == "remove") {
      Need(w, 2);
      std::error_code error;
      fs::remove(Path(w[1]), error);
      if (error) Fail("cannot remove " + w[1] + ": " + error.message());
    } else if (verb == "poke") {
      Poke(w);
    } else if (verb == "deny-write") {
      Need(w, 3);
      const std::string key = Canonical(Path(w[1]));
      if (w[2] == "on") {
        denied_.insert(key);
      } else if (w[2] == "off") {
        denied_.erase(key);
      } else {
        Fail("deny-write takes on or off");
      }
    } else if (verb == "snapshot") {
      Need(w, 2);
      snapshots_[Canonical(Path(w[1]))] = ReadFile(Path(w[1]));
    } else if (verb == "open" || verb == "open-cancel") {
      if (verb == "open") {
        Need(w, 2);
        port_.files.push_back(Path(w[1]).string());
      } else {
        port_.files.push_back(std::nullopt);
      }
      ClickMenu(*MainForm().Open1);
      port_.files.clear();
    } else if (verb == "choose") {
      // The file type, when given, is the one the user picks in the save dialog.
      if (w.size() != 2 && w.size() != 3) Fail("choose takes a path and an optional file type");
      port_.files.push_back(Path(w[1]).string());
      if (w.size() == 3) port_.nextFileType = w[2];
    } else if (verb == "choose-cancel") {
      Need(w, 1);
      port_.files.push_back(std::nullopt);
    } else if (verb == "click") {
      Need(w, 2);
      Click(w[1]);
    } else if (verb == "shortcut") {
      Need(w, 2);
      Shortcut(w[1]);
    } else if (verb == "select") {
      Need(w, 2);
      RequireInput(MainForm());
      driver_->SelectRow(*MainForm().MoveListBox, static_cast<int>(Number(w[1])));
    } else if (verb == "pick") {
      Need(w, 3);
      auto& combo = Usable<forms::ComboBox>(w[1]);
      const std::int64_t index = Number(w[2]);
      if (index < 0 || index >= combo.ItemCount()) {
        Fail(w[1] + " has no item " + w[2] + " (it has " + std::to_string(combo.ItemCount()) + ")");
      }
      driver_->Pick(combo, static_cast<int>(index));
    } else if (verb == "check") {
      Need(w, 3);
      if (w[2] != "on" && w[2] != "off") Fail("check takes on or off");
      driver_->SetChecked(Usable<forms::CheckBox>(w[1]), w[2] == "on");
    } else if (verb == "type" || verb == "paste") {
      Need(w, 3);
      auto& field = Usable<forms::TextControl>(w[1]);
      verb == "type" ? driver_->Type(field, w[2]) : driver_->Paste(field, w[2]);
    } else if (verb == "erase") {
      Need(w, 4);
      driver_->Erase(Usable<forms::TextControl>(w[1]), static_cast<int>(Number(w[2])),
                     static_cast<int>(Number(w[3])));
    } else if (verb == "backspace") {
      if (w.size() < 2 || w.size() > 3) Fail("backspace takes a field and an optional count");
      driver_->Backspace(Usable<forms::TextControl>(w[1]),
                         w.size() == 3 ? static_cast<int>(Number(w[2])) : 1);
    } else if (verb == "clear") {
      Need(w, 2);
      driver_->Clear(Usable<forms::TextControl>(w[1]));
    } else if (verb == "focus") {
      Need(w, 2);
      auto& control = Usable<forms::Control>(w[1]);
      if (!control.TakesFocus()) Fail(w[1] + " takes no keyboard focus");
      driver_->Focus(control);
    } else if (verb == "key") {
      Key(w);
    } else if (verb == "close") {
      Need(w, 2);
      forms::Form* form = Resolve(w[1]).form;
      if (form == nullptr) Fail(w[1] + " is no window");
      driver_->CloseBox(*form);
    } else if (verb == "answer") {
      if (w.size() < 2) Fail("answer takes yes, no or cancel, once or more");
      for (std::size_t i = 1; i < w.size(); ++i) {
        if (w[i] == "yes") {
          port_.answers.push_back(forms::MessageAnswer::Yes);
        } else if (w[i] == "no") {
          port_.answers.push_back(forms::MessageAnswer::No);
        } else if (w[i] == "cancel") {
          port_.answers.push_back(forms::MessageAnswer::Cancel);
        } else {
          Fail("answer takes yes, no or cancel, not " + w[i]);
        }
      }
    } else if (verb == "expect") {
      Expect(w);
    } else if (verb == "expect-message") {
      ExpectMessage(w);
    } else if (verb == "expect-details") {
      ExpectDetails(w);
    } else if (verb == "expect-help") {
      ExpectHelp(w);
    } else if (verb == "expect-no-message") {
      Need(w, 1);
      if (const auto* box = NextBox()) Fail("no message box, found " + Describe(*box));
    } else if (verb == "expect-bytes") {
      ExpectBytes(w);
    } else if (verb == "expect-changed") {
      ExpectChanged(w);
    } else {
      Fail("unknown step '" + verb + "'");
    }
    for (std::size_t i = boxesBefore; i < port_.shown.size(); ++i) boxLines_.push_back(step.line);
  }

  // A box that nothing expected fails the scenario at the line that showed it.
  std::optional<ScenarioResult> UnexpectedBox() const {
    if (expectedBoxes_ >= port_.shown.size()) return std::nullopt;
    return ScenarioResult{
        false, boxLines_[expectedBoxes_],
        "a message box was not expected: " + Describe(port_.shown[expectedBoxes_])};
  }

 private:
  TMainForm& MainForm() { return editor_.MainForm; }

  fs::path Path(std::string word) const {
    const std::string scn = "$SCN";
    for (std::size_t at = word.find(scn); at != std::string::npos; at = word.find(scn, at)) {
      word.replace(at, scn.size(), scenarioFolder_.string());
    }
    const fs::path path(word);
    return path.is_absolute() ? path : folder_ / path;
  }

  static std::string Canonical(const fs::path& path) {
    std::error_code ignored;
    return fs::weakly_canonical(path, ignored).string();
  }

  void Poke(const std::vector<std::string>& w) {
    if (w.size() < 4) Fail("poke takes a path, an offset and bytes");
    const fs::path path = Path(w[1]);
    const std::int64_t offset = Number(w[2]);
    const auto bytes = Bytes(w, 3);
    // A file that does not exist yet is made, so that small fixtures need no other step.
    if (!fs::exists(path)) std::ofstream(path, std::ios::binary).flush();
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    if (!file) Fail("cannot open " + w[1] + " to poke it");
    file.seekp(offset);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    if (!file) Fail("cannot poke " + w[1]);
  }

  forms::Form& FormNamed(const std::string& name) {
    if (name == "MainForm") return editor_.MainForm;
    if (name == "DescPointerForm") return editor_.DescPointerForm;
    Fail("no form is called " + name);
  }

  void RequireInput(forms::Form& form) {
    if (!form.Visible()) Fail(form.Name() + " is not shown");
    if (!form.App().AcceptsInput(form)) {
      Fail(form.Name() + " takes no input while " + form.App().ModalForm()->Name() + " is up");
    }
  }

  // NAME or FORM.NAME: the form and the rest of the name.
  std::pair<forms::Form*, std::string> Split(const std::string& name) {
    const std::string dialog = "DescPointerForm.";
    if (name.starts_with(dialog)) return {&editor_.DescPointerForm, name.substr(dialog.size())};
    const std::string main = "MainForm.";
    if (name.starts_with(main)) return {&editor_.MainForm, name.substr(main.size())};
    return {&editor_.MainForm, name};
  }

  template <typename T>
  T& Usable(const std::string& name) {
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

  void ClickMenu(forms::MenuItem& item) {
    if (!item.Reachable()) return;  // a disabled item does nothing, as a real click
    RequireInput(MainForm());
    driver_->ClickMenuItem(item);
  }

  void Click(const std::string& name) {
    auto [form, rest] = Split(name);
    if (forms::MenuItem* item = form->FindMenuItem(rest); item != nullptr && form->HasMenu()) {
      ClickMenu(*item);
      return;
    }
    auto* button = dynamic_cast<forms::Button*>(form->FindControl(rest));
    if (button == nullptr) Fail("no menu item or button is called " + name);
    if (!button->Enabled()) return;
    RequireInput(*form);
    if (!button->Usable()) Fail(name + " cannot be reached");
    driver_->ClickButton(*button);
  }

  void Shortcut(const std::string& keys) {
    forms::MenuItem* item = FindShortcut(MainForm().Menu(), keys);
    if (item == nullptr) Fail("no menu item has the shortcut " + keys);
    if (!item->Reachable()) return;
    RequireInput(MainForm());
    driver_->Shortcut(MainForm(), keys);
  }

  static forms::MenuItem* FindShortcut(forms::MenuItem& item, const std::string& keys) {
    if (item.HasShortcut(keys)) return &item;
    for (const auto& child : item.Children()) {
      if (auto* found = FindShortcut(*child, keys)) return found;
    }
    return nullptr;
  }

  void Key(const std::vector<std::string>& w) {
    Need(w, 3);
    forms::Form& form = FormNamed(w[1]);
    int key = 0;
    if (w[2] == "Escape") {
      key = forms::kKeyEscape;
    } else if (w[2] == "Enter") {
      key = forms::kKeyEnter;
    } else {
      Fail("key takes Escape or Enter");
    }
    RequireInput(form);
    driver_->Key(form, key);
  }

  Target Resolve(const std::string& name) {
    if (name == "MainForm" || name == "DescPointerForm") return Target{&FormNamed(name)};
    auto [form, rest] = Split(name);
    if (forms::Control* control = form->FindControl(rest)) return Target{form, control, nullptr};
    if (forms::MenuItem* item = form->FindMenuItem(rest); item != nullptr && form->HasMenu()) {
      return Target{form, nullptr, item};
    }
    Fail("nothing is called " + name);
  }

  void Expect(const std::vector<std::string>& w) {
    Need(w, 3);
    static const std::regex kNameAndProperty(R"(^(.+?)\.(Items\.Count|Items\[\d+\]|[A-Za-z]+)$)");
    std::smatch match;
    if (!std::regex_match(w[1], match, kNameAndProperty)) Fail("expect takes NAME.PROPERTY");
    const std::string name = match[1];
    const std::string property = match[2];
    const std::optional<std::string> found = driver_->Read(Resolve(name), property);
    if (!found) Fail(name + " has no property " + property);
    if (*found != w[2]) {
      Fail("expected " + w[1] + " " + Quoted(w[2]) + ", found " + Quoted(*found));
    }
  }

  const forms::MessageBoxRequest* NextBox() const {
    return expectedBoxes_ < port_.shown.size() ? &port_.shown[expectedBoxes_] : nullptr;
  }

  static std::string Describe(const forms::MessageBoxRequest& box) {
    return Quoted(box.text) + " " + Quoted(box.caption);
  }

  void ExpectMessage(const std::vector<std::string>& w) {
    if (w.size() != 2 && w.size() != 3) Fail("expect-message takes a text and an optional caption");
    const auto* box = NextBox();
    if (box == nullptr) Fail("expected the message " + Quoted(w[1]) + ", no message box was shown");
    ++expectedBoxes_;
    if (box->text != w[1] || (w.size() == 3 && box->caption != w[2])) {
      Fail("expected the message " + Quoted(w[1]) + (w.size() == 3 ? " " + Quoted(w[2]) : "") +
           ", found " + Describe(*box));
    }
  }

  // The details of the message the last expect-message took.
  void ExpectDetails(const std::vector<std::string>& w) {
    Need(w, 2);
    if (expectedBoxes_ == 0) Fail("expect-details follows an expect-message");
    const forms::MessageBoxRequest& box = port_.shown[expectedBoxes_ - 1];
    if (box.details != w[1]) {
      Fail("expected the details " + Quoted(w[1]) + ", found " + Quoted(box.details));
    }
  }

  // The oldest help page not yet expected was shown in LANGUAGE, with CAPTION.
  void ExpectHelp(const std::vector<std::string>& w) {
    Need(w, 3);
    if (expectedHelp_ >= port_.helpShown.size()) {
      Fail("expected the help page " + w[1] + ", none was shown");
    }
    const forms::HelpRequest& help = port_.helpShown[expectedHelp_++];
    if (help.language != w[1] || help.caption != w[2]) {
      Fail("expected the help page " + w[1] + " " + Quoted(w[2]) + ", found " + help.language +
           " " + Quoted(help.caption));
    }
  }

  void ExpectBytes(const std::vector<std::string>& w) {
    if (w.size() < 4) Fail("expect-bytes takes a path, an offset and bytes");
    const auto file = ReadFile(Path(w[1]));
    const std::int64_t offset = Number(w[2]);
    const auto expected = Bytes(w, 3);
    std::vector<std::uint8_t> found;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const std::uint64_t at = static_cast<std::uint64_t>(offset) + i;
      if (offset < 0 || at >= file.size()) break;
      found.push_back(file[at]);
    }
    if (found != expected) {
      Fail("expected at " + Hex(static_cast<std::uint64_t>(offset)) + " the bytes " +
           ByteList(expected) + ", found " +
           (found.empty() ? "the end of the file" : ByteList(found)));
    }
  }

  void ExpectChanged(const std::vector<std::string>& w) {
    if (w.size() < 2 || w.size() % 2 != 0)
      Fail("expect-changed takes a path and OFFSET LENGTH pairs");
    const auto snapshot = snapshots_.find(Canonical(Path(w[1])));
    if (snapshot == snapshots_.end()) Fail("no snapshot of " + w[1]);
    const auto now = ReadFile(Path(w[1]));
    const auto& before = snapshot->second;
    if (now.size() != before.size()) {
      Fail("expected " + w[1] + " to keep its size " + std::to_string(before.size()) + ", found " +
           std::to_string(now.size()));
    }
    std::vector<std::pair<std::int64_t, std::int64_t>> ranges;
    for (std::size_t i = 2; i < w.size(); i += 2) {
      const std::int64_t start = Number(w[i]);
      ranges.emplace_back(start, start + Number(w[i + 1]));
    }
    for (std::size_t at = 0; at < now.size(); ++at) {
      if (now[at] == before[at]) continue;
      const auto offset = static_cast<std::int64_t>(at);
      bool allowed = false;
      for (const auto& [start, end] : ranges)
        allowed = allowed || (offset >= start && offset < end);
      if (!allowed) {
        Fail("expected no change outside the given ranges, found byte " + Hex(at) +
             " changed from " + ByteList({before[at]}) + " to " + ByteList({now[at]}));
      }
    }
  }

  fs::path scenarioFolder_;
  fs::path folder_;
  forms::ScriptedUserPort port_;
  std::set<std::string> denied_;
  FaultInjectingFiles files_;
  BrastelEditor editor_;
  std::unique_ptr<ScenarioDriver> driver_;
  std::map<std::string, std::vector<std::uint8_t>> snapshots_;
  std::size_t expectedBoxes_ = 0;
  std::size_t expectedHelp_ = 0;
  std::vector<int> boxLines_;
};

}  // namespace

ScenarioResult RunScenario(const fs::path& file, const DriverFactory& makeDriver) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {false, 0, "cannot read the scenario file"};
  const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const Script script = ParseScript(content);
  if (!script.error.empty()) return {false, script.errorLine, script.error};

  ScenarioRun run(file, makeDriver);
  for (const Step& step : script.steps) {
    try {
      run.Run(step);
    } catch (const StepFailure& failure) {
      return {false, step.line, failure.what()};
    }
  }
  if (auto unexpected = run.UnexpectedBox()) return *unexpected;
  return {};
}

}  // namespace brastel::scenario
