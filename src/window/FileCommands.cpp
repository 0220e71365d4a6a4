// Opening, saving and closing an image, the write of a move with its backup question, and
// the list of recent images.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>

#include "document/ImageCaption.h"
#include "document/ImageStanding.h"
#include "document/JournalText.h"
#include "document/WriteReportText.h"
#include "image/FilePath.h"
#include "text/Windows1252.h"
#include "window/MainForm.h"
#include "window/OverwriteQuestion.h"
#include "window/PreviewForm.h"
#include "window/SettingsKeys.h"
#include "window/ShownText.h"

namespace brastel {

bool IsImageFileName(const std::string& path) {
  std::string extension = PathString(FilePath(path).extension());
  for (char& c : extension) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return extension == ".gba";
}

bool TMainForm::CheckVersion(const OpenOutcome& outcome, const std::string& path) {
  if (outcome.refusal != PathRefusal::None) {
    ShowAttention(PathRefusalText(outcome.refusal, ShownFileName(path), state_.Language));
  } else if (outcome.game == nullptr) {
    ShowAttention(Text(TextId::UnsupportedImage));
  }
  SetCaption(ImageCaption(outcome.header));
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
  const OpenOutcome opened = document.Open(path);
  // A torn journal never let the image change: removing it is no news to the user.
  const JournalFinding finding = document.Recovery().finding;
  if (finding != JournalFinding::Torn) {
    if (const std::optional<std::string> text = JournalText(
            finding, ShownFileName(path), ShownFileName(JournalPath(path)), state_.Language)) {
      ShowAttention(*text);
    }
  }
  if (!CheckVersion(opened, path)) {
    // What the status bar said of the image before is no longer true.
    ShowImageStanding();
    return;
  }
  NoImageLabel->SetVisible(false);
  RememberOpened(path);
  SetImageCommandsEnabledTo(true);
  SetNormalDataAndDescDataObjectsEnabledTo(true);
  if (document.HasContestTables()) {
    ContestDescComboBox->ClearItems();
    for (const ContestClass& effect : document.ContestEffects()) {
      ContestDescComboBox->AddItem(effect.description);
    }
    SetContestDataObjectsEnabledTo(true);
  } else {
    SetContestDataObjectsEnabledTo(false);
  }
  ShowImageStanding();
  if (const std::optional<std::string> reason =
          ReadOnlyReason(document.Opened(), state_.Language)) {
    ShowAttention(*reason);
  }
  // A moved table is followed, and the status bar says so; a table the code seems not to
  // point at may be read at the wrong place, which the user is told at once.
  for (const TableFinding& finding : document.Opened().location.findings) {
    if (finding.trust == TableTrust::NotPointedAt) {
      ShowAttention(FindingText(finding, state_.Language));
    }
  }
  ShowMoveList(row);
}

bool TMainForm::ShowWriteOutcome(WriteOutcome outcome) {
  const ImageDocument& document = state_.Document;
  const std::optional<std::string> text =
      WriteReportText(document.LastWrite(), document.Moves(), state_.Language);
  if (text) {
    ShowAttention(*text,
                  WriteReportDetails(document.LastWrite(), document.Moves(), state_.Language));
  }
  return outcome == WriteOutcome::Written;
}

WriteOutcome TMainForm::WriteAskingForBackup(const std::function<WriteOutcome()>& write) {
  const WriteOutcome outcome = write();
  if (outcome != WriteOutcome::BackupFailed) return outcome;
  const std::string name = ShownFileName(state_.Document.Path());
  const BackupOutcome& backup = state_.Document.LastBackup();
  const std::string question =
      backup.result == BackupResult::NotRegular
          ? Text(TextId::BackupNotRegularQuestion, {name, ShownFileName(backup.blocking)})
          : Text(TextId::BackupFailedQuestion, {name});
  if (App().MessageBox(question, Text(TextId::WarningCaption), forms::MessageButtons::YesNo, 1) !=
      forms::MessageAnswer::Yes) {
    return outcome;
  }
  state_.Document.WaiveBackupOnce();
  return write();
}

void TMainForm::Save1Click() {
  SaveShownMove();
}

bool TMainForm::SaveShownMove() {
  const int idx = MoveListBox->ItemIndex();
  if (idx < 0) return false;
  if (TellEmptyNumberField()) return false;
  ImageDocument& document = state_.Document;
  // New figures for the contest effect change every move that has it, which the status bar
  // says once they are written: only a tool tip told it before.
  std::optional<ContestClass> effect;
  const MoveClass edited = EditedMove(idx, effect);
  const int c = SelectedContestEffect();
  const bool effectChanged =
      effect && *effect != document.ContestEffects()[static_cast<std::size_t>(c)];
  const auto save = [&](bool overwrite) {
    return WriteAskingForBackup(
        [&] { return document.SaveMove(idx, edited, effect ? &*effect : nullptr, overwrite); });
  };
  WriteOutcome outcome = save(false);
  // Over another move's text, Save asks as the pointer dialog asks before writing over bytes
  // that are not free space, No by default: import refuses the same write.
  if (outcome == WriteOutcome::Refused &&
      document.LastWrite().rule == WriteRule::OtherDescription) {
    if (!AskToWriteOverOtherText(idx)) return false;
    outcome = save(true);
  }
  ShowWriteOutcome(outcome);
  // Nothing written: the fields keep the user's edits.
  if (WroteNothing(outcome)) return false;
  if (effectChanged && outcome == WriteOutcome::Written) NoteSharedEffectChanged(c);
  UpdateMoveListBox();
  return outcome == WriteOutcome::Written;
}

bool TMainForm::AskToWriteOverOtherText(int i) {
  // The bytes the description takes: its room and terminator, as the pointer dialog counts.
  const int bytes = std::max(state_.Document.Moves()[static_cast<std::size_t>(i)].room, 0) + 1;
  return AskToWriteOver(App(), state_.Language, bytes);
}

void TMainForm::Close1Click() {
  // Asked while the document is still open, because a refusal must leave everything as it was.
  if (!LeaveMove()) return;
  state_.Document.Close();
  ShowNoImage();
  SetCaption(ProgramName);
}

void TMainForm::ShowNoImage() {
  NoteDroppedEdits();
  shownMove_ = -1;
  NoImageLabel->SetVisible(true);
  SetImageCommandsEnabledTo(false);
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
  // The figure belongs to a description that is no longer shown, and the fonts to an image.
  descFigure_.clear();
  if (PreviewForm != nullptr) PreviewForm->ForgetImage();
  UpdatePreview();
  ShowImageStanding();
}

void TMainForm::Exit1Click() {
  if (!ConfirmLeaving(Leaving::Move, true)) return;
  Close();
  App().Terminate();
}

// The change is applied to the list just read, which may differ from recentFiles_, so it must find
// entries by path and not by menu position.
void TMainForm::ChangeRecentFiles(const std::function<void(std::vector<std::string>&)>& change) {
  forms::SettingsPort& settings = App().Settings();
  // Read again: another window of the program may have opened images meanwhile.
  std::vector<std::string> recent = settings.ReadPathList(kRecentFilesKey);
  change(recent);
  // Cut from the back, where the oldest entries are, as RememberOpened inserts at the front.
  if (recent.size() > kRecentFileCount) recent.resize(kRecentFileCount);
  settings.WritePathList(kRecentFilesKey, recent);
  recentFiles_ = std::move(recent);
  ShowRecentFiles();
}

void TMainForm::RememberOpened(const std::string& path) {
  ChangeRecentFiles([&path](std::vector<std::string>& recent) {
    std::erase(recent, path);
    recent.insert(recent.begin(), path);
  });
  forms::SettingsPort& settings = App().Settings();
  const std::string folder = PathString(FilePath(path).parent_path());
  if (!folder.empty()) {
    OpenDialog1.initialDir = folder;
    settings.WritePath(kLastFolderKey, folder);
  }
}

void TMainForm::ShowRecentFiles() {
  // The menu items are fixed in number: those past the end of the list are hidden, not removed.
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
  // A copy, because ChangeRecentFiles replaces recentFiles_ while the path is still needed for the
  // message.
  const std::string path = recentFiles_[static_cast<std::size_t>(k)];
  if (!state_.Files.Identify(path)) {
    ChangeRecentFiles([&path](std::vector<std::string>& recent) { std::erase(recent, path); });
    ShowAttention(Text(TextId::RecentFileMissing, {ShownPath(path)}));
    return;
  }
  OpenImageFile(path);
}

void TMainForm::ClearRecent1Click() {
  ChangeRecentFiles([](std::vector<std::string>& recent) { recent.clear(); });
}

}  // namespace brastel
