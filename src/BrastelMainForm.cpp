/*
 * Carries data between the open image document in state_ and the controls of the main window.
 * Opening an image enables the controls and fills the move list, selecting a move copies its
 * record into the fields, and saving collects the fields into a complete record before the
 * document writes it. After a save, import or rename that wrote something, the list and fields are
 * filled again from the document, so the screen follows the document and not what was typed. The
 * change handlers hold numbers to their ranges and fit text limits to the room counted in game
 * characters.
 */
#include "BrastelMainForm.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <optional>

#include "BrastelDescPointerForm.h"
#include "document/TableExport.h"
#include "document/TableFiles.h"
#include "document/TableReading.h"
#include "image/ImageLayout.h"
#include "text/TextUtilities.h"
#include "text/TokenString.h"
#include "vocabulary/GameVocabulary.h"

namespace brastel {
namespace {

// The value of a text of decimal digits, held at a ceiling instead of overflowing: a digit
// string too long for 32 bits is simply above every bound a field has.
std::int64_t SaturatedValue(const std::string& digits) {
  // The ceiling is 2147483648, one above the largest 32-bit value. Clamping after each digit keeps
  // the next product at 21474836489 or less, far inside 64 bits, and a value at the ceiling stays
  // there. Callers must pass digits only.
  constexpr std::int64_t kCeiling = std::numeric_limits<std::int32_t>::max() + std::int64_t{1};
  std::int64_t value = 0;
  for (char c : digits) value = std::min(kCeiling, value * 10 + (c - '0'));
  return value;
}

// Values outside a byte wrap: 300 becomes 44 and -6 becomes 250, the two's complement byte that a
// signed field reads back as -6.
std::uint8_t LowByte(int value) {
  return static_cast<std::uint8_t>(value & 0xFF);
}

// The length test comes first because size() - 5 is unsigned and would wrap for a shorter path.
// The cast to unsigned char matters too, since tolower is undefined for negative values. Capitals
// match as well, so "moves.JSON" counts.
bool EndsWithJson(const std::string& path) {
  if (path.size() < 5) return false;
  std::string end = path.substr(path.size() - 5);
  for (char& c : end) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return end == ".json";
}

}  // namespace

TMainForm::TMainForm(forms::Application& application, EditorState& state)
    : forms::Form(application, "MainForm"),
      OpenDialog1(application),
      ExportMovesDialog(application),
      ImportMovesDialog(application),
      state_(state) {
  // The controls must exist before handlers are attached to them and before SetLanguage writes
  // their captions and lists.
  CreateComponents();
  ConnectHandlers();
  SetLanguage(kEnglish);
  TypeComboBox->SetDropDownCount(static_cast<int>(TypeNames[kEnglish].size()));
}

void TMainForm::ShowAttention(const std::string& text) {
  App().MessageBox(text, Text(TextId::AttentionCaption));
}

// --- enabling -------------------------------------------------------------------------

void TMainForm::SetNormalDataAndDescDataObjectsEnabledTo(bool value) {
  // Open, Exit and the language menu are left out, as they are needed with no image loaded.
  for (forms::MenuItem* item : {Save1, Close1, Macros1, ExportMoves1, ImportMoves1}) {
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

// Kept apart from the other fields because a supported image may have no contest tables;
// OpenImageFile then enables the rest and disables these.
void TMainForm::SetContestDataObjectsEnabledTo(bool value) {
  for (forms::Control* control : std::initializer_list<forms::Control*>{
           ContestDescComboBox, ContestTypeComboBox, AppealEdit, JamEdit, ContestDescMemo}) {
    control->SetEnabled(value);
  }
}

// --- languages ------------------------------------------------------------------------

void TMainForm::SetLanguage(int language) {
  // Stored before the calls below, because FillComboBoxes picks its name lists by this value.
  state_.Language = language;
  SetMenuCaptions();
  SetLabelCaptions();
  FillComboBoxes();
}

void TMainForm::SetMenuCaptions() {
  const std::pair<forms::MenuItem*, TextId> captions[] = {
      {File1, TextId::File},
      {Open1, TextId::Open},
      {Close1, TextId::Close},
      {Save1, TextId::Save},
      {ExportMoves1, TextId::ExportMoves},
      {ImportMoves1, TextId::ImportMoves},
      {Exit1, TextId::Exit},
      {Tools1, TextId::Tools},
      {Macros1, TextId::Macros},
      {Names1, TextId::Names},
      {Uppercase1, TextId::Uppercase},
      {TitleCase1, TextId::TitleCase},
      {Lowercase1, TextId::Lowercase},
      {Options1, TextId::Options},
      {Language1, TextId::Language},
      {Help1, TextId::Help},
      {VersionsCompatible1, TextId::VersionsCompatible},
      {About1, TextId::About},
  };
  for (const auto& [item, id] : captions) item->SetCaption(Text(id));
  ExportMovesDialog.filter = Text(TextId::MoveTableFilter);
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
      {BrightPowderCheckBox, TextId::BrightPowder},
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
}

// Refills the fixed lists in the current language. The contest effect box is not among them: its
// entries come from the image and are added by OpenImageFile.
void TMainForm::FillComboBoxes() {
  const std::pair<forms::ComboBox*, const VocabularyList*> boxes[] = {
      {TypeComboBox, &TypeNames},
      {EffectComboBox, &EffectNames},
      {TargetComboBox, &TargetNames},
      {ContestTypeComboBox, &ContestTypeNames},
  };
  for (const auto& [box, list] : boxes) {
    // Read before the items are cleared and set again afterwards. The position stands for the
    // stored value, so entry 10 stays selected as entry 10 under its new name, and -1 stays no
    // selection.
    const int selected = box->ItemIndex();
    box->ClearItems();
    for (const std::string& name : (*list)[static_cast<std::size_t>(state_.Language)]) {
      box->AddItem(name);
    }
    box->SetItemIndex(selected);
  }
}

void TMainForm::ChooseLanguage(forms::MenuItem& item, int language) {
  // Choosing the language already in use ends here, so the lists are not rebuilt for nothing.
  if (item.Checked()) return;
  item.SetChecked(true);
  SetLanguage(language);
}

// --- opening, saving, closing ---------------------------------------------------------

bool TMainForm::CheckVersion(const OpenOutcome& outcome) {
  if (outcome.game == nullptr) ShowAttention(Text(TextId::UnsupportedImage));
  // The caption is set for an unsupported image too, so the user can see which code and revision
  // the header held.
  SetCaption(ProgramName + " - " + outcome.header.code + " " +
             RevisionText(outcome.header.version));
  return outcome.game != nullptr;
}

void TMainForm::Open1Click() {
  if (!OpenDialog1.Execute()) return;
  OpenImageFile(OpenDialog1.FileName);
}

// Loads an image and brings the window in line with it. An image of no supported game leaves the
// fields blank and disabled as after closing, though the caption still names the header that was
// read.
void TMainForm::OpenImageFile(const std::string& path) {
  ImageDocument& document = state_.Document;
  if (!CheckVersion(document.Open(path))) {
    ShowNoImage();
    return;
  }
  SetNormalDataAndDescDataObjectsEnabledTo(true);
  if (document.HasContestTables()) {
    ContestDescComboBox->ClearItems();
    // Effects are added in table order, so an entry's position is the effect number.
    // MoveListBoxClick selects by that number and EditedMove stores it.
    for (const ContestClass& effect : document.ContestEffects()) {
      ContestDescComboBox->AddItem(effect.description);
    }
    SetContestDataObjectsEnabledTo(true);
  } else {
    SetContestDataObjectsEnabledTo(false);
  }
  // Comes last because it also shows the selected move, which needs the contest effect entries in
  // place.
  UpdateMoveListBox();
}

// Reports a failed write and returns true for Written alone. False does not mean that the file is
// untouched, so callers that must know whether anything landed ask WroteNothing as well.
bool TMainForm::ShowWriteOutcome(WriteOutcome outcome) {
  switch (outcome) {
    case WriteOutcome::Written:
      return true;
    case WriteOutcome::FileChanged:
      ShowAttention(Text(TextId::FileChangedOnDisk));
      return false;
    case WriteOutcome::NotWritable:
    case WriteOutcome::Incomplete:
      ShowAttention(Text(TextId::CouldNotSave));
      return false;
  }
  return false;
}

// Builds the record to save from the fields without changing the document. It starts from a copy
// of the stored move, so members with no field here, such as the description's room, carry over.
// The effect argument is filled only when the image has contest tables and a valid effect is
// selected; otherwise it comes back empty.
MoveClass TMainForm::EditedMove(int i, std::optional<ContestClass>& effect) {
  const ImageDocument& document = state_.Document;
  const int c = SelectedContestEffect();
  const bool contests = document.HasContestTables();

  // Every number is converted before anything is written, so that a field without a number
  // leaves both the record and the image as they were.
  MoveClass edited = document.Moves()[static_cast<std::size_t>(i)];
  edited.power = LowByte(forms::StrToInt(PowerEdit->Text()));
  edited.accuracy = LowByte(forms::StrToInt(AccuracyEdit->Text()));
  edited.pp = LowByte(forms::StrToInt(PPEdit->Text()));
  edited.effectAccuracy = LowByte(forms::StrToInt(EffectAccuracyEdit->Text()));
  edited.target = StoredTarget(TargetComboBox->ItemIndex());
  // The priority is signed, so it goes through its byte: "-6" becomes 250 and then -6 again.
  edited.priority = static_cast<std::int8_t>(LowByte(forms::StrToInt(PriorityEdit->Text())));
  effect.reset();
  if (contests && c >= 0) {
    // Also a copy, so the effect keeps its description and room while appeal and jam are replaced.
    effect = document.ContestEffects()[static_cast<std::size_t>(c)];
    effect->appeal = LowByte(forms::StrToInt(AppealEdit->Text()));
    effect->jam = LowByte(forms::StrToInt(JamEdit->Text()));
  }
  edited.name = NameEdit->Text();
  edited.effect = LowByte(EffectComboBox->ItemIndex());
  edited.type = LowByte(TypeComboBox->ItemIndex());
  // The arguments are plain bools matched by position, so a swapped pair would still compile and
  // set the wrong flags. The first two have no check box in this form.
  edited.flags.SetFlags(false, false, KingsRockCheckBox->Checked(), BrightPowderCheckBox->Checked(),
                        SnatchCheckBox->Checked(), MagicCoatCheckBox->Checked(),
                        ProtectCheckBox->Checked(), ContactCheckBox->Checked());
  edited.description = DescMemo->Text();
  if (contests) {
    // Without one of the 48 effects selected the stored effect byte is kept.
    if (c >= 0) edited.contestEffect = static_cast<std::uint8_t>(c);
    edited.contestType = LowByte(ContestTypeComboBox->ItemIndex());
  }
  return edited;
}

// Saves the selected move in three steps: ask whether the file can be written, collect the fields,
// then let the document write. With no move selected it does nothing.
void TMainForm::Save1Click() {
  const int idx = MoveListBox->ItemIndex();
  if (idx < 0) return;
  ImageDocument& document = state_.Document;
  // A file that cannot be written is reported before any field is looked at.
  if (!ShowWriteOutcome(document.CheckWritable())) return;
  std::optional<ContestClass> effect;
  const MoveClass edited = EditedMove(idx, effect);
  // The pointer refers to the local optional and is good only during this call; null means that
  // there is no contest effect to save.
  const WriteOutcome outcome = document.SaveMove(idx, edited, effect ? &*effect : nullptr);
  ShowWriteOutcome(outcome);
  // Nothing written: the fields keep the user's edits.
  if (WroteNothing(outcome)) return;
  // Also reached when only part of the data was written, so that the fields show the document's
  // state.
  UpdateMoveListBox();
}

// --- the whole table ------------------------------------------------------------------

void TMainForm::ExportMoves1Click() {
  const ImageDocument& document = state_.Document;
  // The open check stands first, so without an image the file dialog does not appear.
  if (!document.IsOpen() || !ExportMovesDialog.Execute()) return;
  const std::string& path = ExportMovesDialog.FileName;
  // The ending of the chosen name decides the format: ".json" gives JSON, and any other ending, or
  // none, gives CSV. Only the JSON form is handed the image header.
  const std::string text = EndsWithJson(path) ? ExportJson(document.Header(), document.Image())
                                              : ExportCsv(document.Image());
  if (!WriteTableFile(path, text)) ShowAttention(Text(TextId::CouldNotWriteFile));
}

void TMainForm::ImportMoves1Click() {
  // The import runs in stages: read the file, parse it, try it against the document, ask the user,
  // then write. Each stage that fails reports why and returns, so the later ones can rely on its
  // result.
  ImageDocument& document = state_.Document;
  if (!document.IsOpen() || !ImportMovesDialog.Execute()) return;
  const std::optional<std::string> file = ReadTableFile(ImportMovesDialog.FileName);
  if (!file) {
    ShowAttention(Text(TextId::CouldNotReadFile));
    return;
  }
  // Parsing, the dry run and the real import can each be refused, and all three report it through
  // this one message.
  const auto refused = [this](const ImportRefusal& refusal) {
    ShowAttention(InterfaceText(TextId::ImportRefused, state_.Language,
                                {RefusalText(refusal, state_.Language)}));
  };
  const TableReading reading = ReadTableText(*file);
  if (reading.refusal) {
    refused(*reading.refusal);
    return;
  }
  // Every row is checked, and the changes counted, before the user is asked anything.
  const ImportOutcome planned = document.ImportTable(reading.rows, ImportMode::DryRun);
  if (planned.refusal) {
    refused(*planned.refusal);
    return;
  }
  const std::string moves = std::to_string(planned.MovesChanged());
  const std::string effects = std::to_string(planned.EffectsChanged());
  // With no move and no effect to change, the user is told so and the question is skipped.
  if (planned.MovesChanged() == 0 && planned.EffectsChanged() == 0) {
    ShowAttention(Text(TextId::ImportChangesNothing));
    return;
  }
  if (App().MessageBox(InterfaceText(TextId::ImportQuestion, state_.Language, {moves, effects}),
                       Text(TextId::WarningCaption), forms::MessageButtons::YesNo,
                       1) != forms::MessageAnswer::Yes) {
    return;
  }
  // This call, without DryRun, is the one that may write. It returns an outcome of its own, so its
  // refusal is checked again and the figures reported below are taken from it, not from the dry
  // run.
  const ImportOutcome outcome = document.ImportTable(reading.rows);
  if (outcome.refusal) {
    refused(*outcome.refusal);
    return;
  }
  // The closing figures appear only after a complete write; otherwise ShowWriteOutcome has already
  // shown the failure.
  if (ShowWriteOutcome(outcome.write)) {
    ShowAttention(InterfaceText(
        TextId::ImportDone, state_.Language,
        {std::to_string(outcome.MovesChanged()), std::to_string(outcome.EffectsChanged()),
         std::to_string(outcome.bytesWritten)}));
  }
  // The list and the selected move show what the file now holds.
  if (!WroteNothing(outcome.write)) UpdateMoveListBox();
}

void TMainForm::Close1Click() {
  state_.Document.Close();
  ShowNoImage();
  // ShowNoImage leaves the caption alone, because a failed opening still needs it to name the
  // header. Closing therefore resets it here.
  SetCaption(ProgramName);
}

// Puts the window into its state without an image: everything disabled, every list selection
// removed and every text emptied.
void TMainForm::ShowNoImage() {
  SetNormalDataAndDescDataObjectsEnabledTo(false);
  SetContestDataObjectsEnabledTo(false);
  // The list goes before the description memo. With no move selected, DescMemoChange returns at
  // once and does not look up a record for the emptied text.
  MoveListBox->ClearItems();
  NameEdit->SetText("");
  TypeComboBox->SetItemIndex(-1);
  PowerEdit->SetText("");
  AccuracyEdit->SetText("");
  PriorityEdit->SetText("");
  PPEdit->SetText("");
  EffectComboBox->SetItemIndex(-1);
  // The hint is otherwise written by EffectComboBoxChange, which is not called here, so it is
  // emptied directly.
  EffectComboBox->SetHint("");
  EffectAccuracyEdit->SetText("");
  TargetComboBox->SetItemIndex(-1);
  for (forms::CheckBox* box : {ContactCheckBox, ProtectCheckBox, MagicCoatCheckBox, SnatchCheckBox,
                               BrightPowderCheckBox, KingsRockCheckBox}) {
    box->SetChecked(false);
  }
  DescPointerEdit->SetText("");
  DescMemo->ClearLines();
  // Deselected before the contest memo is cleared, so that ContestDescMemoChange finds no effect
  // and returns.
  ContestDescComboBox->SetItemIndex(-1);
  ContestTypeComboBox->SetItemIndex(-1);
  AppealEdit->SetText("");
  JamEdit->SetText("");
  ContestDescMemo->ClearLines();
  // The figure belongs to a description that is no longer shown.
  DescCharNumLeftLabel->SetCaption("");
}

void TMainForm::Exit1Click() {
  Close();
  App().Terminate();
}

// --- showing the selected move --------------------------------------------------------

void TMainForm::UpdateMoveListBox() {
  // The selection is read before the list is cleared. Move 25 stays selected after a save, while
  // -1, as after the first opening, becomes 0 and selects the first move.
  const int selected = std::max(0, MoveListBox->ItemIndex());
  MoveListBox->ClearItems();
  for (const MoveClass& move : state_.Document.Moves()) MoveListBox->AddItem(move.name);
  MoveListBox->SetItemIndex(selected);
  // Called directly so that the fields are refilled even when the same move is selected as before.
  MoveListBoxClick();
}

// Copies the selected record into the fields, replacing whatever was typed there. It is the
// counterpart of EditedMove, so a field added to one belongs in the other.
void TMainForm::MoveListBoxClick() {
  const int i = MoveListBox->ItemIndex();
  if (i < 0) return;
  const MoveClass& move = state_.Document.Moves()[static_cast<std::size_t>(i)];
  NameEdit->SetText(move.name);
  // The byte is promoted to int by to_string, so a power of 80 shows as "80" and not as a
  // character.
  PowerEdit->SetText(std::to_string(move.power));
  AccuracyEdit->SetText(std::to_string(move.accuracy));
  PriorityEdit->SetText(std::to_string(move.priority));
  EffectAccuracyEdit->SetText(std::to_string(move.effectAccuracy));
  PPEdit->SetText(std::to_string(move.pp));
  TypeComboBox->SetItemIndex(move.type);
  EffectComboBox->SetItemIndex(move.effect);
  // The hint follows the selection, so it is brought up to date here by calling the handler.
  EffectComboBoxChange();
  TargetComboBox->SetItemIndex(ShownTargetIndex(move.target));
  ContactCheckBox->SetChecked(move.flags.GetFlag(kContactFlag));
  ProtectCheckBox->SetChecked(move.flags.GetFlag(kProtectFlag));
  MagicCoatCheckBox->SetChecked(move.flags.GetFlag(kMagicCoatFlag));
  SnatchCheckBox->SetChecked(move.flags.GetFlag(kSnatchFlag));
  BrightPowderCheckBox->SetChecked(move.flags.GetFlag(kBrightPowderFlag));
  KingsRockCheckBox->SetChecked(move.flags.GetFlag(kKingsRockFlag));
  UpdateDesc();
  if (state_.Document.HasContestTables()) {
    ContestDescComboBox->SetItemIndex(move.contestEffect);
    ContestTypeComboBox->SetItemIndex(move.contestType);
  }
  // Needs no check for contest tables here, because the handler makes that check itself.
  ContestDescComboBoxChange();
}

// Refreshes only the pointer and the description, so unsaved edits in the other fields are kept.
void TMainForm::UpdateDesc() {
  const int i = MoveListBox->ItemIndex();
  if (i < 0) return;
  const MoveClass& move = state_.Document.Moves()[static_cast<std::size_t>(i)];
  DescPointerEdit->SetText(ToHex(static_cast<std::uint32_t>(move.descOffset)));
  // The same text may stand in a room of another size: the limit and the figure follow
  // the move shown, not the text.
  if (DescMemo->Text() == move.description) {
    // If a move with room 50 is followed by one with the same text and room 80, the memo's text
    // does not change, yet the limit has to grow by 30. The handler is therefore called directly.
    DescMemoChange();
  } else {
    DescMemo->SetText(move.description);
  }
}

void TMainForm::EffectComboBoxChange() {
  const int selected = EffectComboBox->ItemIndex();
  const auto& names = EffectNames[static_cast<std::size_t>(state_.Language)];
  // The test keeps -1 from being converted to a huge unsigned index when no effect is selected.
  EffectComboBox->SetHint(selected >= 0 ? names[static_cast<std::size_t>(selected)] : "");
}

// Turns both no selection and a position past the table into -1, so callers test only for c >= 0.
// With 48 effects, 47 is returned as it is and 48 gives -1.
int TMainForm::SelectedContestEffect() const {
  const int c = ContestDescComboBox->ItemIndex();
  return c >= 0 && c < kContestEffectCount ? c : -1;
}

void TMainForm::ContestDescComboBoxChange() {
  if (!state_.Document.HasContestTables()) return;
  const int c = SelectedContestEffect();
  // A move whose effect byte names none of the 48 effects has no figures to show.
  const ContestClass* effect =
      c >= 0 ? &state_.Document.ContestEffects()[static_cast<std::size_t>(c)] : nullptr;
  // The record holds a tenth of the byte in the image, so a byte of 40 shows as 4.
  AppealEdit->SetText(effect != nullptr ? std::to_string(effect->appeal) : "");
  JamEdit->SetText(effect != nullptr ? std::to_string(effect->jam) : "");
  ContestDescMemo->SetText(effect != nullptr ? effect->description : "");
}

// Translates a stored target byte into a list position. A byte without a position is reported to
// the user, and the error index is still returned to the caller.
int TMainForm::ShownTargetIndex(std::uint8_t target) {
  const int index = GetTargetInt(target);
  if (index == kTargetError) ShowAttention(Text(TextId::Error) + ": GetTargetInt");
  return index;
}

std::uint8_t TMainForm::StoredTarget(int index) {
  const std::uint8_t target = GetTargetChar(index);
  if (target == kTargetCharError) ShowAttention(Text(TextId::Error) + ": GetTargetChar");
  return target;
}

// --- field validation -----------------------------------------------------------------

void TMainForm::LimitDigits(forms::Edit& edit, int bound) {
  // Empty text is left alone so that the user can clear the field and type anew. Text with any
  // other character than digits is emptied as a whole, and a number above the bound is replaced by
  // it: with a bound of 255, "300" becomes "255". The replacement passes these same tests, so a
  // repeated change event ends there.
  const std::string text = edit.Text();
  if (text.empty()) return;
  if (!IsDigits(text)) {
    edit.SetText("");
    return;
  }
  if (SaturatedValue(text) > bound) edit.SetText(std::to_string(bound));
}

void TMainForm::PriorityEditChange() {
  const std::string text = PriorityEdit->Text();
  // A lone minus sign has to be allowed, since it is the first key typed for a value such as "-6".
  if (text.empty() || text == "-") return;
  if (!IsSignedDigits(text)) {
    PriorityEdit->SetText("");
    return;
  }
  const bool negative = text[0] == '-';
  // The sign is cut off because SaturatedValue takes digits only. "-200" gives the magnitude 200,
  // then -200, and is replaced by "-128" below.
  const std::int64_t magnitude = SaturatedValue(negative ? text.substr(1) : text);
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value < -128) {
    PriorityEdit->SetText("-128");
  } else if (value > 127) {
    PriorityEdit->SetText("127");
  }
}

void TMainForm::PPEditChange() {
  const std::string text = PPEdit->Text();
  if (text.empty()) return;
  if (!IsDigits(text)) {
    PPEdit->SetText("");
    return;
  }
  // Above 160 the user is only warned and the value stays: 200 is kept, while 300 is warned about
  // and then cut to 255.
  if (SaturatedValue(text) > 160) ShowAttention(PPWarningText);
  // Read again because the field may have changed while the message was open.
  const std::string shown = PPEdit->Text();
  if (IsDigits(shown) && SaturatedValue(shown) > 255) PPEdit->SetText("255");
}

void TMainForm::NameEditChange() {
  // The limit counts characters, but the game stores one byte per token. For "AB[xy]", six
  // characters make three tokens, so the limit is kNameLength plus 3. It is worked out anew as
  // brackets come and go.
  NameEdit->SetMaxLength(BracketOverhead(NameEdit->Text()) + kNameLength);
}

// --- descriptions ---------------------------------------------------------------------

void TMainForm::DescMemoChange() {
  const int i = MoveListBox->ItemIndex();
  if (i < 0) return;
  const std::string& text = DescMemo->Text();
  // A bracket run takes one byte of the room however long it is. With a room of 20 and ten
  // characters that include one "[xy]", the overhead is 3 and the limit 23, which leaves 13: the
  // room less the seven tokens.
  const int limit =
      BracketOverhead(text) + state_.Document.Moves()[static_cast<std::size_t>(i)].room;
  // A limit of 0 would mean no limit at all, and Save would then drop what was typed: a
  // description without room takes no further character.
  DescMemo->SetMaxLength(limit > 0 ? limit : -1);
  // Uses the limit before it is clamped, so a description longer than its room shows a negative
  // number.
  DescCharNumLeftLabel->SetCaption(std::to_string(limit - static_cast<int>(text.size())) + " ");
}

// Applies the same bracket rule as DescMemoChange, with the room of the selected contest effect in
// place of the move's.
void TMainForm::ContestDescMemoChange() {
  const int c = SelectedContestEffect();
  if (c < 0) return;
  ContestDescMemo->SetMaxLength(BracketOverhead(ContestDescMemo->Text()) +
                                state_.Document.ContestEffects()[static_cast<std::size_t>(c)].room);
}

void TMainForm::DescPointerRepointButtonClick() {
  if (DescPointerForm == nullptr) return;
  // Set before the dialog opens, because its FormShow reads the move from it. With nothing
  // selected this passes -1, which the dialog checks for itself.
  DescPointerForm->MoveIndex = MoveListBox->ItemIndex();
  DescPointerForm->ShowModal();
}

// --- name case macros -----------------------------------------------------------------

void TMainForm::ChangeNamesCase(NameCase mode) {
  // The question comes first because RenameAll works on the whole table and writes to the file,
  // not just to the name field shown. Any answer but Yes leaves everything as it is.
  if (App().MessageBox(Text(TextId::ChangeCaseQuestion), Text(TextId::WarningCaption),
                       forms::MessageButtons::YesNo, 1) != forms::MessageAnswer::Yes) {
    return;
  }
  const WriteOutcome outcome = state_.Document.RenameAll(mode);
  // The returned value is not used, because the list depends on whether anything was written and
  // not on full success.
  ShowWriteOutcome(outcome);
  // The list shows what the file holds, even when some of the names did not land.
  if (!WroteNothing(outcome)) UpdateMoveListBox();
}

// --- help -----------------------------------------------------------------------------

void TMainForm::VersionsCompatible1Click() {
  App().MessageBox(Text(TextId::VersionsCompatibleText), Text(TextId::VersionsCompatibleCaption));
}

void TMainForm::About1Click() {
  App().MessageBox(AboutText(state_.Language), Text(TextId::AboutCaption));
}

}  // namespace brastel
