#pragma once
// The interface texts, one column per language, and the texts that stand beside them.
// Every text is a Windows-1252 byte string.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace brastel {

// The languages of the interface, in the order of the text table's columns. Spanish is
// reserved: its column is empty and it cannot be chosen.
enum class InterfaceLanguage { English, French, Spanish };
inline constexpr std::size_t kLanguageCount = 3;
inline constexpr std::array<InterfaceLanguage, kLanguageCount> kLanguages = {
    InterfaceLanguage::English, InterfaceLanguage::French, InterfaceLanguage::Spanish};

// One T per language: a row of a table with a column per language.
template <typename T>
struct LanguageColumns {
  std::array<T, kLanguageCount> columns{};
  T& operator[](InterfaceLanguage language) { return columns[static_cast<std::size_t>(language)]; }
  const T& operator[](InterfaceLanguage language) const {
    return columns[static_cast<std::size_t>(language)];
  }
};

// One entry per use, in the order of the table.
enum class TextId {
  File,
  Open,
  Close,
  Save,
  Exit,
  Tools,
  NextMove,
  PreviousMove,
  Macros,
  Names,
  Uppercase,
  TitleCase,
  Lowercase,
  Options,
  Language,
  Help,
  VersionsCompatible,
  About,
  AttentionCaption,
  WarningCaption,
  Error,
  UnsupportedImage,
  TablesNotChecked,
  // What opening found of the image and where the game's code points at its tables.
  NotAnImageFile,
  ImageTooLarge,
  FileCutShort,
  TableNamesName,
  TableBattleDataName,
  TableDescPointersName,
  TableContestDataName,
  TableContestEffectsName,
  TableContestDescriptionsName,
  TableMoved,
  TableWordsDisagree,
  TableOutsideFile,
  TableFailsCheck,
  ShownReadOnly,
  TableNotPointedAt,
  ReadOnlyStatus,
  CouldNotSave,
  FileChangedOnDisk,
  OffsetMustBeHex,
  ChangeCaseQuestion,
  VersionsCompatibleCaption,
  VersionsCompatibleText,
  AboutCaption,
  AboutText,
  NormalData,
  DescriptionData,
  ContestData,
  NameLabel,
  TypeLabel,
  PowerLabel,
  AccuracyLabel,
  PriorityLabel,
  PPLabel,
  EffectLabel,
  EffectAccuracyLabel,
  TargetLabel,
  Contact,
  Protect,
  MagicCoat,
  Snatch,
  MirrorMove,
  KingsRock,
  DescriptionPointer,
  Repoint,
  DescriptionLabel,
  CharactersLeft,
  ContestDesc,
  ContestTypeLabel,
  AppealLabel,
  JamLabel,
  MoveList,
  FindMove,
  FindNext,
  FindPrevious,
  FindMoveLabel,
  NoMoveMatches,
  OpenImageHint,
  RoomAtOffset,
  UsedBy,
  FindFreeSpace,
  NoFreeSpace,
  NoFreeSpaceMap,
  SharedByMoves,
  OpenRecent,
  ClearList,
  AskBeforeDropping,
  RecentFileMissing,
  SaveChangesQuestion,
  Modified,
  EditsDropped,
  ExportMoves,
  ImportMoves,
  MoveTableFilter,
  ImportQuestion,
  ImportDone,
  ImportChangesNothing,
  ImportRefused,
  CouldNotReadFile,
  CouldNotWriteFile,
  ExportIsTheImage,
  RefusalWithColumn,
  RefusalWithoutColumn,
  PlaceFile,
  PlaceLine,
  PlaceRow,
  PlaceRowMove,
  PlaceMoveEntry,
  PlaceEffectEntry,
  PlaceEffect,
  RuleNotUtf8,
  RuleUnclosedQuote,
  RuleStrayQuote,
  RuleNotJson,
  RuleNotJsonObject,
  RuleNotList,
  RuleNotObject,
  RuleNoMoveColumn,
  RuleUnknownColumn,
  RuleDuplicateColumn,
  RuleUnnamedColumn,
  RuleCellCount,
  RuleEmpty,
  RuleNotNumber,
  RuleOutOfRange,
  RuleNotText,
  RuleNotListed,
  RuleNotListedMeant,
  NamesAndMore,
  RuleBadCharacter,
  RuleNameTooLong,
  RuleDescriptionTooLong,
  RuleNoContests,
  RuleDisagree,
  RuleGivenTwice,
  RuleReadOnly,
  RuleSharesDescription,
  RuleDescriptionInHeader,
  RuleDescriptionInTables,
  RuleDescriptionOverData,
  CouldNotSaveNothingChanged,
  CouldNotSaveCompletely,
  LandedWritten,
  LandedNotWritten,
  LandedPartly,
  PartName,
  PartBattleData,
  PartDescription,
  PartPointer,
  PartContestData,
  PartContestEffect,
  FileEndsInTables,
  PlaceHeader,
  PlaceGameTables,
  PlacePastEnd,
  PlaceOtherBytes,
  OverwriteQuestion,
  Edit,
  Undo,
  Redo,
  UndoWhat,
  RedoWhat,
  WhatSave,
  WhatRepoint,
  WhatRename,
  WhatImport,
  WhatImportEffects,
  KeepBackup,
  BackupFailedQuestion,
  RuleTooLarge,
  RuleDuplicateKey,
  RuleNumberTooLarge,
  RuleTooManyMoves,
  RuleTooManyEffects,
  RuleNoKnownColumn,
  MoveTableSaveFilter,
  MoveNumbered,
  MoveNamed,
  EffectNumbered,
  ChangesOf,
  DiffSummary,
  CountMoveOne,
  CountMoveMany,
  CountEffectOne,
  CountEffectMany,
  UsedByNone,
  UsedByOne,
  UsedByMany,
  ListAndMore,
  FieldDescriptionOffset,
  FieldContestEffect,
  FieldFlags,
  ValueYes,
  ValueNo,
  GroupBattle,
  GroupFlags,
  GroupTexts,
  GroupContest,
  GroupContestEffects,
  ColumnMove,
  NotInList,
  EnterNumber,
  HoldsAtMost,
  HoldsAtLeast,
  NoRoomLeft,
  Contents,
  HelpCaption,
  MoveNumber,
};
inline constexpr int kTextIdCount = static_cast<int>(TextId::MoveNumber) + 1;

// The entry's text in language (empty for every entry in Spanish).
const std::string& InterfaceText(TextId id, InterfaceLanguage language);
// The entry's text with {1}, {2}, ... replaced by the values, in order: a figure, a move's
// name, a path. A value is put in as it stands, even where it holds braces itself.
std::string InterfaceText(TextId id, InterfaceLanguage language,
                          const std::vector<std::string>& values);
// pattern with {1}, {2}, ... replaced so: the filling of every text with values.
std::string FillIn(std::string_view pattern, const std::vector<std::string>& values);

extern const std::string ProgramName;
extern const std::string WebAddress;
// The composed About text of a language; lines end with a single line feed.
const std::string& AboutText(InterfaceLanguage language);

// Fixed English texts that no language changes.
extern const std::string PPWarningText;

}  // namespace brastel
