/*
 * Sets up the main window, puts every caption into the chosen language, switches groups of
 * controls on and off, and keeps the status bar current. The constructor creates the controls,
 * connects them, labels them in English and then applies the stored options. A language switch
 * goes through SetLanguage, which records the language in the shared editor state and has the
 * captions, lists and hints rebuilt from it. Options changed from the menu go both to the
 * settings, for the next run, and to the document, for this one. Messages for the status bar wait
 * in notice_ until ApplicationIdle shows them.
 */
#include "window/MainForm.h"

#include <algorithm>

#include "vocabulary/GameTitles.h"
#include "vocabulary/GameVocabulary.h"
#include "vocabulary/PreviewText.h"
#include "window/PreviewForm.h"
#include "window/SettingsKeys.h"
#include "window/ShownText.h"

namespace brastel {

TMainForm::TMainForm(forms::Application& application, EditorState& state)
    : forms::Form(application, "MainForm"),
      OpenDialog1(application),
      ExportMovesDialog(application),
      ImportMovesDialog(application),
      state_(state) {
  // The control pointers start out null, so the controls must exist before anything below uses
  // one.
  CreateComponents();
  ConnectHandlers();
  SetLanguage(InterfaceLanguage::English);
  TypeComboBox->SetDropDownCount(static_cast<int>(TypeNames[InterfaceLanguage::English].size()));

  forms::SettingsPort& settings = App().Settings();
  AskBeforeDropping1->SetChecked(settings.ReadFlag(kAskBeforeDroppingKey, false));
  KeepBackup1->SetChecked(settings.ReadFlag(kKeepBackupKey, true));
  // The document holds its own copy of this choice. KeepBackup1Click passes it on only after a
  // click, so the stored value has to be handed over here.
  state_.Document.KeepBackups(KeepBackup1->Checked());
  ShowBackupGenerations(settings.ReadNumber(kBackupGenerationsKey, kDefaultBackupGenerations));
  OpenDialog1.initialDir = settings.ReadPath(kLastFolderKey).value_or("");
  recentFiles_ = settings.ReadPathList(kRecentFilesKey);
  // Only the list in memory is cut to the number of menu slots; the settings keep the longer one
  // until ChangeRecentFiles next writes it.
  if (recentFiles_.size() > kRecentFileCount) recentFiles_.resize(kRecentFileCount);
  ShowRecentFiles();
}

void TMainForm::ShowAttention(const std::string& text, const std::string& details) {
  App().MessageBox(text, Text(TextId::AttentionCaption), forms::MessageButtons::Ok, 0, details);
}

// --- enabling -------------------------------------------------------------------------

void TMainForm::SetImageCommandsEnabledTo(bool value) {
  // With true, this turns on the writing commands too, even for a read-only image. OpenImageFile
  // therefore calls ShowImageStanding afterwards, which turns Save1, Macros1 and ImportMoves1 off
  // again; the other order would leave them on.
  for (forms::MenuItem* item : {Save1, Close1, NextMove1, PreviousMove1, Macros1, ExportMoves1,
                                ImportMoves1, FindMove1, FindNext1, FindPrevious1}) {
    item->SetEnabled(value);
  }
  // Finding a move is moving between moves, which a read-only image allows too.
  FindMoveEdit->SetEnabled(value);
}

void TMainForm::SetNormalDataAndDescDataObjectsEnabledTo(bool value) {
  // The element type is spelled out because the pointers are of different classes, and a plain
  // braced list would give the loop no single type to deduce.
  for (forms::Control* control : std::initializer_list<forms::Control*>{
           NameEdit, TypeComboBox, PowerEdit, AccuracyEdit, PriorityEdit, PPEdit,
           EffectAccuracyEdit, EffectComboBox, TargetComboBox, ContactCheckBox, ProtectCheckBox,
           MagicCoatCheckBox, SnatchCheckBox, BrightPowderCheckBox, KingsRockCheckBox,
           DescPointerEdit, DescPointerRepointButton, DescMemo}) {
    control->SetEnabled(value);
  }
}

// Separate from the other fields because an image may lack contest tables: OpenImageFile then
// passes false here while the normal fields stay enabled.
void TMainForm::SetContestDataObjectsEnabledTo(bool value) {
  for (forms::Control* control : std::initializer_list<forms::Control*>{
           ContestDescComboBox, ContestTypeComboBox, AppealEdit, JamEdit, ContestDescMemo}) {
    control->SetEnabled(value);
  }
}

// --- languages ------------------------------------------------------------------------

void TMainForm::SetLanguage(InterfaceLanguage language) {
  // This comes first because Text() and the steps below look the language up in state_; set later,
  // they would still produce the old one.
  state_.Language = language;
  App().outOfMemoryText = Text(TextId::OutOfMemory);
  SetMenuCaptions();
  SetLabelCaptions();
  // Selections and kept bytes survive the refill: FillChoice puts the same row index back. A
  // vocabulary list must therefore have the same order and length in every language, or the row
  // would come to mean another value.
  FillComboBoxes();
  SetFieldTips();
  EffectComboBoxChange();
  UpdateContestEffectHints();
  ShowImageStanding();
  // Rows count from 0 and move numbers from 1, so row 0 is shown as number 1. With no row selected
  // the label is emptied.
  const int shown = MoveListBox->ItemIndex();
  MoveNumberLabel->SetCaption(shown >= 0 ? Text(TextId::MoveNumber, {std::to_string(shown + 1)})
                                         : "");
  // Still null during the call from the constructor, as the program entry sets it only later.
  if (PreviewForm != nullptr) PreviewForm->SetLanguage();
  UpdatePreview();
}

void TMainForm::SetMenuCaptions() {
  // An item missing from this table keeps its old caption when the language changes, unless it is
  // set separately, as View1, InGamePreview1 and Contents1 are. The three language items are left
  // out, so a switch does not touch their captions.
  const std::pair<forms::MenuItem*, TextId> captions[] = {
      {File1, TextId::File},
      {Open1, TextId::Open},
      {OpenRecent1, TextId::OpenRecent},
      {ClearRecent1, TextId::ClearList},
      {Close1, TextId::Close},
      {Save1, TextId::Save},
      {ExportMoves1, TextId::ExportMoves},
      {ImportMoves1, TextId::ImportMoves},
      {Exit1, TextId::Exit},
      {Edit1, TextId::Edit},
      {FindMove1, TextId::FindMove},
      {FindNext1, TextId::FindNext},
      {FindPrevious1, TextId::FindPrevious},
      {Tools1, TextId::Tools},
      {NextMove1, TextId::NextMove},
      {PreviousMove1, TextId::PreviousMove},
      {Macros1, TextId::Macros},
      {Names1, TextId::Names},
      {Uppercase1, TextId::Uppercase},
      {TitleCase1, TextId::TitleCase},
      {Lowercase1, TextId::Lowercase},
      {Options1, TextId::Options},
      {Language1, TextId::Language},
      {AskBeforeDropping1, TextId::AskBeforeDropping},
      {KeepBackup1, TextId::KeepBackup},
      {BackupsToKeep1, TextId::BackupsToKeep},
      {Help1, TextId::Help},
      {VersionsCompatible1, TextId::VersionsCompatible},
      {About1, TextId::About},
  };
  for (const auto& [item, id] : captions) item->SetCaption(Text(id));
  View1->SetCaption(PreviewText(PreviewTextId::ViewMenu, state_.Language));
  InGamePreview1->SetCaption(PreviewText(PreviewTextId::PreviewMenu, state_.Language));
  // Undo and Redo name the action they would affect, so their captions cannot come from the fixed
  // table.
  UpdateUndoItems();
  ExportMovesDialog.filter = Text(TextId::MoveTableSaveFilter);
  ImportMovesDialog.filter = Text(TextId::MoveTableFilter);
}

void TMainForm::SetLabelCaptions() {
  const std::pair<forms::Control*, TextId> captions[] = {
      {FindMoveLabel, TextId::FindMoveLabel},
      {NoImageLabel, TextId::OpenImageHint},
      {NormalDataGroupBox, TextId::NormalData},
      {NameLabel, TextId::NameLabel},
      {TypeLabel, TextId::TypeLabel},
      {PowerLabel, TextId::PowerLabel},
      {AccuracyLabel, TextId::AccuracyLabel},
      {PriorityLabel, TextId::PriorityLabel},
      {EffectAccuracyLabel, TextId::EffectAccuracyLabel},
      {EffectLabel, TextId::EffectLabel},
      {PPLabel, TextId::PPLabel},
      {TargetLabel, TextId::TargetLabel},
      {ContactCheckBox, TextId::Contact},
      {ProtectCheckBox, TextId::Protect},
      {MagicCoatCheckBox, TextId::MagicCoat},
      {SnatchCheckBox, TextId::Snatch},
      {BrightPowderCheckBox, TextId::MirrorMove},
      {KingsRockCheckBox, TextId::KingsRock},
      {DescDataGroupBox, TextId::DescriptionData},
      {DescPointerLabel, TextId::DescriptionPointer},
      {DescCharLeftCaptionLabel, TextId::CharactersLeft},
      {DescPointerRepointButton, TextId::Repoint},
      {DescLabel, TextId::DescriptionLabel},
      {ContestDataGroupBox, TextId::ContestData},
      {ContestDescLabel, TextId::ContestDesc},
      {ContestTypeLabel, TextId::ContestTypeLabel},
      {AppealLabel, TextId::AppealLabel},
      {JamLabel, TextId::JamLabel},
      {ContestDescMemoLabel, TextId::ContestDesc},
      {ContestDescCharLeftCaptionLabel, TextId::CharactersLeft},
  };
  for (const auto& [control, id] : captions) control->SetCaption(Text(id));
  Contents1->SetCaption(Text(TextId::Contents));
  // The list has no caption on the screen, yet a screen reader needs a name for it.
  MoveListBox->SetAccessibleName(Text(TextId::MoveList));
}

void TMainForm::ChooseLanguage(forms::MenuItem& item, InterfaceLanguage language) {
  // A checked item is taken as the language in use, so choosing it again skips rebuilding the
  // captions and lists.
  if (item.Checked()) return;
  item.SetChecked(true);
  SetLanguage(language);
}

// --- unsaved edits --------------------------------------------------------------------

void TMainForm::AskBeforeDropping1Click() {
  App().Settings().WriteFlag(kAskBeforeDroppingKey, AskBeforeDropping1->Checked());
}

void TMainForm::KeepBackup1Click() {
  App().Settings().WriteFlag(kKeepBackupKey, KeepBackup1->Checked());
  state_.Document.KeepBackups(KeepBackup1->Checked());
}

void TMainForm::KeepBackupsClick(int generations) {
  App().Settings().WriteNumber(kBackupGenerationsKey, generations);
  ShowBackupGenerations(generations);
}

// A number kept by an older or newer program that the menu does not offer is kept as it is,
// with no item checked.
void TMainForm::ShowBackupGenerations(int generations) {
  // Holds the number in range: 0 becomes 1, and one above kMostBackupGenerations becomes that
  // limit. The settings are not written here, so a stored number outlasts the start of the program
  // until a menu item is clicked.
  generations = std::clamp(generations, 1, kMostBackupGenerations);
  for (const auto& [choice, count] : KeepBackupsItems) choice->SetChecked(count == generations);
  state_.Document.KeepBackupGenerations(generations);
}

void TMainForm::Notify(std::string text) {
  // There is room for one notice only: a second call before the next idle pass replaces the first.
  notice_ = std::move(text);
  noticeIsNew_ = true;
}

void TMainForm::ApplicationIdle() {
  // An operation that was let go but did not replace the fields after all dropped nothing.
  droppingFrom_.reset();
  UpdateUndoItems();
  const ImageDocument& document = state_.Document;
  StatusGameLabel->SetCaption(document.IsOpen()
                                  ? GameTitle(document.Header().code, state_.Language) + " " +
                                        RevisionText(document.Header().version)
                                  : "");
  StatusPathLabel->SetCaption(document.IsOpen() ? ShownPath(document.Path()) : "");
  // A notice tells what the action just done did; the next action makes it old news.
  if (!noticeIsNew_) notice_.clear();
  // A notice lasts from one idle pass to the next. Notify raises the flag; the first pass finds it
  // raised, keeps the text and lowers it here; the second finds it lowered and clears the text.
  // Lowering it before the test above would wipe a notice before it was ever shown.
  noticeIsNew_ = false;
  if (!notice_.empty()) {
    // A notice takes precedence over the modified mark, which comes back on the pass that clears
    // the notice if edits are still unsaved.
    StatusStateLabel->SetCaption(notice_);
  } else if (HasUnsavedEdits()) {
    StatusStateLabel->SetCaption(Text(TextId::Modified));
  } else {
    StatusStateLabel->SetCaption("");
  }
}

}  // namespace brastel
