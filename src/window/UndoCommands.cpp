// Edit > Undo and Redo: their captions name what they take back, and they show the file's
// values after.

#include "document/WriteReportText.h"
#include "text/Windows1252.h"
#include "vocabulary/CountedText.h"
#include "window/MainForm.h"
#include "window/ShownText.h"

namespace brastel {

namespace {

// Fills the text UndoSubject picks, so both must branch alike on the kind: a rename or import
// gives two values, moves before effects, any other kind just the move's name.
std::vector<std::string> UndoValues(const UndoEntry& entry, InterfaceLanguage language) {
  if (entry.kind == UndoKind::Rename || entry.kind == UndoKind::Import) {
    return {CountedText(entry.moves, TextId::CountMoveOne, TextId::CountMoveMany, language),
            CountedText(entry.effects, TextId::CountEffectOne, TextId::CountEffectMany, language)};
  }
  return {entry.moveName};
}

TextId UndoSubject(const UndoEntry& entry) {
  switch (entry.kind) {
    case UndoKind::Save:
      return TextId::WhatSave;
    case UndoKind::Repoint:
      return TextId::WhatRepoint;
    case UndoKind::Rename:
      return TextId::WhatRename;
    case UndoKind::Import:
      // An import with effects 0 takes the shorter subject, though UndoValues still passes both
      // counts.
      return entry.effects > 0 ? TextId::WhatImportEffects : TextId::WhatImport;
  }
  // Reached only if kind holds a value outside the cases above, which all return.
  return TextId::WhatSave;
}

}  // namespace

void TMainForm::UpdateUndoItems() {
  const ImageDocument& document = state_.Document;
  const bool writable = !document.IsReadOnly();
  const auto show = [this, writable](forms::MenuItem& item, const UndoEntry* entry, TextId plain,
                                     TextId withWhat) {
    // On a read-only image the item is disabled, yet its caption still names the step.
    item.SetEnabled(entry != nullptr && writable);
    if (entry == nullptr) {
      item.SetCaption(Text(plain));
      return;
    }
    // Needs the null return above, since entry is dereferenced here.
    item.SetCaption(
        Text(withWhat, {MenuText(Text(UndoSubject(*entry), UndoValues(*entry, state_.Language)))}));
  };
  show(*Undo1, document.NextUndo(), TextId::Undo, TextId::UndoWhat);
  show(*Redo1, document.NextRedo(), TextId::Redo, TextId::RedoWhat);
}

void TMainForm::Undo1Click() {
  // With nothing to undo, LeaveMove is not called; if it returns false, nothing is undone.
  if (!state_.Document.CanUndo() || !LeaveMove()) return;
  ShowWriteOutcome(state_.Document.Undo());
  // Runs whatever Undo returned.
  UpdateMoveListBox();
  UpdateUndoItems();
}

void TMainForm::Redo1Click() {
  if (!state_.Document.CanRedo() || !LeaveMove()) return;
  ShowWriteOutcome(state_.Document.Redo());
  UpdateMoveListBox();
  // Refreshes both items, as a redo can change what Undo names too.
  UpdateUndoItems();
}

}  // namespace brastel
