// The main window as designed: every component with its place (left, top, width, height
// inside its parent), tab order, designed caption and settings. The captions are replaced by
// the current language's texts as soon as the window is constructed.

#include "window/MainForm.h"

namespace brastel {

using forms::Bounds;

// Builds the main window in two passes: CreateComponents makes the menus and controls and fills
// the member pointers, then ConnectHandlers attaches behaviour through those same pointers, so it
// can only run second. Creation order matters within the first pass too, because a parent must
// exist before its children, and the closing loops work on components made earlier. No handler is
// attached yet while captions, checks and limits are being set here. The starting state is that of
// a window with no image open, with editing fields and the commands that need an image disabled.
void TMainForm::CreateComponents() {
  SetCaption("Brastel");
  SetClientSize(662, 365);
  // The designed size is the smallest: every caption was placed to fit it.
  borderStyle = forms::BorderStyle::Sizeable;
  // Equal to the client size set above, so the window can only grow from its design. Change both
  // together: the anchors below then only ever have spare room to share out, never a shortage.
  minClientWidth = 662;
  minClientHeight = 365;
  position = forms::FormPosition::ScreenCenter;

  OpenDialog1.defaultExtension = "*.gba";
  // The filter is a run of pairs, shown text and then pattern, all separated by bars. A new file
  // kind needs both halves, or every later entry shifts by one.
  OpenDialog1.filter = "Gameboy Advance Rom (*.gba)|*.gba|Any File (*.*)|*.*";
  ExportMovesDialog.defaultExtension = "csv";
  ImportMovesDialog.defaultExtension = "*.csv";

  forms::MenuItem& menu = Menu();
  // Adds one entry under a parent and hands back its address for a member to keep. Submenus are
  // made by passing an earlier result as the parent, so File1 must be assigned before Open1 can be
  // made under it.
  auto item = [](forms::MenuItem& parent, const char* name, const char* caption) {
    forms::MenuItem& child = parent.AddChild(name);
    child.SetCaption(caption);
    return &child;
  };
  File1 = item(menu, "File1", "&File");
  Open1 = item(*File1, "Open1", "&Open");
  Open1->shortcut = "Ctrl+O";
  OpenRecent1 = item(*File1, "OpenRecent1", "Open &Recent");
  // Names count from 1 but the array from 0: k = 0 gives "RecentFile1" in RecentFiles[0]. The
  // captions stay empty because no paths are known here; ConnectHandlers passes the same
  // zero-based k to the click handler.
  for (int k = 0; k < kRecentFileCount; ++k) {
    const std::string name = "RecentFile" + std::to_string(k + 1);
    RecentFiles[static_cast<std::size_t>(k)] = item(*OpenRecent1, name.c_str(), "");
  }
  // A caption of "-" is the usual Windows way to ask for a separator line. This one divides the
  // recent files from the command that clears them.
  N5 = item(*OpenRecent1, "N5", "-");
  ClearRecent1 = item(*OpenRecent1, "ClearRecent1", "&Clear List");
  Close1 = item(*File1, "Close1", "&Close");
  Close1->shortcut = "Ctrl+W";
  // Commands that act on an open image are disabled one by one as they are made. The loop at the
  // end of this method covers controls only, so a new menu command of this sort needs its own
  // call.
  Close1->SetEnabled(false);
  N1 = item(*File1, "N1", "-");
  Save1 = item(*File1, "Save1", "&Save");
  Save1->shortcut = "Ctrl+S";
  Save1->SetEnabled(false);
  N7 = item(*File1, "N7", "-");
  // The byte \x85 is the ellipsis in Windows-1252, so the caption is in that code page and not in
  // UTF-8. The escape is the last thing in the literal, so no following letter can be read as part
  // of it.
  ExportMoves1 = item(*File1, "ExportMoves1", "&Export Moves\x85");
  ExportMoves1->SetEnabled(false);
  ImportMoves1 = item(*File1, "ImportMoves1", "&Import Moves\x85");
  ImportMoves1->SetEnabled(false);
  N2 = item(*File1, "N2", "-");
  Exit1 = item(*File1, "Exit1", "E&xit");
  Exit1->shortcut = "Ctrl+Q";
  Edit1 = item(menu, "Edit1", "&Edit");
  Undo1 = item(*Edit1, "Undo1", "&Undo");
  Undo1->shortcut = "Ctrl+Z";
  Undo1->SetEnabled(false);
  Redo1 = item(*Edit1, "Redo1", "&Redo");
  Redo1->shortcut = "Ctrl+Y";
  Redo1->alternateShortcut = "Ctrl+Shift+Z";
  Redo1->SetEnabled(false);
  N9 = item(*Edit1, "N9", "-");
  FindMove1 = item(*Edit1, "FindMove1", "&Find Move");
  FindMove1->shortcut = "Ctrl+F";
  FindNext1 = item(*Edit1, "FindNext1", "Find &Next");
  FindNext1->shortcut = "F3";
  FindPrevious1 = item(*Edit1, "FindPrevious1", "Find &Previous");
  FindPrevious1->shortcut = "Shift+F3";
  for (forms::MenuItem* find : {FindMove1, FindNext1, FindPrevious1}) find->SetEnabled(false);
  View1 = item(menu, "View1", "&View");
  InGamePreview1 = item(*View1, "InGamePreview1", "In-Game &Preview");
  InGamePreview1->autoCheck = true;
  Tools1 = item(menu, "Tools1", "&Tools");
  NextMove1 = item(*Tools1, "NextMove1", "&Next Move");
  NextMove1->shortcut = "Ctrl+PgDown";
  NextMove1->SetEnabled(false);
  PreviousMove1 = item(*Tools1, "PreviousMove1", "&Previous Move");
  PreviousMove1->shortcut = "Ctrl+PgUp";
  PreviousMove1->SetEnabled(false);
  N6 = item(*Tools1, "N6", "-");
  Macros1 = item(*Tools1, "Macros1", "&Macros");
  // Disabling the parent entry is enough to close off Names1 and its three case commands, which
  // are therefore not disabled themselves.
  Macros1->SetEnabled(false);
  Names1 = item(*Macros1, "Names1", "&Names");
  Uppercase1 = item(*Names1, "Uppercase1", "&Uppercase");
  TitleCase1 = item(*Names1, "TitleCase1", "&Title Case");
  Lowercase1 = item(*Names1, "Lowercase1", "&Lowercase");
  N3 = item(*Tools1, "N3", "-");
  Options1 = item(*Tools1, "Options1", "&Options");
  Language1 = item(*Options1, "Language1", "&Language");
  English1 = item(*Language1, "English1", "&English");
  // The literal is split because a hex escape takes in every hex digit that follows: written in
  // one piece, the "a" of "ais" would join \xE7 and make a value too large for a char. The Spanish
  // caption below needs no split, as "o" is not a hex digit.
  Francais1 = item(*Language1, "Francais1",
                   "&Fran\xE7"
                   "ais");
  Espanol1 = item(*Language1, "Espanol1", "E&spa\xF1ol");
  for (forms::MenuItem* language : {English1, Francais1, Espanol1}) language->radioItem = true;
  // English is marked first because the designed captions are in English, so the mark and the
  // visible texts agree until a language is applied.
  English1->SetChecked(true);
  Espanol1->SetEnabled(false);
  AskBeforeDropping1 = item(*Options1, "AskBeforeDropping1", "&Ask Before Dropping Edits");
  AskBeforeDropping1->autoCheck = true;
  KeepBackup1 = item(*Options1, "KeepBackup1", "Keep a &Backup Before Saving");
  KeepBackup1->autoCheck = true;
  BackupsToKeep1 = item(*Options1, "BackupsToKeep1", "Backups to &Keep");
  // Each count serves three ways: in the component name, in the caption and as the value given to
  // the handler. For 10 these are "KeepBackups10", "1&0" and 10.
  for (const int count : {1, 2, 3, 5, 10}) {
    const std::string number = std::to_string(count);
    // "&1" ... "1&0": the access key is the number's last digit.
    std::string caption = number;
    // Marking the last digit keeps the access keys apart: 1, 2, 3, 5 and 0. Marking the first
    // would give both 1 and 10 the key 1. A new count should end in a digit not yet used.
    caption.insert(caption.size() - 1, "&");
    forms::MenuItem* choice =
        item(*BackupsToKeep1, ("KeepBackups" + number).c_str(), caption.c_str());
    choice->radioItem = true;
    // The count is stored beside its item so that ConnectHandlers need not read it back from the
    // caption. Entries are appended, so running this method twice would list every choice twice.
    KeepBackupsItems.emplace_back(choice, count);
  }
  Help1 = item(menu, "Help1", "&Help");
  Contents1 = item(*Help1, "Contents1", "&Contents");
  Contents1->shortcut = "F1";
  N8 = item(*Help1, "N8", "-");
  VersionsCompatible1 = item(*Help1, "VersionsCompatible1", "&Versions Compatible");
  N4 = item(*Help1, "N4", "-");
  About1 = item(*Help1, "About1", "&About");

  // Right-aligned against the field, so that either language's caption fits before it.
  FindMoveLabel = &Add<forms::Label>("FindMoveLabel", nullptr, Bounds{8, 12, 50, 13});
  FindMoveLabel->SetCaption("Find:");
  FindMoveLabel->alignment = forms::Alignment::Right;
  FindMoveEdit = &Add<forms::Edit>("FindMoveEdit", nullptr, Bounds{60, 8, 78, 21}, 0);
  MoveListBox = &Add<forms::ListBox>("MoveListBox", nullptr, Bounds{8, 35, 130, 322}, 1);
  MoveListBox->itemHeight = 13;
  // Inside the empty list, which it stands for while nothing is open.
  NoImageLabel = &Add<forms::Label>("NoImageLabel", MoveListBox, Bounds{6, 6, 114, 120});
  // With automatic sizing off, the label keeps its 114 by 120 box and the text wraps inside it
  // instead of running out over the list's edge.
  NoImageLabel->autoSize = false;
  NoImageLabel->wordWrap = true;
  // The last argument is the tab position, which need not follow creation order: the contest group
  // is made before the description group but comes after it, 4 against 3. Six pixels separate the
  // groups, as in 144 + 248 = 392 and then 398.
  NormalDataGroupBox =
      &Add<forms::GroupBox>("NormalDataGroupBox", nullptr, Bounds{144, 8, 248, 337}, 2);
  ContestDataGroupBox =
      &Add<forms::GroupBox>("ContestDataGroupBox", nullptr, Bounds{398, 162, 248, 195}, 4);
  DescDataGroupBox =
      &Add<forms::GroupBox>("DescDataGroupBox", nullptr, Bounds{398, 8, 248, 148}, 3);
  NormalDataGroupBox->SetCaption("Normal Data");
  ContestDataGroupBox->SetCaption("Contest Data");
  DescDataGroupBox->SetCaption("Description Data");

  // These helpers only shorten the calls below. Each forwards to Add, with places measured inside
  // the given parent, and returns the pointer for a member to keep.
  auto label = [this](const char* name, forms::Control* parent, Bounds place, const char* caption) {
    forms::Label* created = &Add<forms::Label>(name, parent, place);
    created->SetCaption(caption);
    return created;
  };
  auto edit = [this](const char* name, forms::Control* parent, Bounds place, int tab,
                     int maxLength) {
    forms::Edit* created = &Add<forms::Edit>(name, parent, place, tab);
    created->SetMaxLength(maxLength);
    return created;
  };
  auto combo = [this](const char* name, forms::Control* parent, Bounds place, int tab) {
    return &Add<forms::ComboBox>(name, parent, place, tab);
  };
  // The parent is fixed to NormalDataGroupBox and read through the captured window when the helper
  // is called, so check boxes for another group cannot be made with it.
  auto check = [this](const char* name, Bounds place, int tab, const char* caption) {
    forms::CheckBox* created = &Add<forms::CheckBox>(name, NormalDataGroupBox, place, tab);
    created->SetCaption(caption);
    return created;
  };

  // Tab positions start again at 0 inside each group, so a field inserted here means renumbering
  // this group only.
  forms::Control* normal = NormalDataGroupBox;
  NameLabel = label("NameLabel", normal, {8, 16, 30, 13}, " Name");
  // Right-aligned over the end of the name field, clear of the caption in either language.
  MoveNumberLabel = label("MoveNumberLabel", normal, {60, 16, 93, 13}, "");
  MoveNumberLabel->alignment = forms::Alignment::Right;
  // A fixed width is what keeps the right edge in place: 60 + 93 = 153, the same as the name
  // field's 8 + 145. Sized to its text, the label would have no spare width to align in.
  MoveNumberLabel->autoSize = false;
  NameEdit = edit("NameEdit", normal, {8, 35, 145, 21}, 0, 12);
  TypeLabel = label("TypeLabel", normal, {159, 16, 27, 13}, " Type");
  TypeComboBox = combo("TypeComboBox", normal, {159, 35, 80, 21}, 1);
  TypeComboBox->SetDropDownCount(27);
  PowerLabel = label("PowerLabel", normal, {8, 62, 33, 13}, " Power");
  PowerEdit = edit("PowerEdit", normal, {8, 81, 45, 21}, 2, 3);
  AccuracyLabel = label("AccuracyLabel", normal, {59, 62, 47, 13}, " Accuracy");
  AccuracyEdit = edit("AccuracyEdit", normal, {59, 81, 60, 21}, 3, 3);
  PriorityLabel = label("PriorityLabel", normal, {125, 62, 37, 13}, " Priority");
  // One character more than the other number fields, leaving room for a minus sign before three
  // digits.
  PriorityEdit = edit("PriorityEdit", normal, {125, 81, 45, 21}, 4, 4);
  PPLabel = label("PPLabel", normal, {176, 62, 15, 13}, " PP");
  PPEdit = edit("PPEdit", normal, {176, 81, 45, 21}, 5, 3);
  EffectLabel = label("EffectLabel", normal, {8, 108, 32, 13}, " Effect");
  EffectComboBox = combo("EffectComboBox", normal, {8, 127, 231, 21}, 6);
  EffectComboBox->SetDropDownCount(14);
  EffectComboBox->SetShowHint(true);
  EffectAccuracyLabel = label("EffectAccuracyLabel", normal, {8, 154, 79, 13}, " Effect Accuracy");
  EffectAccuracyEdit = edit("EffectAccuracyEdit", normal, {8, 173, 90, 21}, 7, 3);
  TargetLabel = label("TargetLabel", normal, {104, 154, 35, 13}, " Target");
  TargetComboBox = combo("TargetComboBox", normal, {104, 173, 135, 21}, 8);
  // The six boxes are 23 pixels apart, with tops from 200 to 315. The last ends at 332 in a group
  // 337 high, so a seventh at 338 would need a taller group.
  ContactCheckBox = check("ContactCheckBox", {8, 200, 231, 17}, 9, "Makes Contact");
  ProtectCheckBox = check("ProtectCheckBox", {8, 223, 231, 17}, 10, "Is Affected by Protect");
  MagicCoatCheckBox =
      check("MagicCoatCheckBox", {8, 246, 231, 17}, 11, "Is Affected by Magic Coat");
  SnatchCheckBox = check("SnatchCheckBox", {8, 269, 231, 17}, 12, "Is Affected by Snatch");
  BrightPowderCheckBox =
      check("BrightPowderCheckBox", {8, 292, 231, 17}, 13, "Is Affected by Mirror Move");
  KingsRockCheckBox =
      check("KingsRockCheckBox", {8, 315, 231, 17}, 14, "Is Affected by King's Rock");

  forms::Control* desc = DescDataGroupBox;
  DescPointerLabel = label("DescPointerLabel", desc, {8, 16, 93, 13}, " Description Pointer");
  DescPointerEdit = edit("DescPointerEdit", desc, {8, 35, 100, 21}, 0, 6);
  DescPointerEdit->SetCharCase(forms::CharCase::Upper);
  // The pointer is shown but not typed; the button beside it is the way to change it.
  DescPointerEdit->SetReadOnly(true);
  DescPointerRepointButton =
      &Add<forms::Button>("DescPointerRepointButton", desc, Bounds{114, 35, 75, 21}, 1);
  DescPointerRepointButton->SetCaption("Repoint");
  DescLabel = label("DescLabel", desc, {8, 62, 56, 13}, " Description");
  DescCharLeftCaptionLabel =
      label("DescCharLeftCaptionLabel", desc, {126, 62, 79, 13}, "Characters Left:");
  DescCharLeftCaptionLabel->alignment = forms::Alignment::Right;
  DescCharNumLeftLabel = label("DescCharNumLeftLabel", desc, {211, 62, 27, 13}, "");
  DescCharNumLeftLabel->alignment = forms::Alignment::Right;
  // The number keeps its own fixed box, so its right edge stays at 211 + 27 = 238, next to the
  // memo's edge at 239, however many digits it has.
  DescCharNumLeftLabel->autoSize = false;
  DescMemo = &Add<forms::Memo>("DescMemo", desc, Bounds{8, 81, 231, 60}, 2);
  DescMemo->verticalScrollBar = true;
  // Keeps a plain Enter from being typed as a line break in the description.
  DescMemo->wantReturns = false;

  forms::Control* contest = ContestDataGroupBox;
  ContestDescLabel = label("ContestDescLabel", contest, {8, 16, 97, 13}, " Contest Description");
  ContestDescComboBox = combo("ContestDescComboBox", contest, {8, 35, 231, 21}, 0);
  ContestTypeLabel = label("ContestTypeLabel", contest, {8, 62, 68, 13}, " Contest Type");
  ContestTypeComboBox = combo("ContestTypeComboBox", contest, {8, 81, 85, 21}, 1);
  AppealLabel = label("AppealLabel", contest, {99, 62, 36, 13}, " Appeal");
  // A maximum length of 0 follows the Windows edit control convention of setting no limit of its
  // own. The digit filter further down still applies to this field and to JamEdit.
  AppealEdit = edit("AppealEdit", contest, {99, 81, 45, 21}, 2, 0);
  AppealEdit->SetShowHint(true);
  JamLabel = label("JamLabel", contest, {150, 62, 22, 13}, " Jam");
  JamEdit = edit("JamEdit", contest, {150, 81, 45, 21}, 3, 0);
  JamEdit->SetShowHint(true);
  ContestDescMemoLabel =
      label("ContestDescMemoLabel", contest, {8, 108, 97, 13}, " Contest Description");
  ContestDescCharLeftCaptionLabel =
      label("ContestDescCharLeftCaptionLabel", contest, {131, 108, 79, 13}, "Characters Left:");
  ContestDescCharLeftCaptionLabel->alignment = forms::Alignment::Right;
  ContestDescCharNumLeftLabel =
      label("ContestDescCharNumLeftLabel", contest, {216, 108, 24, 13}, "");
  ContestDescCharNumLeftLabel->autoSize = false;
  ContestDescMemo = &Add<forms::Memo>("ContestDescMemo", contest, Bounds{8, 127, 231, 60}, 4);
  // This memo only displays text; the choice is made in ContestDescComboBox. ConnectHandlers
  // accordingly gives a change handler to the combo box and none to this memo.
  ContestDescMemo->SetReadOnly(true);
  ContestDescMemo->verticalScrollBar = true;
  ContestDescMemo->wantReturns = false;

  // Growing the window gives its room to the move list and to the description; the contest
  // group keeps to the bottom and right edges and the battle fields keep their place.
  MoveListBox->anchors = {.left = true, .top = true, .right = false, .bottom = true};
  // Anchoring two opposite edges stretches a control, anchoring one moves it. With the window 100
  // wider and 50 taller, the description group grows from 248 by 148 to 348 by 198 and ends at
  // 206, while the contest group moves from 162 down to 212, so the gap of 6 between them stays.
  const forms::Anchors stretched{.left = true, .top = true, .right = true, .bottom = true};
  const forms::Anchors widened{.left = true, .top = true, .right = true, .bottom = false};
  const forms::Anchors topRight{.left = false, .top = true, .right = true, .bottom = false};
  DescDataGroupBox->anchors = stretched;
  DescMemo->anchors = stretched;
  // The counters hold to the right edge of their group, so they stay above the end of the memo as
  // it widens.
  DescCharLeftCaptionLabel->anchors = topRight;
  DescCharNumLeftLabel->anchors = topRight;
  ContestDataGroupBox->anchors = {.left = true, .top = false, .right = true, .bottom = true};
  // The contest group gains width but never height, so its contents need only widen. Stretching
  // the memo downwards as well would have no effect.
  ContestDescComboBox->anchors = widened;
  ContestDescMemo->anchors = widened;
  ContestDescCharLeftCaptionLabel->anchors = topRight;
  ContestDescCharNumLeftLabel->anchors = topRight;

  // Number fields take digits only, as a number-only field refuses other keys; priority may
  // also be negative.
  for (forms::Edit* number :
       {PowerEdit, AccuracyEdit, PPEdit, EffectAccuracyEdit, AppealEdit, JamEdit}) {
    // The filter limits which characters can be entered, not the value: a field may still be
    // empty, and three digits reach 999. Range checks belong to the code that reads the field.
    number->SetAcceptedCharacters("0123456789");
  }
  // The set does not say where the minus may stand, so code reading this field must not take its
  // text for a well-formed number.
  PriorityEdit->SetAcceptedCharacters("-0123456789");

  // Each caption names the field under it, for assistive technology and the access keys.
  const std::pair<forms::Label*, forms::Control*> namings[] = {
      {FindMoveLabel, FindMoveEdit},
      {NameLabel, NameEdit},
      {TypeLabel, TypeComboBox},
      {PowerLabel, PowerEdit},
      {AccuracyLabel, AccuracyEdit},
      {PriorityLabel, PriorityEdit},
      {PPLabel, PPEdit},
      {EffectLabel, EffectComboBox},
      {EffectAccuracyLabel, EffectAccuracyEdit},
      {TargetLabel, TargetComboBox},
      {DescPointerLabel, DescPointerEdit},
      {DescLabel, DescMemo},
      {DescCharLeftCaptionLabel, DescCharNumLeftLabel},
      {ContestDescLabel, ContestDescComboBox},
      {ContestTypeLabel, ContestTypeComboBox},
      {AppealLabel, AppealEdit},
      {JamLabel, JamEdit},
      {ContestDescMemoLabel, ContestDescMemo},
      {ContestDescCharLeftCaptionLabel, ContestDescCharNumLeftLabel},
  };
  // Runs after every control in the table exists, since the table copies the pointers as they are
  // at that moment. Two of the targets are labels: the character counters cannot take input, but
  // their captions still name them. Check boxes are absent because they carry their own captions.
  for (const auto& [caption, field] : namings) caption->SetFocusControl(field);

  StatusBar1 = &Add<forms::StatusBar>("StatusBar1");
  // The empty bounds give these labels no place here, so it has to come from the code that lays
  // out the bar. The path and image labels have automatic sizing off and will not take a width
  // from their text either.
  StatusGameLabel = &Add<forms::Label>("StatusGameLabel", StatusBar1, Bounds{});
  StatusPathLabel = &Add<forms::Label>("StatusPathLabel", StatusBar1, Bounds{});
  StatusPathLabel->autoSize = false;
  StatusStateLabel = &Add<forms::Label>("StatusStateLabel", StatusBar1, Bounds{});
  StatusImageLabel = &Add<forms::Label>("StatusImageLabel", StatusBar1, Bounds{});
  StatusImageLabel->autoSize = false;
  StatusImageLabel->SetShowHint(true);

  // Every field starts disabled until an image is open.
  for (const auto& control : Controls()) {
    switch (control->Kind()) {
      case forms::ControlKind::Edit:
      case forms::ControlKind::Memo:
      case forms::ControlKind::ComboBox:
      case forms::ControlKind::CheckBox:
        control->SetEnabled(false);
        break;
      default:
        break;
    }
  }
  // Buttons are not among the kinds handled by the loop, so this one is disabled by hand.
  DescPointerRepointButton->SetEnabled(false);
}

// Needs CreateComponents to have run, as every line goes through a pointer set there. The lambdas
// hold the window's address, so the window must stay where it is for as long as any of these
// events can fire. TypeComboBox, TargetComboBox, ContestTypeComboBox and the check boxes receive
// no handler here.
void TMainForm::ConnectHandlers() {
  Open1->OnClick = [this] { Open1Click(); };
  for (int k = 0; k < kRecentFileCount; ++k) {
    // The index is captured by value, which gives each item its own number. A reference would
    // point at a loop variable that is gone by the time of the click.
    RecentFiles[static_cast<std::size_t>(k)]->OnClick = [this, k] { RecentFileClick(k); };
  }
  ClearRecent1->OnClick = [this] { ClearRecent1Click(); };
  AskBeforeDropping1->OnClick = [this] { AskBeforeDropping1Click(); };
  KeepBackup1->OnClick = [this] { KeepBackup1Click(); };
  for (const auto& [choice, count] : KeepBackupsItems) {
    // The init-capture makes a separate copy of the count, since a structured binding could not be
    // captured by plain name before C++20.
    choice->OnClick = [this, count = count] { KeepBackupsClick(count); };
  }
  Undo1->OnClick = [this] { Undo1Click(); };
  Redo1->OnClick = [this] { Redo1Click(); };
  FindMove1->OnClick = [this] { FindMove1Click(); };
  FindNext1->OnClick = [this] { FindNext1Click(); };
  FindPrevious1->OnClick = [this] { FindPrevious1Click(); };
  FindMoveEdit->OnChange = [this] { FindMoveEditChange(); };
  // The key arrives by reference and is passed on that way, so the handler can change what the
  // caller sees after it returns. DescMemo is connected in the same manner.
  FindMoveEdit->OnKeyDown = [this](int& key) { FindMoveEditKeyDown(key); };
  Close1->OnClick = [this] { Close1Click(); };
  InGamePreview1->OnClick = [this] { InGamePreview1Click(); };
  Save1->OnClick = [this] { Save1Click(); };
  NextMove1->OnClick = [this] { NextMove1Click(); };
  PreviousMove1->OnClick = [this] { PreviousMove1Click(); };
  ExportMoves1->OnClick = [this] { ExportMoves1Click(); };
  ImportMoves1->OnClick = [this] { ImportMoves1Click(); };
  Exit1->OnClick = [this] { Exit1Click(); };
  Uppercase1->OnClick = [this] { Uppercase1Click(); };
  TitleCase1->OnClick = [this] { TitleCase1Click(); };
  Lowercase1->OnClick = [this] { Lowercase1Click(); };
  English1->OnClick = [this] { English1Click(); };
  Francais1->OnClick = [this] { Francais1Click(); };
  Espanol1->OnClick = [this] { Espanol1Click(); };
  VersionsCompatible1->OnClick = [this] { VersionsCompatible1Click(); };
  About1->OnClick = [this] { About1Click(); };
  Contents1->OnClick = [this] { Contents1Click(); };
  MoveListBox->OnClick = [this] { MoveListBoxClick(); };
  NameEdit->OnChange = [this] { NameEditChange(); };
  PowerEdit->OnChange = [this] { PowerEditChange(); };
  AccuracyEdit->OnChange = [this] { AccuracyEditChange(); };
  PriorityEdit->OnChange = [this] { PriorityEditChange(); };
  PPEdit->OnChange = [this] { PPEditChange(); };
  EffectAccuracyEdit->OnChange = [this] { EffectAccuracyEditChange(); };
  DescPointerRepointButton->OnClick = [this] { DescPointerRepointButtonClick(); };
  DescMemo->OnChange = [this] { DescMemoChange(); };
  DescMemo->OnRefuse = [this] { DescMemoRefuse(); };
  DescMemo->OnKeyDown = [this](int& key) { DescMemoKeyDown(key); };
  ContestDescComboBox->OnChange = [this] { ContestDescComboBoxChange(); };
  AppealEdit->OnChange = [this] { AppealEditChange(); };
  JamEdit->OnChange = [this] { JamEditChange(); };
  EffectComboBox->OnChange = [this] { EffectComboBoxChange(); };
  // Unlike the click handlers this one returns a value: the answer from FormCloseQuery goes back
  // to whoever asked whether the window may close.
  OnCloseQuery = [this] { return FormCloseQuery(); };
  // Judges a dragged file by its path alone and captures nothing, so it depends on no window
  // state. Opening the file is left to FormDropFile.
  AcceptsDroppedFile = [](const std::string& path) { return IsImageFileName(path); };
  OnDropFile = [this](const std::string& path) { FormDropFile(path); };
  // This slot belongs to the application and not to the window, and assigning it replaces any idle
  // handler set before. ApplicationIdle can run very often, so work added there should be brief.
  App().OnIdle = [this] { ApplicationIdle(); };
}

}  // namespace brastel
