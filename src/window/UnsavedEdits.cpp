// What becomes of typed values when the user leaves the move, the description or the image.

#include "window/MainForm.h"

namespace brastel {

bool TMainForm::HasUnsavedEditsIn(Leaving what) {
  const ImageDocument& document = state_.Document;
  if (!document.IsOpen() || shownMove_ < 0) return false;
  const MoveClass& stored = document.Moves()[static_cast<std::size_t>(shownMove_)];
  // Only the memo is compared here, so a field without a number elsewhere does not count.
  if (what == Leaving::Description) return DescMemo->Text() != stored.description;
  std::optional<ContestClass> effect;
  try {
    const MoveClass edited = EditedMove(shownMove_, effect);
    if (edited != stored) return true;
    // Appeal and jam belong to the effect, not the move: typing 50 over an appeal of 40 leaves the
    // move equal and is found only here.
    return effect && *effect != document.ContestEffects()[edited.contestEffect];
  } catch (const forms::ConvertError&) {
    // A field without a number holds nothing that is stored.
    return true;
  }
}

bool TMainForm::LeaveMove() {
  return ConfirmLeaving(Leaving::Move);
}

bool TMainForm::LeaveDescription() {
  return ConfirmLeaving(Leaving::Description);
}

// True means the caller may go on; false means Cancel, or a save that returned false. With always
// set, the question comes even when the menu item is unchecked.
bool TMainForm::ConfirmLeaving(Leaving what, bool always) {
  if (!HasUnsavedEditsIn(what)) return true;
  const std::string name = state_.Document.Moves()[static_cast<std::size_t>(shownMove_)].name;
  if (always || AskBeforeDropping1->Checked()) {
    const forms::MessageAnswer answer =
        App().MessageBox(Text(TextId::SaveChangesQuestion, {name}), ProgramName,
                         forms::MessageButtons::YesNoCancel, 0);
    if (answer == forms::MessageAnswer::Cancel) return false;
    if (answer == forms::MessageAnswer::Yes) {
      return SaveShownMove();
    }
  }
  // Nothing is discarded yet: the name waits until the fields are refilled.
  droppingFrom_ = name;
  return true;
}

void TMainForm::NoteDroppedEdits() {
  if (!droppingFrom_) return;
  Notify(Text(TextId::EditsDropped, {*droppingFrom_}));
  // Cleared so that one drop is told once: ShowSelectedMove gets here directly and again through
  // UpdateDesc.
  droppingFrom_.reset();
}

}  // namespace brastel
