// Finding a move by a piece of its name or by its number, from the field above the list.

#include <string>
#include <string_view>

#include "text/TextUtilities.h"
#include "window/MainForm.h"

namespace brastel {
namespace {

std::string Folded(std::string_view text) {
  std::string folded(text);
  // Every byte, brackets too: "[pk]" typed finds a name holding "[PK]".
  for (char& c : folded) c = static_cast<char>(UpperChar(static_cast<std::uint8_t>(c)));
  return folded;
}

// The number is the one "No." shows, not the row.
bool Finds(const std::string& folded, const std::string& name, int row) {
  return Folded(name).find(folded) != std::string::npos || folded == std::to_string(row + 1);
}

}  // namespace

void TMainForm::FindMove1Click() {
  SetActiveControl(FindMoveEdit);
  // The next search is typed over the last one.
  FindMoveEdit->SelectAll();
}

void TMainForm::FindMoveEditKeyDown(int& key) {
  if (key == forms::kKeyEnter) {
    key = 0;
    FindNext1Click();
  } else if (key == forms::kKeyEscape) {
    key = 0;
    SetActiveControl(MoveListBox);
  }
}

void TMainForm::FindMoveFrom(int row, int step) {
  const std::string& wanted = FindMoveEdit->Text();
  // Nothing to look for yet: F3 goes where the text is typed.
  if (wanted.empty()) {
    if (!state_.Document.IsOpen()) return;
    SetActiveControl(FindMoveEdit);
    return;
  }
  const std::string folded = Folded(wanted);
  const std::vector<std::string>& names = MoveListBox->Items();
  const int count = static_cast<int>(names.size());
  for (int k = 0; k < count; ++k) {
    const int candidate = ((row + k * step) % count + count) % count;
    if (!Finds(folded, names[static_cast<std::size_t>(candidate)], candidate)) continue;
    if (candidate != MoveListBox->ItemIndex()) SelectMoveAsClicked(candidate);
    return;
  }
  Notify(Text(TextId::NoMoveMatches, {wanted}));
}

}  // namespace brastel
