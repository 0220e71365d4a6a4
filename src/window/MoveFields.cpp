// Showing the selected move in the fields, and reading the fields back into a record for
// Save.

#include <algorithm>
#include <optional>

#include "image/ImageLayout.h"
#include "text/TextUtilities.h"
#include "text/TokenString.h"
#include "vocabulary/FieldTips.h"
#include "vocabulary/GameVocabulary.h"
#include "window/MainForm.h"

namespace brastel {

namespace {

std::uint8_t LowByte(int value) {
  return static_cast<std::uint8_t>(value & 0xFF);
}

}  // namespace

MoveClass TMainForm::EditedMove(int i, std::optional<ContestClass>& effect) {
  const ImageDocument& document = state_.Document;
  const int c = SelectedContestEffect();
  const bool contests = document.HasContestTables();

  // Every number is converted before anything is written, so that a field without a number
  // leaves both the record and the image as they were.
  const MoveClass& stored = document.Moves()[static_cast<std::size_t>(i)];
  MoveClass edited = stored;
  edited.power = LowByte(forms::StrToInt(PowerEdit->Text()));
  edited.accuracy = LowByte(forms::StrToInt(AccuracyEdit->Text()));
  edited.pp = LowByte(forms::StrToInt(PPEdit->Text()));
  edited.effectAccuracy = LowByte(forms::StrToInt(EffectAccuracyEdit->Text()));
  edited.target = ChosenValue(targetChoice_, stored.target, GetTargetChar);
  edited.priority = static_cast<std::int8_t>(LowByte(forms::StrToInt(PriorityEdit->Text())));
  effect.reset();
  if (contests && c >= 0) {
    effect = document.ContestEffects()[static_cast<std::size_t>(c)];
    effect->appeal = LowByte(forms::StrToInt(AppealEdit->Text()));
    effect->jam = LowByte(forms::StrToInt(JamEdit->Text()));
  }
  edited.name = NameEdit->Text();
  edited.effect = ChosenValue(effectChoice_, stored.effect, LowByte);
  edited.type = ChosenValue(typeChoice_, stored.type, LowByte);
  // Each box sets its own flag, by the positions the boxes are shown from; bits 0x80 and 0x40
  // have no box and stay as stored.
  edited.flags = stored.flags;
  edited.flags.SetFlag(kContactFlag, ContactCheckBox->Checked());
  edited.flags.SetFlag(kProtectFlag, ProtectCheckBox->Checked());
  edited.flags.SetFlag(kMagicCoatFlag, MagicCoatCheckBox->Checked());
  edited.flags.SetFlag(kSnatchFlag, SnatchCheckBox->Checked());
  edited.flags.SetFlag(kMirrorMoveFlag, BrightPowderCheckBox->Checked());
  edited.flags.SetFlag(kKingsRockFlag, KingsRockCheckBox->Checked());
  edited.description = DescMemo->Text();
  if (contests) {
    // Without one of the 48 effects selected the stored effect byte is kept.
    if (c >= 0) edited.contestEffect = static_cast<std::uint8_t>(c);
    edited.contestType = ChosenValue(contestTypeChoice_, stored.contestType, LowByte);
  }
  return edited;
}

void TMainForm::UpdateMoveListBox() {
  ShowMoveList(MoveListBox->ItemIndex());
}

void TMainForm::ShowMoveList(int row) {
  const int selected = std::max(0, row);
  // After a write most names are what the list shows: only a list that differs changes.
  std::vector<std::string> names;
  names.reserve(state_.Document.Moves().size());
  for (const MoveClass& move : state_.Document.Moves()) names.push_back(move.name);
  MoveListBox->SetItems(std::move(names));
  MoveListBox->SetItemIndex(selected);
  ShowSelectedMove();
}

void TMainForm::SelectNeighbourMove(int step) {
  const int row = MoveListBox->ItemIndex() + step;
  if (row < 0 || row >= MoveListBox->ItemCount()) return;
  SelectMoveAsClicked(row);
}

void TMainForm::SelectMoveAsClicked(int row) {
  // The path of a click on that row, so that whatever a click does to unsaved edits happens
  // here too; but this is a command, not a click, and the keyboard stays where it is, so
  // that the same field can be worked through move after move.
  MoveListBox->SetItemIndex(row);
  MoveListBoxClick();
}

void TMainForm::MoveListBoxClick() {
  const int wanted = MoveListBox->ItemIndex();
  if (wanted < 0) return;
  // The fields still show the move selected before: what becomes of their edits is settled
  // with that move selected, and it stays selected when the user chooses to stay.
  MoveListBox->SetItemIndex(shownMove_);
  if (!LeaveMove()) return;
  MoveListBox->SetItemIndex(wanted);
  ShowSelectedMove();
}

void TMainForm::ShowSelectedMove() {
  const int i = MoveListBox->ItemIndex();
  if (i < 0) return;
  NoteDroppedEdits();
  shownMove_ = i;
  const MoveClass& move = state_.Document.Moves()[static_cast<std::size_t>(i)];
  // Values past what a field takes from the keyboard (an accuracy of 120) are shown as stored.
  showing_ = true;
  MoveNumberLabel->SetCaption(Text(TextId::MoveNumber, {std::to_string(i + 1)}));
  NameEdit->SetText(move.name);
  PowerEdit->SetText(std::to_string(move.power));
  AccuracyEdit->SetText(std::to_string(move.accuracy));
  PriorityEdit->SetText(std::to_string(move.priority));
  EffectAccuracyEdit->SetText(std::to_string(move.effectAccuracy));
  PPEdit->SetText(std::to_string(move.pp));
  ShowChoice(typeChoice_, move.type, move.type);
  ShowChoice(effectChoice_, move.effect, move.effect);
  EffectComboBoxChange();
  ShowChoice(targetChoice_, GetTargetInt(move.target), move.target);
  ContactCheckBox->SetChecked(move.flags.GetFlag(kContactFlag));
  ProtectCheckBox->SetChecked(move.flags.GetFlag(kProtectFlag));
  MagicCoatCheckBox->SetChecked(move.flags.GetFlag(kMagicCoatFlag));
  SnatchCheckBox->SetChecked(move.flags.GetFlag(kSnatchFlag));
  BrightPowderCheckBox->SetChecked(move.flags.GetFlag(kMirrorMoveFlag));
  KingsRockCheckBox->SetChecked(move.flags.GetFlag(kKingsRockFlag));
  UpdateDesc();
  if (state_.Document.HasContestTables()) {
    ContestDescComboBox->SetItemIndex(move.contestEffect);
    ShowChoice(contestTypeChoice_, move.contestType, move.contestType);
  }
  ContestDescComboBoxChange();
  showing_ = false;
}

void TMainForm::UpdateDesc() {
  const int i = MoveListBox->ItemIndex();
  if (i < 0) return;
  NoteDroppedEdits();
  const MoveClass& move = state_.Document.Moves()[static_cast<std::size_t>(i)];
  DescPointerEdit->SetText(ToHex(static_cast<std::uint32_t>(move.descOffset)));
  // The same text may stand in a room of another size: the limit and the figure follow
  // the move shown, not the text.
  if (DescMemo->Text() == move.description) {
    DescMemoChange();
  } else {
    DescMemo->SetText(move.description);
  }
}

void TMainForm::EffectComboBoxChange() {
  // The whole name, which the box may be too narrow for, under what the field is.
  const int selected = EffectComboBox->ItemIndex();
  std::string hint = FieldTip(EffectComboBox->Name(), state_.Language);
  if (selected >= 0 && selected < EffectComboBox->ItemCount()) {
    const std::string& name = EffectComboBox->Items()[static_cast<std::size_t>(selected)];
    hint += '\n';
    hint += name;
    if (!name.empty() && name.front() == '*') {
      hint += '\n';
      hint += UnusedEffectNote(state_.Language);
    }
  }
  EffectComboBox->SetHint(hint);
}

int TMainForm::SelectedContestEffect() const {
  const int c = ContestDescComboBox->ItemIndex();
  return c >= 0 && c < kContestEffectCount ? c : -1;
}

int TMainForm::MovesWithContestEffect(int c) const {
  const MoveTable& moves = state_.Document.Moves();
  return static_cast<int>(std::count_if(
      moves.begin(), moves.end(), [c](const MoveClass& move) { return move.contestEffect == c; }));
}

void TMainForm::NoteSharedEffectChanged(int c) {
  const int sharing = MovesWithContestEffect(c);
  const std::string effect = std::to_string(c);
  Notify(sharing == 1
             ? Text(TextId::ContestEffectChangedForOne, {effect})
             : Text(TextId::ContestEffectChangedForMany, {effect, std::to_string(sharing)}));
}

void TMainForm::UpdateContestEffectHints() {
  const int c = state_.Document.HasContestTables() ? SelectedContestEffect() : -1;
  std::string shared;
  if (c >= 0) {
    shared = '\n';
    const int sharing = MovesWithContestEffect(c);
    // "the 1 move" reads as a slip: one and none have sentences of their own.
    if (sharing == 0) {
      shared += Text(TextId::SharedByNoMove);
    } else if (sharing == 1) {
      shared += Text(TextId::SharedByOneMove);
    } else {
      shared += Text(TextId::SharedByMoves, {std::to_string(sharing)});
    }
  }
  AppealEdit->SetHint(FieldTip(AppealEdit->Name(), state_.Language) + shared);
  JamEdit->SetHint(FieldTip(JamEdit->Name(), state_.Language) + shared);
}

void TMainForm::ContestDescComboBoxChange() {
  UpdateContestEffectHints();
  if (!state_.Document.HasContestTables()) return;
  const int c = SelectedContestEffect();
  // A move whose effect byte names none of the 48 effects has no figures to show.
  const ContestClass* effect =
      c >= 0 ? &state_.Document.ContestEffects()[static_cast<std::size_t>(c)] : nullptr;
  AppealEdit->SetText(effect != nullptr ? std::to_string(effect->appeal) : "");
  JamEdit->SetText(effect != nullptr ? std::to_string(effect->jam) : "");
  ContestDescMemo->SetText(effect != nullptr ? effect->description : "");
}

void TMainForm::DescMemoChange() {
  const int i = MoveListBox->ItemIndex();
  if (i < 0) return;
  const std::string& text = DescMemo->Text();
  const int limit =
      BracketOverhead(text) + state_.Document.Moves()[static_cast<std::size_t>(i)].room;
  // A limit of 0 would mean no limit at all, and Save would then drop what was typed: a
  // description without room takes no further character.
  DescMemo->SetMaxLength(limit > 0 ? limit : -1);
  descFigure_ = std::to_string(limit - static_cast<int>(text.size()));
  UpdatePreview();
}

}  // namespace brastel
