// How the window shows an image it may not write, and one whose tables a hack moved.

#include <optional>
#include <string>

#include "document/ImageStanding.h"
#include "document/JournalText.h"
#include "window/MainForm.h"
#include "window/ShownText.h"

namespace brastel {

void TMainForm::ShowImageStanding() {
  const ImageDocument& document = state_.Document;
  std::string standing;
  if (document.IsOpen()) {
    std::optional<std::string> reason = ReadOnlyReason(document.Opened(), state_.Language);
    // A journal left beside the image keeps it read-only for as long as it is open: what
    // opening said of it stays said here, first, as it was said first.
    const JournalFinding finding = document.Recovery().finding;
    if (JournalLeftBeside(finding)) {
      const std::optional<std::string> journal =
          JournalText(finding, ShownFileName(document.Path()),
                      ShownFileName(JournalPath(document.Path())), state_.Language);
      if (journal) reason = reason ? *journal + ' ' + *reason : *journal;
    }
    if (reason) {
      standing = Text(TextId::ReadOnlyStatus, {*reason});
    } else {
      for (const std::string& notice : TableNotices(document.Opened().location, state_.Language)) {
        if (!standing.empty()) standing += ' ';
        standing += notice;
      }
    }
  }
  StatusImageLabel->SetCaption(standing);
  StatusImageLabel->SetHint(standing);
  // Empty, it would still take half the bar from the path beside it.
  StatusImageLabel->SetVisible(!standing.empty());
  // Tables that may be anything are shown, never written: the fields refuse typing, the
  // choices and the commands that write are off. The two fields that only show stay
  // read-only whatever the image.
  const bool readOnly = document.IsReadOnly();
  for (forms::Edit* edit : {NameEdit, PowerEdit, AccuracyEdit, PriorityEdit, PPEdit,
                            EffectAccuracyEdit, AppealEdit, JamEdit}) {
    edit->SetReadOnly(readOnly);
  }
  DescMemo->SetReadOnly(readOnly);
  if (!readOnly) return;
  for (forms::MenuItem* item : {Save1, Macros1, ImportMoves1}) item->SetEnabled(false);
  for (forms::Control* control : std::initializer_list<forms::Control*>{
           TypeComboBox, EffectComboBox, TargetComboBox, ContestDescComboBox, ContestTypeComboBox,
           ContactCheckBox, ProtectCheckBox, MagicCoatCheckBox, SnatchCheckBox,
           BrightPowderCheckBox, KingsRockCheckBox, DescPointerRepointButton}) {
    control->SetEnabled(false);
  }
}

}  // namespace brastel
