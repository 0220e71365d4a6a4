#pragma once
// The interface texts, one column per language, and the texts that stand beside them.
// Every text is a Windows-1252 byte string.

#include <string>
#include <vector>

namespace brastel {

inline constexpr int kEnglish = 0;
inline constexpr int kFrench = 1;
inline constexpr int kSpanish = 2;
inline constexpr int kLanguageCount = 3;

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
  RoomAtOffset,
  UsedBy,
  FindFreeSpace,
  NoFreeSpace,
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
  RefusalWithColumn,
  RefusalWithoutColumn,
  PlaceFile,
  PlaceLine,
  PlaceRow,
  PlaceRowMove,
  PlaceMoveEntry,
  PlaceEffectEntry,
  PlaceMove,
  PlaceEffect,
  RuleNotUtf8,
  RuleUnclosedQuote,
  RuleStrayQuote,
  RuleNotJson,
  RuleNotJsonObject,
  RuleNotList,
  RuleNotObject,
  RuleNoIndexColumn,
  RuleUnknownColumn,
  RuleDuplicateColumn,
  RuleUnnamedColumn,
  RuleCellCount,
  RuleEmpty,
  RuleNotNumber,
  RuleOutOfRange,
  RuleNotText,
  RuleNotListed,
  RuleBadCharacter,
  RuleNameTooLong,
  RuleDescriptionTooLong,
  RuleNoContests,
  RuleDisagree,
  RuleGivenTwice,
  RuleReadOnly,
  RuleSharesDescription,
};
inline constexpr int kTextIdCount = static_cast<int>(TextId::RuleSharesDescription) + 1;

// The entry's text in language (0 English, 1 French, 2 Spanish, empty for every entry).
const std::string& InterfaceText(TextId id, int language);
// The text with its one "{}" replaced by value: a figure, a move's name, a path.
std::string WithName(const std::string& text, const std::string& value);
// The entry's text with {1}, {2}, ... replaced by the values, in order.
std::string InterfaceText(TextId id, int language, const std::vector<std::string>& values);

extern const std::string ProgramName;
extern const std::string WebAddress;
// The composed About text of a language; lines end with a single line feed.
const std::string& AboutText(int language);

// Fixed English texts that no language changes.
extern const std::string PPWarningText;

}  // namespace brastel
