// Tools > the name-case macros: every move's name in one case, as one undoable write.

#include "document/WriteReportText.h"
#include "window/MainForm.h"

namespace brastel {

void TMainForm::ChangeNamesCase(NameCase mode) {
  if (App().MessageBox(Text(TextId::ChangeCaseQuestion), Text(TextId::WarningCaption),
                       forms::MessageButtons::YesNo, 1) != forms::MessageAnswer::Yes) {
    return;
  }
  if (!LeaveMove()) return;
  const WriteOutcome outcome =
      WriteAskingForBackup([&] { return state_.Document.RenameAll(mode); });
  ShowWriteOutcome(outcome);
  // The list shows what the file holds, even when some of the names did not land.
  if (!WroteNothing(outcome)) UpdateMoveListBox();
}

}  // namespace brastel
