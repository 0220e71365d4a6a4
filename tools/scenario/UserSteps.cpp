// The steps a user takes: clicks, shortcuts, typing, keys, and the choices and answers
// queued for the dialogs and message boxes the window will show.

#include <optional>

#include "image/FilePath.h"
#include "scenario/ScenarioRun.h"
#include "scenario/StepTable.h"

namespace brastel::scenario {
namespace {

void ClickMenu(ScenarioRun& run, forms::MenuItem& item) {
  if (!item.Reachable()) return;  // a disabled item does nothing, as a real click
  run.RequireInput(run.MainForm());
  run.Driver().ClickMenuItem(item);
}

// Depth first, testing an item before its children, so when two items share a shortcut the first
// in menu order is found. It ignores whether the item can be reached, which lets Shortcut fail on
// unknown keys yet do nothing for a disabled item.
forms::MenuItem* FindShortcut(forms::MenuItem& item, const std::string& keys) {
  if (item.HasShortcut(keys)) return &item;
  for (const auto& child : item.Children()) {
    if (auto* found = FindShortcut(*child, keys)) return found;
  }
  return nullptr;
}

// The open dialog's answer is queued only for this click, so that a later dialog is not
// answered by it.
void OpenWith(ScenarioRun& run, std::optional<std::string> file) {
  run.port.files.push_back(std::move(file));
  ClickMenu(run, *run.MainForm().Open1);
  // Needed even when no dialog opened, since ClickMenu returns early for an unreachable item and
  // the entry would stay queued. It empties the whole queue, so a path left by an earlier choose
  // goes too.
  run.port.files.clear();
}

void Open(ScenarioRun& run, const Words& w) {
  Need(w, 2);
  OpenWith(run, PathString(run.Path(w[1])));
}

void OpenCancel(ScenarioRun& run, const Words&) {
  OpenWith(run, std::nullopt);
}

// Unlike open, this leaves its entry queued when the step ends, so it has to come before the step
// that brings up the dialog.
void Choose(ScenarioRun& run, const Words& w) {
  // The file type, when given, is the one the user picks in the save dialog.
  if (w.size() != 2 && w.size() != 3) Fail("choose takes a path and an optional file type");
  run.port.files.push_back(PathString(run.Path(w[1])));
  // A single value rather than a queue: a later choose with a type replaces it, and one without a
  // type leaves it as it was.
  if (w.size() == 3) run.port.nextFileType = w[2];
}

void ChooseCancel(ScenarioRun& run, const Words& w) {
  Need(w, 1);
  run.port.files.push_back(std::nullopt);
}

// Answers are queued in the order written, so "answer yes no" adds Yes and then No. Words before a
// wrong one are already queued when the step fails.
void Answer(ScenarioRun& run, const Words& w) {
  if (w.size() < 2) Fail("answer takes yes, no or cancel, once or more");
  for (std::size_t i = 1; i < w.size(); ++i) {
    if (w[i] == "yes") {
      run.port.answers.push_back(forms::MessageAnswer::Yes);
    } else if (w[i] == "no") {
      run.port.answers.push_back(forms::MessageAnswer::No);
    } else if (w[i] == "cancel") {
      run.port.answers.push_back(forms::MessageAnswer::Cancel);
    } else {
      Fail("answer takes yes, no or cancel, not " + w[i]);
    }
  }
}

void Click(ScenarioRun& run, const Words& w) {
  Need(w, 2);
  const std::string& name = w[1];
  auto [form, rest] = run.Split(name);
  // Menu items are tried before controls, so a name that fits both clicks the menu item.
  if (forms::MenuItem* item = form->FindMenuItem(rest); item != nullptr && form->HasMenu()) {
    ClickMenu(run, *item);
    return;
  }
  auto* button = dynamic_cast<forms::Button*>(form->FindControl(rest));
  // The cast gives null both for an unknown name and for a control that is not a button, so both
  // end here.
  if (button == nullptr) Fail("no menu item or button is called " + name);
  // A disabled button is a quiet no-op, like a disabled menu item, and is tested before the input
  // check. An enabled button that is not usable fails the step instead.
  if (!button->Enabled()) return;
  run.RequireInput(*form);
  if (!button->Usable()) Fail(name + " cannot be reached");
  run.Driver().ClickButton(*button);
}

void Shortcut(ScenarioRun& run, const Words& w) {
  Need(w, 2);
  const std::string& keys = w[1];
  forms::MenuItem* item = FindShortcut(run.MainForm().Menu(), keys);
  if (item == nullptr) Fail("no menu item has the shortcut " + keys);
  if (!item->Reachable()) return;
  run.RequireInput(run.MainForm());
  // The driver gets the keys, not the item found; the search above only decides whether the step
  // fails, does nothing or goes on.
  run.Driver().Shortcut(run.MainForm(), keys);
}

void Select(ScenarioRun& run, const Words& w) {
  Need(w, 2);
  run.RequireInput(run.MainForm());
  run.Driver().SelectRow(*run.MainForm().MoveListBox, static_cast<int>(Number(w[1])));
}

void Pick(ScenarioRun& run, const Words& w) {
  Need(w, 3);
  auto& combo = run.Usable<forms::ComboBox>(w[1]);
  const std::int64_t index = Number(w[2]);
  // Compared as 64 bits before the cast to int, so a huge number cannot wrap into a valid index.
  // With 3 items, 0 to 2 pass and 3 fails; an empty combo refuses every index.
  if (index < 0 || index >= combo.ItemCount()) {
    Fail(w[1] + " has no item " + w[2] + " (it has " + std::to_string(combo.ItemCount()) + ")");
  }
  run.Driver().Pick(combo, static_cast<int>(index));
}

void Check(ScenarioRun& run, const Words& w) {
  Need(w, 3);
  if (w[2] != "on" && w[2] != "off") Fail("check takes on or off");
  run.Driver().SetChecked(run.Usable<forms::CheckBox>(w[1]), w[2] == "on");
}

void Type(ScenarioRun& run, const Words& w) {
  Need(w, 3);
  run.Driver().Type(run.Usable<forms::TextControl>(w[1]), w[2]);
}

void Paste(ScenarioRun& run, const Words& w) {
  Need(w, 3);
  run.Driver().Paste(run.Usable<forms::TextControl>(w[1]), w[2]);
}

void Erase(ScenarioRun& run, const Words& w) {
  Need(w, 4);
  run.Driver().Erase(run.Usable<forms::TextControl>(w[1]), static_cast<int>(Number(w[2])),
                     static_cast<int>(Number(w[3])));
}

void Backspace(ScenarioRun& run, const Words& w) {
  if (w.size() < 2 || w.size() > 3) Fail("backspace takes a field and an optional count");
  // Without a count one character is asked for: two words give 1, and a third word such as 4 gives
  // 4.
  run.Driver().Backspace(run.Usable<forms::TextControl>(w[1]),
                         w.size() == 3 ? static_cast<int>(Number(w[2])) : 1);
}

void Clear(ScenarioRun& run, const Words& w) {
  Need(w, 2);
  run.Driver().Clear(run.Usable<forms::TextControl>(w[1]));
}

void Focus(ScenarioRun& run, const Words& w) {
  Need(w, 2);
  // Asked for as the base Control type, so the kind of control does not limit the step; TakesFocus
  // does that instead.
  auto& control = run.Usable<forms::Control>(w[1]);
  if (!control.TakesFocus()) Fail(w[1] + " takes no keyboard focus");
  run.Driver().Focus(control);
}

void Key(ScenarioRun& run, const Words& w) {
  Need(w, 3);
  forms::Form& form = run.FormNamed(w[1]);
  int key = 0;
  if (w[2] == "Escape") {
    key = forms::kKeyEscape;
  } else if (w[2] == "Enter") {
    key = forms::kKeyEnter;
  } else {
    // Fail never returns, so the initial 0 cannot reach the driver as a key.
    Fail("key takes Escape or Enter");
  }
  run.RequireInput(form);
  run.Driver().Key(form, key);
}

void Close(ScenarioRun& run, const Words& w) {
  Need(w, 2);
  forms::Form* form = run.Resolve(w[1]).form;
  // A name can resolve to something without a form, and the pointer is dereferenced just below.
  if (form == nullptr) Fail(w[1] + " is no window");
  run.Driver().CloseBox(*form);
}

constexpr StepKind kSteps[] = {
    {"open", Open},         {"open-cancel", OpenCancel},
    {"choose", Choose},     {"choose-cancel", ChooseCancel},
    {"answer", Answer},     {"click", Click},
    {"shortcut", Shortcut}, {"select", Select},
    {"pick", Pick},         {"check", Check},
    {"type", Type},         {"paste", Paste},
    {"erase", Erase},       {"backspace", Backspace},
    {"clear", Clear},       {"focus", Focus},
    {"key", Key},           {"close", Close},
};

}  // namespace

std::span<const StepKind> UserSteps() {
  // The span refers to kSteps itself, which has static storage, so it stays valid after the
  // return.
  return kSteps;
}

}  // namespace brastel::scenario
