#include "window/MainForm.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>

#include "window/DescPointerForm.h"
#include "document/TableDiff.h"
#include "document/TableDiffReport.h"
#include "document/TableExport.h"
#include "document/TableFiles.h"
#include "document/TableReading.h"
#include "document/WriteReportText.h"
#include "image/ImageLayout.h"
#include "text/TextUtilities.h"
#include "text/TokenString.h"
#include "text/Windows1252.h"
#include "vocabulary/FieldTips.h"
#include "vocabulary/GameVocabulary.h"

namespace brastel {
namespace {

std::uint8_t LowByte(int value) {
  return static_cast<std::uint8_t>(value & 0xFF);
}

// What the settings keep.
const std::string kRecentFilesKey = "RecentFiles";
const std::string kLastFolderKey = "LastFolder";
const std::string kAskBeforeDroppingKey = "AskBeforeDropping";
const std::string kKeepBackupKey = "KeepBackup";

// A path is the file system's bytes, which on the desktops Brastel runs on are UTF-8; the
// window shows Windows-1252 texts.
std::string ShownPath(const std::string& path) {
  return Utf8ToWindows1252(path);
}

// In a menu caption "&" marks the access key: a path shows its own as "&&".
std::string MenuText(const std::string& text) {
  std::string escaped;
  for (char c : text) {
    if (c == '&') escaped += '&';
    escaped += c;
  }
  return escaped;
}

bool EndsWithJson(const std::string& path) {
  if (path.size() < 5) return false;
  std::string end = path.substr(path.size() - 5);
  for (char& c : end) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return end == ".json";
}

}  // namespace

bool IsImageFileName(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  for (char& c : extension) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return extension == ".gba";
}

TMainForm::TMainForm(forms::Application& application, EditorState& state)
    : forms::Form(application, "MainForm"),
      OpenDialog1(application),
      ExportMovesDialog(application),
      ImportMovesDialog(application),
      state_(state) {
  CreateComponents();
  ConnectHandlers();
  SetLanguage(InterfaceLanguage::English);
  TypeComboBox->SetDropDownCount(static_cast<int>(TypeNames[InterfaceLanguage::English].size()));

  forms::SettingsPort& settings = App().Settings();
  AskBeforeDropping1->SetChecked(settings.ReadFlag(kAskBeforeDroppingKey, false));
  KeepBackup1->SetChecked(settings.ReadFlag(kKeepBackupKey, true));
  state_.Document.KeepBackups(KeepBackup1->Checked());
  OpenDialog1.initialDir = settings.ReadPath(kLastFolderKey).value_or("");
  recentFiles_ = settings.ReadPathList(kRecentFilesKey);
  if (recentFiles_.size() > kRecentFileCount) recentFiles_.resize(kRecentFileCount);
  ShowRecentFiles();
}

void TMainForm::ShowAttention(const std::string& text) {
  App().MessageBox(text, Text(TextId::AttentionCaption));
}

// --- enabling -------------------------------------------------------------------------

void TMainForm::SetNormalDataAndDescDataObjectsEnabledTo(bool value) {
  for (forms::MenuItem* item :
       {Save1, Close1, NextMove1, PreviousMove1, Macros1, ExportMoves1, ImportMoves1}) {
    item->SetEnabled(value);
  }
  for (forms::Control* control : std::initializer_list<forms::Control*>{
           NameEdit, TypeComboBox, PowerEdit, AccuracyEdit, PriorityEdit, PPEdit,
           EffectAccuracyEdit, EffectComboBox, TargetComboBox, ContactCheckBox, ProtectCheckBox,
           MagicCoatCheckBox, SnatchCheckBox, BrightPowderCheckBox, KingsRockCheckBox,
           DescPointerEdit, DescPointerRepointButton, DescMemo}) {
    control->SetEnabled(value);
  }
}

void TMainForm::SetContestDataObjectsEnabledTo(bool value) {
  for (forms::Control* control : std::initializer_list<forms::Control*>{
           ContestDescComboBox, ContestTypeComboBox, AppealEdit, JamEdit, ContestDescMemo}) {
    control->SetEnabled(value);
  }
}

// --- languages ------------------------------------------------------------------------

void TMainForm::SetLanguage(InterfaceLanguage language) {
  state_.Language = language;
  SetMenuCaptions();
  SetLabelCaptions();
  FillComboBoxes();
  SetFieldTips();
  EffectComboBoxChange();
  UpdateContestEffectHints();
  const int shown = MoveListBox->ItemIndex();
  MoveNumberLabel->SetCaption(shown >= 0 ? Text(TextId::MoveNumber, {std::to_string(shown + 1)})
                                         : "");
}

void TMainForm::SetMenuCaptions() {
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
      {Help1, TextId::Help},
      {VersionsCompatible1, TextId::VersionsCompatible},
      {About1, TextId::About},
  };
  for (const auto& [item, id] : captions) item->SetCaption(Text(id));
  UpdateUndoItems();
  ExportMovesDialog.filter = Text(TextId::MoveTableSaveFilter);
  ImportMovesDialog.filter = Text(TextId::MoveTableFilter);
}

void TMainForm::SetLabelCaptions() {
  const std::pair<forms::Control*, TextId> captions[] = {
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
  if (item.Checked()) return;
  item.SetChecked(true);
  SetLanguage(language);
}

// --- opening, saving, closing ---------------------------------------------------------

bool TMainForm::CheckVersion(const OpenOutcome& outcome) {
  if (outcome.game == nullptr) ShowAttention(Text(TextId::UnsupportedImage));
  SetCaption(ProgramName + " - " + outcome.header.code + " " +
             RevisionText(outcome.header.version));
  return outcome.game != nullptr;
}

void TMainForm::Open1Click() {
  if (!OpenDialog1.Execute()) return;
  OpenImageFile(OpenDialog1.FileName);
}

void TMainForm::OpenImageFile(const std::string& path) {
  if (!LeaveMove()) return;
  // The same row of the next image is shown, as the user may be comparing images.
  const int row = MoveListBox->ItemIndex();
  // Nothing of the image shown before may stay on the screen, whatever this one holds.
  ShowNoImage();
  ImageDocument& document = state_.Document;
  if (!CheckVersion(document.Open(path))) return;
  RememberOpened(path);
  SetNormalDataAndDescDataObjectsEnabledTo(true);
  if (document.IsReadOnly()) {
    // Tables that are not where the row says may be anything: shown, never written.
    for (forms::MenuItem* item : {Save1, Macros1, ImportMoves1}) item->SetEnabled(false);
    DescPointerRepointButton->SetEnabled(false);
    ShowAttention(Text(TextId::TablesNotChecked, {GameAndRevisionText(document.Header())}));
  }
  if (document.HasContestTables()) {
    ContestDescComboBox->ClearItems();
    for (const ContestClass& effect : document.ContestEffects()) {
      ContestDescComboBox->AddItem(effect.description);
    }
    SetContestDataObjectsEnabledTo(true);
  } else {
    SetContestDataObjectsEnabledTo(false);
  }
  ShowMoveList(row);
}

bool TMainForm::ShowWriteOutcome(WriteOutcome outcome) {
  const ImageDocument& document = state_.Document;
  const std::optional<std::string> text =
      WriteReportText(document.LastWrite(), document.Moves(), state_.Language);
  if (text) ShowAttention(*text);
  return outcome == WriteOutcome::Written;
}

WriteOutcome TMainForm::WriteAskingForBackup(const std::function<WriteOutcome()>& write) {
  const WriteOutcome outcome = write();
  if (outcome != WriteOutcome::BackupFailed) return outcome;
  const std::string name =
      ShownPath(std::filesystem::path(state_.Document.Path()).filename().string());
  if (App().MessageBox(Text(TextId::BackupFailedQuestion, {name}), Text(TextId::WarningCaption),
                       forms::MessageButtons::YesNo, 1) != forms::MessageAnswer::Yes) {
    return outcome;
  }
  state_.Document.WaiveBackupOnce();
  return write();
}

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
  // Bits 0x80 and 0x40 have no box: they stay as stored.
  edited.flags.SetFlags(stored.flags.GetFlag(0), stored.flags.GetFlag(1),
                        KingsRockCheckBox->Checked(), BrightPowderCheckBox->Checked(),
                        SnatchCheckBox->Checked(), MagicCoatCheckBox->Checked(),
                        ProtectCheckBox->Checked(), ContactCheckBox->Checked());
  edited.description = DescMemo->Text();
  if (contests) {
    // Without one of the 48 effects selected the stored effect byte is kept.
    if (c >= 0) edited.contestEffect = static_cast<std::uint8_t>(c);
    edited.contestType = ChosenValue(contestTypeChoice_, stored.contestType, LowByte);
  }
  return edited;
}

void TMainForm::Save1Click() {
  SaveShownMove();
}

bool TMainForm::SaveShownMove() {
  const int idx = MoveListBox->ItemIndex();
  if (idx < 0) return false;
  if (TellEmptyNumberField()) return false;
  ImageDocument& document = state_.Document;
  const WriteOutcome outcome = WriteAskingForBackup([&] {
    return document.SaveMove(
        idx, [this, idx](std::optional<ContestClass>& effect) { return EditedMove(idx, effect); });
  });
  ShowWriteOutcome(outcome);
  // Nothing written: the fields keep the user's edits.
  if (WroteNothing(outcome)) return false;
  UpdateMoveListBox();
  return outcome == WriteOutcome::Written;
}

// --- the whole table ------------------------------------------------------------------

void TMainForm::ExportMoves1Click() {
  const ImageDocument& document = state_.Document;
  if (!document.IsOpen() || !ExportMovesDialog.Execute()) return;
  const std::string& path = ExportMovesDialog.FileName;
  // The second file type of the dialog is "CSV, semicolon".
  const char separator = ExportMovesDialog.FilterIndex == 2 ? ';' : ',';
  const std::string text = EndsWithJson(path) ? ExportJson(document.Header(), document.Image())
                                              : ExportCsv(document.Image(), separator);
  switch (WriteTableFile(path, text, document)) {
    case TableWrite::Written:
      break;
    case TableWrite::IsTheImage:
      ShowAttention(Text(TextId::ExportIsTheImage));
      break;
    case TableWrite::NotWritten:
      ShowAttention(Text(TextId::CouldNotWriteFile));
      break;
  }
}

void TMainForm::ImportMoves1Click() {
  ImageDocument& document = state_.Document;
  if (!document.IsOpen() || !ImportMovesDialog.Execute()) return;
  const std::optional<TableReading> reading = ReadTableFile(ImportMovesDialog.FileName);
  if (!reading) {
    ShowAttention(Text(TextId::CouldNotReadFile));
    return;
  }
  const auto refused = [this, &document](const ImportRefusal& refusal) {
    ShowAttention(
        Text(TextId::ImportRefused, {RefusalText(refusal, state_.Language, &document.Moves())}));
  };
  if (reading->refusal) {
    refused(*reading->refusal);
    return;
  }
  // Every row is checked, and the changes counted, before the user is asked anything.
  const ImportOutcome planned = document.ImportTable(reading->rows, ImportMode::DryRun);
  if (planned.refusal) {
    refused(*planned.refusal);
    return;
  }
  // A plan the image cannot take (a file that ends inside its tables) is told before the
  // question, which would otherwise ask about a write that cannot happen.
  if (planned.write == WriteOutcome::Refused) {
    ShowWriteOutcome(planned.write);
    return;
  }
  const std::string moves = std::to_string(planned.MovesChanged());
  const std::string effects = std::to_string(planned.EffectsChanged());
  if (planned.MovesChanged() == 0 && planned.EffectsChanged() == 0) {
    ShowAttention(Text(TextId::ImportChangesNothing));
    return;
  }
  // The question lists what changes, as the command line's dry run does.
  const bool contests = document.HasContestTables();
  const std::string details = DiffDetailsText(
      ReadableChanges(DiffTables({document.Moves(), document.ContestEffects(), contests},
                                 {planned.plan.moves, planned.plan.effects, contests}),
                      state_.Language),
      state_.Language);
  if (App().MessageBox(Text(TextId::ImportQuestion, {moves, effects}), Text(TextId::WarningCaption),
                       forms::MessageButtons::YesNo, 1, details) != forms::MessageAnswer::Yes) {
    return;
  }
  ImportOutcome outcome;
  WriteAskingForBackup([&] {
    outcome = document.ImportTable(reading->rows);
    return outcome.write;
  });
  if (outcome.refusal) {
    refused(*outcome.refusal);
    return;
  }
  if (ShowWriteOutcome(outcome.write)) {
    ShowAttention(Text(TextId::ImportDone, {std::to_string(outcome.MovesChanged()),
                                            std::to_string(outcome.EffectsChanged()),
                                            std::to_string(outcome.bytesWritten)}));
  }
  // The list and the selected move show what the file now holds.
  if (!WroteNothing(outcome.write)) UpdateMoveListBox();
}

void TMainForm::Close1Click() {
  if (!LeaveMove()) return;
  state_.Document.Close();
  ShowNoImage();
  SetCaption(ProgramName);
}

void TMainForm::ShowNoImage() {
  NoteDroppedEdits();
  shownMove_ = -1;
  SetNormalDataAndDescDataObjectsEnabledTo(false);
  SetContestDataObjectsEnabledTo(false);
  MoveListBox->ClearItems();
  MoveNumberLabel->SetCaption("");
  NameEdit->SetText("");
  for (KeptChoice* choice : {&typeChoice_, &effectChoice_, &targetChoice_, &contestTypeChoice_}) {
    ShowChoice(*choice, -1, std::nullopt);
  }
  carriedDescription_.reset();
  PowerEdit->SetText("");
  AccuracyEdit->SetText("");
  PriorityEdit->SetText("");
  PPEdit->SetText("");
  EffectComboBoxChange();
  EffectAccuracyEdit->SetText("");
  for (forms::CheckBox* box : {ContactCheckBox, ProtectCheckBox, MagicCoatCheckBox, SnatchCheckBox,
                               BrightPowderCheckBox, KingsRockCheckBox}) {
    box->SetChecked(false);
  }
  DescPointerEdit->SetText("");
  DescMemo->ClearLines();
  ContestDescComboBox->SetItemIndex(-1);
  ContestDescComboBox->ClearItems();
  AppealEdit->SetText("");
  JamEdit->SetText("");
  UpdateContestEffectHints();
  ContestDescMemo->ClearLines();
  // The figure belongs to a description that is no longer shown.
  DescCharNumLeftLabel->SetCaption("");
}

void TMainForm::Exit1Click() {
  if (!ConfirmLeaving(Leaving::Move, true)) return;
  Close();
  App().Terminate();
}

// --- recent images --------------------------------------------------------------------

void TMainForm::RememberOpened(const std::string& path) {
  forms::SettingsPort& settings = App().Settings();
  // Read again: another window of the program may have opened images meanwhile.
  std::vector<std::string> recent = settings.ReadPathList(kRecentFilesKey);
  std::erase(recent, path);
  recent.insert(recent.begin(), path);
  if (recent.size() > kRecentFileCount) recent.resize(kRecentFileCount);
  settings.WritePathList(kRecentFilesKey, recent);
  recentFiles_ = recent;
  ShowRecentFiles();

  const std::string folder = std::filesystem::path(path).parent_path().string();
  if (!folder.empty()) {
    OpenDialog1.initialDir = folder;
    settings.WritePath(kLastFolderKey, folder);
  }
}

void TMainForm::ShowRecentFiles() {
  for (std::size_t k = 0; k < RecentFiles.size(); ++k) {
    forms::MenuItem& item = *RecentFiles[k];
    const bool listed = k < recentFiles_.size();
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) at -O3 on "&" + string.
    std::string caption;
    if (listed) {
      caption = '&';
      caption += std::to_string(k + 1);
      caption += ' ';
      caption += MenuText(ShownPath(recentFiles_[k]));
    }
    item.SetCaption(caption);
    item.SetVisible(listed);
  }
  OpenRecent1->SetEnabled(!recentFiles_.empty());
}

void TMainForm::RecentFileClick(int k) {
  if (k < 0 || k >= static_cast<int>(recentFiles_.size())) return;
  const std::string path = recentFiles_[static_cast<std::size_t>(k)];
  if (!state_.Files.Identify(path)) {
    forms::SettingsPort& settings = App().Settings();
    std::vector<std::string> recent = settings.ReadPathList(kRecentFilesKey);
    std::erase(recent, path);
    settings.WritePathList(kRecentFilesKey, recent);
    std::erase(recentFiles_, path);
    ShowRecentFiles();
    ShowAttention(Text(TextId::RecentFileMissing, {ShownPath(path)}));
    return;
  }
  OpenImageFile(path);
}

void TMainForm::ClearRecent1Click() {
  App().Settings().WritePathList(kRecentFilesKey, {});
  recentFiles_.clear();
  ShowRecentFiles();
}

// --- unsaved edits --------------------------------------------------------------------

void TMainForm::AskBeforeDropping1Click() {
  App().Settings().WriteFlag(kAskBeforeDroppingKey, AskBeforeDropping1->Checked());
}

void TMainForm::KeepBackup1Click() {
  App().Settings().WriteFlag(kKeepBackupKey, KeepBackup1->Checked());
  state_.Document.KeepBackups(KeepBackup1->Checked());
}

// --- undo and redo --------------------------------------------------------------------

namespace {

std::vector<std::string> UndoValues(const UndoEntry& entry) {
  return {entry.moveName, std::to_string(entry.moves), std::to_string(entry.effects)};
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
      return entry.effects > 0 ? TextId::WhatImportEffects : TextId::WhatImport;
  }
  return TextId::WhatSave;
}

}  // namespace

void TMainForm::UpdateUndoItems() {
  const ImageDocument& document = state_.Document;
  const bool writable = !document.IsReadOnly();
  const auto show = [this, writable](forms::MenuItem& item, const UndoEntry* entry, TextId plain,
                                     TextId withWhat) {
    item.SetEnabled(entry != nullptr && writable);
    if (entry == nullptr) {
      item.SetCaption(Text(plain));
      return;
    }
    std::vector<std::string> values = UndoValues(*entry);
    if (entry->kind == UndoKind::Rename || entry->kind == UndoKind::Import) {
      values.erase(values.begin());
    }
    item.SetCaption(Text(withWhat, {MenuText(Text(UndoSubject(*entry), values))}));
  };
  show(*Undo1, document.NextUndo(), TextId::Undo, TextId::UndoWhat);
  show(*Redo1, document.NextRedo(), TextId::Redo, TextId::RedoWhat);
}

void TMainForm::Undo1Click() {
  if (!state_.Document.CanUndo() || !LeaveMove()) return;
  ShowWriteOutcome(state_.Document.Undo());
  UpdateMoveListBox();
  UpdateUndoItems();
}

void TMainForm::Redo1Click() {
  if (!state_.Document.CanRedo() || !LeaveMove()) return;
  ShowWriteOutcome(state_.Document.Redo());
  UpdateMoveListBox();
  UpdateUndoItems();
}

bool TMainForm::HasUnsavedEditsIn(Leaving what) {
  const ImageDocument& document = state_.Document;
  if (!document.IsOpen() || shownMove_ < 0) return false;
  const MoveClass& stored = document.Moves()[static_cast<std::size_t>(shownMove_)];
  if (what == Leaving::Description) return DescMemo->Text() != stored.description;
  std::optional<ContestClass> effect;
  try {
    const MoveClass edited = EditedMove(shownMove_, effect);
    if (edited != stored) return true;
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
  droppingFrom_ = name;
  return true;
}

void TMainForm::NoteDroppedEdits() {
  if (!droppingFrom_) return;
  Notify(Text(TextId::EditsDropped, {*droppingFrom_}));
  droppingFrom_.reset();
}

void TMainForm::Notify(std::string text) {
  notice_ = std::move(text);
  noticeIsNew_ = true;
}

void TMainForm::ApplicationIdle() {
  // An operation that was let go but did not replace the fields after all dropped nothing.
  droppingFrom_.reset();
  UpdateUndoItems();
  const ImageDocument& document = state_.Document;
  StatusPathLabel->SetCaption(document.IsOpen() ? ShownPath(document.Path()) : "");
  // A notice tells what the action just done did; the next action makes it old news.
  if (!noticeIsNew_) notice_.clear();
  noticeIsNew_ = false;
  if (!notice_.empty()) {
    StatusStateLabel->SetCaption(notice_);
  } else if (HasUnsavedEdits()) {
    StatusStateLabel->SetCaption(Text(TextId::Modified));
  } else {
    StatusStateLabel->SetCaption("");
  }
}

// --- showing the selected move --------------------------------------------------------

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

void TMainForm::UpdateContestEffectHints() {
  const int c = state_.Document.HasContestTables() ? SelectedContestEffect() : -1;
  std::string shared;
  if (c >= 0) {
    const MoveTable& moves = state_.Document.Moves();
    const auto sharing = std::count_if(
        moves.begin(), moves.end(), [c](const MoveClass& move) { return move.contestEffect == c; });
    shared = '\n';
    shared += Text(TextId::SharedByMoves, {std::to_string(sharing)});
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

// --- descriptions ---------------------------------------------------------------------

void TMainForm::DescMemoChange() {
  const int i = MoveListBox->ItemIndex();
  if (i < 0) return;
  const std::string& text = DescMemo->Text();
  const int limit =
      BracketOverhead(text) + state_.Document.Moves()[static_cast<std::size_t>(i)].room;
  // A limit of 0 would mean no limit at all, and Save would then drop what was typed: a
  // description without room takes no further character.
  DescMemo->SetMaxLength(limit > 0 ? limit : -1);
  DescCharNumLeftLabel->SetCaption(std::to_string(limit - static_cast<int>(text.size())) + " ");
}

void TMainForm::ContestDescMemoChange() {
  const int c = SelectedContestEffect();
  if (c < 0) return;
  ContestDescMemo->SetMaxLength(BracketOverhead(ContestDescMemo->Text()) +
                                state_.Document.ContestEffects()[static_cast<std::size_t>(c)].room);
}

bool TMainForm::BeforeRepointTo(std::uint32_t offset) {
  carriedDescription_.reset();
  const DescriptionThere there = state_.Document.DescriptionAt(offset);
  const std::string& text = DescMemo->Text();
  // A text longer than the room there could only be saved cut short: it is not carried.
  const int length = static_cast<int>(text.size()) - BracketOverhead(text);
  if (shownMove_ >= 0 && there.text.empty() && length <= there.room) {
    carriedDescription_ = text;
    return true;
  }
  return LeaveDescription();
}

void TMainForm::DescriptionRepointed() {
  UpdateDesc();
  // The move's text now stands nowhere but in the field, until Save writes it at its new place.
  if (carriedDescription_ && DescMemo->Text().empty()) DescMemo->SetText(*carriedDescription_);
  carriedDescription_.reset();
}

const std::string& TMainForm::ShownDescription() const {
  return DescMemo->Text();
}

void TMainForm::DescPointerRepointButtonClick() {
  if (DescPointerForm == nullptr) return;
  DescPointerForm->MoveIndex = MoveListBox->ItemIndex();
  DescPointerForm->ShowModal();
}

// --- name case macros -----------------------------------------------------------------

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
