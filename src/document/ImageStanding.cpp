/*
 * Turns what opening an image found into text for the user, in the interface language asked for.
 * Findings about the game's tables are split by Distrusts: those that pass as harmless become
 * separate notices, while the others are joined into one reason why the image is read-only. Both
 * paths word a finding through the same function, so a table is named alike in each. Nothing here
 * keeps state or touches the image; each call works from its arguments alone.
 */
#include "document/ImageStanding.h"

#include <algorithm>

#include "document/OffsetText.h"
#include "text/TextUtilities.h"

namespace brastel {

namespace {

std::string Hex(std::uint64_t offset) {
  return OffsetText(static_cast<std::uint32_t>(offset));
}

// A word of the code as it stands: an address in the console's memory, all eight digits.
std::string Address(std::uint64_t word) {
  std::string digits = ToHex(static_cast<std::uint32_t>(word));
  // The min keeps the unsigned subtraction from wrapping round if the text is ever longer than
  // eight digits; a four-digit text gets four zeros in front.
  return "0x" + std::string(8 - std::min<std::size_t>(8, digits.size()), '0') + digits;
}

TextId NameId(GameTable table) {
  switch (table) {
    case GameTable::Names:
      return TextId::TableNamesName;
    case GameTable::BattleData:
      return TextId::TableBattleDataName;
    case GameTable::DescPointers:
      return TextId::TableDescPointersName;
    case GameTable::ContestData:
      return TextId::TableContestDataName;
    case GameTable::ContestEffects:
      return TextId::TableContestEffectsName;
    case GameTable::ContestDescriptions:
      return TextId::TableContestDescriptionsName;
  }
  // Reached only by a value that is none of the enumerators, since each case above returns.
  return TextId::TableNamesName;
}

}  // namespace

// The trust also decides how the number is written: as a place in the file through Hex, or, for
// WordsDisagree and OutsideFile, as the word itself through Address. Only WordsDisagree uses
// finding.other.
std::string FindingText(const TableFinding& finding, InterfaceLanguage language) {
  const std::string name = TableName(finding.table, language);
  switch (finding.trust) {
    case TableTrust::Moved:
      return InterfaceText(TextId::TableMoved, language, {name, Hex(finding.offset)});
    case TableTrust::WordsDisagree:
      return InterfaceText(TextId::TableWordsDisagree, language,
                           {name, Address(finding.offset), Address(finding.other)});
    case TableTrust::OutsideFile:
      return InterfaceText(TextId::TableOutsideFile, language, {name, Address(finding.offset)});
    case TableTrust::FailsCheck:
      return InterfaceText(TextId::TableFailsCheck, language, {name, Hex(finding.offset)});
    case TableTrust::NotPointedAt:
      return InterfaceText(TextId::TableNotPointedAt, language, {name, Hex(finding.offset)});
  }
  return name;
}

// Empty for PathRefusal::None, so an empty result means there is nothing to report.
std::string PathRefusalText(PathRefusal refusal, const std::string& path,
                            InterfaceLanguage language) {
  switch (refusal) {
    case PathRefusal::None:
      break;
    case PathRefusal::NotAFile:
      return InterfaceText(TextId::NotAnImageFile, language, {path});
    case PathRefusal::TooLarge:
      return InterfaceText(TextId::ImageTooLarge, language, {path});
  }
  return {};
}

std::string TableName(GameTable table, InterfaceLanguage language) {
  return InterfaceText(NameId(table), language);
}

// Unlike TableName, this takes no language: the key is the same whatever the interface shows.
std::string TableKey(GameTable table) {
  switch (table) {
    case GameTable::Names:
      return "names";
    case GameTable::BattleData:
      return "battleData";
    case GameTable::DescPointers:
      return "descPointers";
    case GameTable::ContestData:
      return "contestData";
    case GameTable::ContestEffects:
      return "contestEffects";
    case GameTable::ContestDescriptions:
      return "contestDescriptions";
  }
  return {};
}

std::vector<std::string> TableNotices(const TableLocation& location, InterfaceLanguage language) {
  std::vector<std::string> notices;
  for (const TableFinding& finding : location.findings) {
    if (!Distrusts(finding.trust)) notices.push_back(FindingText(finding, language));
  }
  return notices;
}

// The first cause that applies wins: a file cut short hides the findings, and unchecked tables are
// mentioned only when no finding is distrusted. nullopt means that this outcome gives no reason;
// ImageDocument::IsReadOnly also counts a journal left beside the image, which is not looked at
// here.
std::optional<std::string> ReadOnlyReason(const OpenOutcome& outcome, InterfaceLanguage language) {
  if (outcome.game == nullptr) return std::nullopt;
  const TableLocation& location = outcome.location;
  if (location.cutShortAt) {
    return InterfaceText(TextId::FileCutShort, language,
                         {Hex(static_cast<std::uint64_t>(*location.cutShortAt))});
  }
  std::string reason;
  for (const TableFinding& finding : location.findings) {
    // Skips exactly the findings that TableNotices reports, so none appears in both.
    if (!Distrusts(finding.trust)) continue;
    if (!reason.empty()) reason += ' ';
    reason += FindingText(finding, language);
  }
  if (!reason.empty()) return reason + ' ' + InterfaceText(TextId::ShownReadOnly, language);
  if (!outcome.tablesChecked) {
    return InterfaceText(TextId::TablesNotChecked, language, {GameAndRevisionText(outcome.header)});
  }
  return std::nullopt;
}

}  // namespace brastel
