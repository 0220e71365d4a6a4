#pragma once
// The main window: the move list, the three groups of edit fields and the menus, and every
// handler that opens, shows, validates, saves and closes an image.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forms/Application.h"
#include "forms/Form.h"
#include "forms/OpenDialog.h"
#include "forms/SaveDialog.h"
#include "vocabulary/GameVocabulary.h"
#include "vocabulary/InterfaceText.h"
#include "window/EditorState.h"

namespace brastel {

class TDescPointerForm;
class TPreviewForm;

// How many images File > Open Recent lists.
inline constexpr int kRecentFileCount = 8;

// A name ending in ".gba", in any case: the files the window takes when they are dropped on it.
bool IsImageFileName(const std::string& path);

class TMainForm : public forms::Form {
 public:
  TMainForm(forms::Application& application, EditorState& state);

  // Set by the program entry once the dialog exists.
  TDescPointerForm* DescPointerForm = nullptr;
  // The in-game preview; set by the program entry once it exists.
  TPreviewForm* PreviewForm = nullptr;

  forms::OpenDialog OpenDialog1;
  forms::SaveDialog ExportMovesDialog;
  forms::OpenDialog ImportMovesDialog;
  forms::MenuItem* File1 = nullptr;
  forms::MenuItem* Open1 = nullptr;
  forms::MenuItem* OpenRecent1 = nullptr;
  // RecentFile1 .. RecentFile8, newest first; hidden past the end of the list.
  std::array<forms::MenuItem*, kRecentFileCount> RecentFiles{};
  forms::MenuItem* N5 = nullptr;
  forms::MenuItem* ClearRecent1 = nullptr;
  forms::MenuItem* Close1 = nullptr;
  forms::MenuItem* N1 = nullptr;
  forms::MenuItem* Save1 = nullptr;
  forms::MenuItem* N7 = nullptr;
  forms::MenuItem* ExportMoves1 = nullptr;
  forms::MenuItem* ImportMoves1 = nullptr;
  forms::MenuItem* N2 = nullptr;
  forms::MenuItem* Exit1 = nullptr;
  forms::MenuItem* Edit1 = nullptr;
  // Captions say what they would undo or redo ("Undo Save of TACKLE").
  forms::MenuItem* Undo1 = nullptr;
  forms::MenuItem* Redo1 = nullptr;
  forms::MenuItem* N9 = nullptr;
  // Ctrl+F: the keyboard to the find field; F3 and Shift+F3: the next and the previous move
  // that the field's text finds.
  forms::MenuItem* FindMove1 = nullptr;
  forms::MenuItem* FindNext1 = nullptr;
  forms::MenuItem* FindPrevious1 = nullptr;
  forms::MenuItem* View1 = nullptr;
  // Shows or hides the in-game preview.
  forms::MenuItem* InGamePreview1 = nullptr;
  forms::MenuItem* Tools1 = nullptr;
  forms::MenuItem* NextMove1 = nullptr;
  forms::MenuItem* PreviousMove1 = nullptr;
  forms::MenuItem* N6 = nullptr;
  forms::MenuItem* Macros1 = nullptr;
  forms::MenuItem* Names1 = nullptr;
  forms::MenuItem* Uppercase1 = nullptr;
  forms::MenuItem* TitleCase1 = nullptr;
  forms::MenuItem* Lowercase1 = nullptr;
  forms::MenuItem* N3 = nullptr;
  forms::MenuItem* Options1 = nullptr;
  forms::MenuItem* Language1 = nullptr;
  forms::MenuItem* English1 = nullptr;
  forms::MenuItem* Francais1 = nullptr;
  forms::MenuItem* Espanol1 = nullptr;
  forms::MenuItem* AskBeforeDropping1 = nullptr;
  forms::MenuItem* KeepBackup1 = nullptr;
  forms::MenuItem* BackupsToKeep1 = nullptr;
  // KeepBackups1, KeepBackups2, ...: how many generations of backups are kept.
  std::vector<std::pair<forms::MenuItem*, int>> KeepBackupsItems;
  forms::MenuItem* Help1 = nullptr;
  forms::MenuItem* Contents1 = nullptr;
  forms::MenuItem* N8 = nullptr;
  forms::MenuItem* VersionsCompatible1 = nullptr;
  forms::MenuItem* N4 = nullptr;
  forms::MenuItem* About1 = nullptr;

  forms::Label* FindMoveLabel = nullptr;
  // A piece of a move's name, in any case, or its number: the move is selected as it is typed.
  forms::Edit* FindMoveEdit = nullptr;
  forms::ListBox* MoveListBox = nullptr;
  // Where the list would be while nothing is open: how to begin.
  forms::Label* NoImageLabel = nullptr;
  forms::GroupBox* NormalDataGroupBox = nullptr;
  forms::GroupBox* ContestDataGroupBox = nullptr;
  forms::GroupBox* DescDataGroupBox = nullptr;
  forms::Label* NameLabel = nullptr;
  // The game's number of the move shown ("No. 33" for row 32).
  forms::Label* MoveNumberLabel = nullptr;
  forms::Edit* NameEdit = nullptr;
  forms::Label* TypeLabel = nullptr;
  forms::ComboBox* TypeComboBox = nullptr;
  forms::Label* PowerLabel = nullptr;
  forms::Edit* PowerEdit = nullptr;
  forms::Label* AccuracyLabel = nullptr;
  forms::Edit* AccuracyEdit = nullptr;
  forms::Label* PriorityLabel = nullptr;
  forms::Edit* PriorityEdit = nullptr;
  forms::Label* PPLabel = nullptr;
  forms::Edit* PPEdit = nullptr;
  forms::Label* EffectLabel = nullptr;
  forms::ComboBox* EffectComboBox = nullptr;
  forms::Label* EffectAccuracyLabel = nullptr;
  forms::Edit* EffectAccuracyEdit = nullptr;
  forms::Label* TargetLabel = nullptr;
  forms::ComboBox* TargetComboBox = nullptr;
  forms::CheckBox* ContactCheckBox = nullptr;
  forms::CheckBox* ProtectCheckBox = nullptr;
  forms::CheckBox* MagicCoatCheckBox = nullptr;
  forms::CheckBox* SnatchCheckBox = nullptr;
  forms::CheckBox* BrightPowderCheckBox = nullptr;
  forms::CheckBox* KingsRockCheckBox = nullptr;
  forms::Label* DescPointerLabel = nullptr;
  forms::Edit* DescPointerEdit = nullptr;
  forms::Button* DescPointerRepointButton = nullptr;
  forms::Label* DescLabel = nullptr;
  forms::Memo* DescMemo = nullptr;
  forms::Label* DescCharLeftCaptionLabel = nullptr;
  forms::Label* DescCharNumLeftLabel = nullptr;
  forms::Label* ContestDescLabel = nullptr;
  // Picks the move's contest effect, listed by the effects' descriptions.
  forms::ComboBox* ContestDescComboBox = nullptr;
  forms::Label* ContestTypeLabel = nullptr;
  forms::ComboBox* ContestTypeComboBox = nullptr;
  forms::Label* AppealLabel = nullptr;
  forms::Edit* AppealEdit = nullptr;
  forms::Label* JamLabel = nullptr;
  forms::Edit* JamEdit = nullptr;
  forms::Label* ContestDescMemoLabel = nullptr;
  forms::Memo* ContestDescMemo = nullptr;
  forms::Label* ContestDescCharLeftCaptionLabel = nullptr;
  forms::Label* ContestDescCharNumLeftLabel = nullptr;
  forms::StatusBar* StatusBar1 = nullptr;
  // The game, the language of its release and its revision ("Emerald (English) 1.0").
  forms::Label* StatusGameLabel = nullptr;
  // The path of the open image.
  forms::Label* StatusPathLabel = nullptr;
  // "Modified" while what Save would write differs from what is stored; after edits were
  // dropped, which move's, until the next edit.
  forms::Label* StatusStateLabel = nullptr;
  // While an image is open: "Read-only" and why, or the tables a hack moved; the whole text in
  // its tool tip.
  forms::Label* StatusImageLabel = nullptr;

  // The menu commands that need an open image.
  void SetImageCommandsEnabledTo(bool value);
  void SetNormalDataAndDescDataObjectsEnabledTo(bool value);
  void SetContestDataObjectsEnabledTo(bool value);
  void SetLanguage(InterfaceLanguage language);
  void SetMenuCaptions();
  void SetLabelCaptions();
  // Shows in the caption which game and revision an opening found; false when the image is
  // not one Brastel supports (the user has been told).
  bool CheckVersion(const OpenOutcome& outcome, const std::string& path);
  void FillComboBoxes();
  void UpdateMoveListBox();
  void UpdateDesc();
  void ChangeNamesCase(NameCase mode);

  void Open1Click();
  // Opens path as File > Open does once the file is chosen (the command line, a file dropped
  // on the window and Open Recent come here too).
  void OpenImageFile(const std::string& path);
  void RecentFileClick(int k);
  void ClearRecent1Click();
  void Close1Click();
  void Save1Click();
  // Writes every move of the open image to a CSV or JSON file (JSON when its name ends in
  // .json).
  void ExportMoves1Click();
  void Undo1Click();
  void Redo1Click();
  void KeepBackup1Click();
  void KeepBackupsClick(int generations);
  void ShowBackupGenerations(int generations);
  // Undo and Redo as the document's lists stand: enabled, and saying what they would do.
  void UpdateUndoItems();
  // Reads a CSV or JSON table, shows what it would change and, once the user agrees, writes it.
  void ImportMoves1Click();
  void Exit1Click();
  void FindMove1Click();
  void FindNext1Click() { FindMoveFrom(MoveListBox->ItemIndex() + 1, 1); }
  void FindPrevious1Click() { FindMoveFrom(MoveListBox->ItemIndex() - 1, -1); }
  void FindMoveEditChange() { FindMoveFrom(0, 1); }
  // Enter finds the next move, Escape gives the keyboard back to the list.
  void FindMoveEditKeyDown(int& key);
  void NextMove1Click() { SelectNeighbourMove(1); }
  void PreviousMove1Click() { SelectNeighbourMove(-1); }
  void Uppercase1Click() { ChangeNamesCase(NameCase::Upper); }
  void TitleCase1Click() { ChangeNamesCase(NameCase::Title); }
  void Lowercase1Click() { ChangeNamesCase(NameCase::Lower); }
  void English1Click() { ChooseLanguage(*English1, InterfaceLanguage::English); }
  void Francais1Click() { ChooseLanguage(*Francais1, InterfaceLanguage::French); }
  void Espanol1Click() { ChooseLanguage(*Espanol1, InterfaceLanguage::Spanish); }
  void AskBeforeDropping1Click();
  // The help page of the current language, in a window of its own.
  void Contents1Click();
  void VersionsCompatible1Click();
  void About1Click();
  void MoveListBoxClick();
  void NameEditChange();
  void PowerEditChange() { LimitDigits(*PowerEdit, 255); }
  void AccuracyEditChange() { LimitDigits(*AccuracyEdit, 100); }
  void DescMemoRefuse();
  void PriorityEditChange();
  void PPEditChange();
  void EffectAccuracyEditChange() { LimitDigits(*EffectAccuracyEdit, 100); }
  void DescPointerRepointButtonClick();
  void DescMemoChange();
  // Enter puts in the game's line break, "#", as typing it would.
  void DescMemoKeyDown(int& key);
  void InGamePreview1Click();
  // The preview comes back at start if it was shown when the last run ended; closed by its
  // own close box, it is unticked and stays closed next time.
  void ShowPreviewAsLeft();
  void PreviewClosedByUser();
  void ShowPreviewAsTicked();
  // Hands the name and description shown to the preview, and joins what it says of the
  // description to the characters-left figure.
  void UpdatePreview();
  void ContestDescComboBoxChange();
  void AppealEditChange() { LimitDigits(*AppealEdit, 25); }
  void JamEditChange() { LimitDigits(*JamEdit, 25); }
  void EffectComboBoxChange();
  // Leaving the program never drops typed work without a word, whatever the option says.
  bool FormCloseQuery() { return ConfirmLeaving(Leaving::Move, true); }
  void FormDropFile(const std::string& path) { OpenImageFile(path); }
  // Brings the status bar up to date once the user's last action is dealt with.
  void ApplicationIdle();

  // Every way of leaving the move shown (another move, another image, Close, Exit, a macro)
  // asks this first, and goes on only when it says true. With "Ask Before Dropping Edits" on
  // and edits not saved, the user chooses: save them (staying when the save fails), drop
  // them, or stay. Otherwise the edits are dropped, and the status bar says so.
  bool LeaveMove();
  // The same before a repoint, which reloads only the description.
  bool LeaveDescription();
  // Asked by the pointer dialog before it points the description at offset. Where the file
  // holds no text there (free space) and the text shown fits the room there, that text is
  // carried along, to be saved there; elsewhere the description there is shown, so its edits
  // are left as LeaveDescription says.
  bool BeforeRepointTo(std::uint32_t offset);
  // Asks whether move i's description may be saved over another move's text (No by default).
  bool AskToWriteOverOtherText(int i);
  // The text BeforeRepointTo chose to carry to the new place; nullptr when none.
  const std::string* CarriedDescription() const;
  // The description may have moved: shows it, or the text carried along.
  void DescriptionRepointed();
  // What Find Free Space must find room for: the text in the description field.
  const std::string& ShownDescription() const;
  // What Save would write for the move shown differs from what is stored.
  bool HasUnsavedEdits() { return HasUnsavedEditsIn(Leaving::Move); }
  EditorState& State() { return state_; }
  const std::string& Text(TextId id) const { return InterfaceText(id, state_.Language); }
  std::string Text(TextId id, const std::vector<std::string>& values) const {
    return InterfaceText(id, state_.Language, values);
  }
  // A message box with the "Attention" caption and one OK button.
  void ShowAttention(const std::string& text, const std::string& details = {});
  // Tells the user why a write did not (fully) happen; true when it did.
  bool ShowWriteOutcome(WriteOutcome outcome);
  // Runs write; when the backup before it could not be made, asks whether to write without
  // one and, if so, runs it again without.
  WriteOutcome WriteAskingForBackup(const std::function<WriteOutcome()>& write);

 private:
  // Whether the preview has been placed beside this window in this run.
  bool previewPlaced_ = false;
  enum class Leaving { Move, Description };

  // The characters-left figure of the description shown ("12"), empty when none is shown.
  std::string descFigure_;

  // A drop-down whose stored byte may have no name in its list: such a byte is shown as one
  // more item after the names, selected, and kept until the user picks a named item.
  struct KeptChoice {
    forms::ComboBox* box = nullptr;
    const VocabularyList* names = nullptr;
    std::optional<std::uint8_t> kept;
  };

  void CreateComponents();
  // Fills the list from the document and shows the move of row (the first for none).
  void ShowMoveList(int row);
  void ConnectHandlers();
  void ChooseLanguage(forms::MenuItem& item, InterfaceLanguage language);
  void LimitDigits(forms::Edit& edit, int bound);
  // Says in the status bar that a value typed into edit was held at bound.
  void NoteHeldAt(const forms::Edit& edit, TextId what, int bound);
  // Shows index of the choice's list, or stored as a kept item where index names none.
  // Without a stored byte, nothing is kept.
  void ShowChoice(KeptChoice& choice, int index, std::optional<std::uint8_t> stored);
  void FillChoice(KeptChoice& choice);
  // The byte the choice stands for: the kept one while its item is selected, else convert's
  // of the index.
  std::uint8_t ChosenValue(const KeptChoice& choice, std::uint8_t stored,
                           std::uint8_t (*convert)(int)) const;
  // The first number field that holds no number, told to the user with the focus on it;
  // false when every field holds one.
  bool TellEmptyNumberField();
  // A line for the status bar until the user's next action.
  void Notify(std::string text);
  void SetFieldTips();
  // The row `step` rows away, chosen as a click on it chooses it; nothing past either end.
  void SelectNeighbourMove(int step);
  // Row chosen as a click on it chooses it, the keyboard staying where it is.
  void SelectMoveAsClicked(int row);
  // The first move that the find field's text finds, from row on in the direction of step
  // and round past the end, chosen as a click on it; the status bar says when none is.
  void FindMoveFrom(int row, int step);
  // Empties and disables everything an open image filled and enabled.
  void ShowNoImage();
  // The fields and commands that write refuse when the image is read-only, and the status bar
  // says why, or which tables were moved; nothing when no image is open.
  void ShowImageStanding();
  // The contest effect selected in the list, when it is one of the 48.
  int SelectedContestEffect() const;
  // Appeal and jam belong to the contest effect: their hints tell how many moves share it.
  void UpdateContestEffectHints();
  // "1 move", "2 moves"; "1 contest effect", "2 contest effects".
  std::string MovesCounted(long long count) const;
  std::string EffectsCounted(long long count) const;
  // The moves that have contest effect c.
  int MovesWithContestEffect(int c) const;
  // Says in the status bar which moves new figures of contest effect c changed.
  void NoteSharedEffectChanged(int c);
  // The record Save writes for move i, converted from the fields (a field without a number
  // throws), and the figures of the selected contest effect. Quietly: a target the list
  // cannot name is not reported.
  MoveClass EditedMove(int i, std::optional<ContestClass>& effect);
  bool HasUnsavedEditsIn(Leaving what);
  // always: ask even with "Ask Before Dropping Edits" off.
  bool ConfirmLeaving(Leaving what, bool always = false);
  // Save, for the move shown; true when every byte reached the file.
  bool SaveShownMove();
  // Fills the fields from the selected move's record.
  void ShowSelectedMove();
  // The fields are being replaced: edits that LeaveMove let go are gone now.
  void NoteDroppedEdits();
  // Puts a successfully opened image first in the recent list, and its folder in the dialog.
  // Changes the list of recent images as the settings hold it now, and shows it.
  void ChangeRecentFiles(const std::function<void(std::vector<std::string>&)>& change);
  void RememberOpened(const std::string& path);
  void ShowRecentFiles();

  EditorState& state_;
  // The move whose record the fields were last filled from; -1 for none.
  int shownMove_ = -1;
  // The images of File > Open Recent, newest first.
  std::vector<std::string> recentFiles_;
  // The name of a move whose edits LeaveMove let go, until the fields are replaced.
  std::optional<std::string> droppingFrom_;
  // The status line of the last action, shown until the next one.
  std::string notice_;
  bool noticeIsNew_ = false;
  // Fields are being filled from a record: what they show is stored, never held at a bound.
  bool showing_ = false;
  KeptChoice typeChoice_;
  KeptChoice effectChoice_;
  KeptChoice targetChoice_;
  KeptChoice contestTypeChoice_;
  // The text a repoint into free space carries along.
  std::optional<std::string> carriedDescription_;
};

}  // namespace brastel
