/*
 * Turns the report of a write into sentences for the user. Most outcomes map to one fixed
 * sentence, and a refusal is explained by the rule it broke. An incomplete write is described part
 * by part: the landings are grouped by how they ended, the short message names the first few and
 * counts the rest, and the details list them all. Both texts build the same groups and share the
 * limit kPartsNamed, so the details exist exactly when the message had to leave parts out.
 */
#include "document/WriteReportText.h"

#include <vector>

#include "document/MoveNaming.h"

namespace brastel {

namespace {

TextId PartText(WritePart part) {
  switch (part) {
    case WritePart::Name:
      return TextId::PartName;
    case WritePart::BattleData:
      return TextId::PartBattleData;
    case WritePart::Description:
      return TextId::PartDescription;
    case WritePart::Pointer:
      return TextId::PartPointer;
    case WritePart::ContestData:
      return TextId::PartContestData;
    case WritePart::ContestEffect:
      return TextId::PartContestEffect;
  }
  // Reached only for a value outside the enumerators.
  return TextId::PartName;
}

// The parts of each landing, in the order the message says them: "the name of TACKLE".
struct PartGroup {
  TextId heading;
  std::vector<std::string> parts;
};

std::vector<PartGroup> PartGroups(const WriteReport& report, const MoveTable& moves,
                                  InterfaceLanguage language) {
  // One pass over the landings for each state: this order decides the order of the groups, while
  // the parts inside a group keep the order of the report.
  const std::pair<Landing, TextId> order[] = {{Landing::Written, TextId::LandedWritten},
                                              {Landing::Partly, TextId::LandedPartly},
                                              {Landing::NotWritten, TextId::LandedNotWritten}};
  std::vector<PartGroup> groups;
  for (const auto& [landing, heading] : order) {
    PartGroup group{heading, {}};
    for (const PartLanding& part : report.landing) {
      if (part.landing != landing) continue;
      // Contest effects are told by number, and so is an index outside the move list, which must
      // not be used to look up a name.
      const std::string subject =
          part.part == WritePart::ContestEffect || part.index < 0 || part.index >= kMoveCount
              ? std::to_string(part.index)
              : MoveNameText(part.index, &moves, language);
      group.parts.push_back(InterfaceText(PartText(part.part), language, {subject}));
    }
    // A state with no parts gives no group, so no heading appears with nothing after it.
    if (!group.parts.empty()) groups.push_back(std::move(group));
  }
  return groups;
}

std::size_t PartCount(const std::vector<PartGroup>& groups) {
  std::size_t count = 0;
  for (const PartGroup& group : groups) count += group.parts.size();
  return count;
}

// 1,410 in English, 1 410 in French (the space one that does not break).
std::string CountText(std::size_t count, InterfaceLanguage language) {
  std::string digits = std::to_string(count);
  const std::string separator = language == InterfaceLanguage::French ? "\xA0" : ",";
  // Works from the right, so an insertion never shifts the positions still to come: 1234567
  // becomes 1234,567 and then 1,234,567. Three digits or fewer stay as they are. The French
  // separator is the single byte 0xA0.
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, separator);
  return digits;
}

// "Written: the name of A, the name of B. Not written: ..." with at most kPartsNamed parts.
std::string NamedParts(const std::vector<PartGroup>& groups, InterfaceLanguage language,
                       MorePartsIn more) {
  std::string text;
  std::size_t named = 0;
  for (const PartGroup& group : groups) {
    // Checked before a group starts as well as inside it: once the limit is reached, the next
    // group would otherwise add its heading with an empty list.
    if (named == kPartsNamed) break;
    std::string list;
    for (const std::string& part : group.parts) {
      if (named == kPartsNamed) break;
      if (!list.empty()) list += ", ";
      list += part;
      ++named;
    }
    // Each sentence brings its own leading space, because the result is appended directly to the
    // opening sentence of the message.
    text += ' ';
    text += InterfaceText(group.heading, language, {list});
  }
  // With 4 parts written and 5 not written, the message names all 4 and then 2 of the 5, and left
  // is 3.
  const std::size_t left = PartCount(groups) - named;
  if (left > 0) {
    const bool details = more == MorePartsIn::ShowDetails;
    // One part left is said in the singular, in French as in English.
    const TextId tail = left == 1 ? (details ? TextId::MorePartInDetails : TextId::MorePartBelow)
                                  : (details ? TextId::MorePartsInDetails : TextId::MorePartsBelow);
    text += ' ';
    text += InterfaceText(tail, language, {CountText(left, language)});
  }
  return text;
}

}  // namespace

std::optional<std::string> WriteReportText(const WriteReport& report, const MoveTable& moves,
                                           InterfaceLanguage language, MorePartsIn more) {
  switch (report.outcome) {
    case WriteOutcome::Written:
    case WriteOutcome::BackupFailed:
      return std::nullopt;
    case WriteOutcome::FileChanged:
      return InterfaceText(TextId::FileChangedOnDisk, language);
    case WriteOutcome::Unreadable:
      return InterfaceText(TextId::CouldNotReadToSave, language);
    case WriteOutcome::NotWritable:
    case WriteOutcome::ReadOnly:
      return InterfaceText(TextId::CouldNotSave, language);
    case WriteOutcome::RolledBack:
      return InterfaceText(TextId::CouldNotSaveNothingChanged, language);
    case WriteOutcome::JournalFailed:
      return InterfaceText(TextId::JournalFailed, language);
    case WriteOutcome::Refused:
      // A refusal that carries no rule is worded as a range past the end of the file.
      switch (report.rule.value_or(WriteRule::PastEndOfFile)) {
        case WriteRule::PastEndOfFile:
          return InterfaceText(TextId::FileEndsInTables, language);
        case WriteRule::Header:
          return PlaceRefusalText(DescriptionPlace::Header, language);
        case WriteRule::GameTables:
          return PlaceRefusalText(DescriptionPlace::GameTables, language);
        case WriteRule::OtherBytes:
        case WriteRule::OtherDescription:
          return InterfaceText(TextId::PlaceOtherBytes, language);
        case WriteRule::TargetPastEnd:
          return PlaceRefusalText(DescriptionPlace::PastEnd, language);
      }
      // Reached only when the rule is none of the enumerators.
      return InterfaceText(TextId::CouldNotSave, language);
    case WriteOutcome::Incomplete: {
      return InterfaceText(TextId::CouldNotSaveCompletely, language) +
             NamedParts(PartGroups(report, moves, language), language, more);
    }
  }
  return InterfaceText(TextId::CouldNotSave, language);
}

std::string WriteReportDetails(const WriteReport& report, const MoveTable& moves,
                               InterfaceLanguage language) {
  if (report.outcome != WriteOutcome::Incomplete) return {};
  const std::vector<PartGroup> groups = PartGroups(report, moves, language);
  // The same limit as in NamedParts: 6 parts give no details, 7 give seven lines, including the
  // six already named.
  if (PartCount(groups) <= kPartsNamed) return {};
  std::string details;
  for (const PartGroup& group : groups) {
    for (const std::string& part : group.parts) {
      if (!details.empty()) details += '\n';
      // The heading is repeated for each part, so every line is a full sentence that can be read
      // alone.
      details += InterfaceText(group.heading, language, {part});
    }
  }
  return details;
}

std::optional<std::string> PlaceRefusalText(DescriptionPlace place, InterfaceLanguage language) {
  switch (place) {
    case DescriptionPlace::Header:
      return InterfaceText(TextId::PlaceHeader, language);
    case DescriptionPlace::GameTables:
      return InterfaceText(TextId::PlaceGameTables, language);
    case DescriptionPlace::PastEnd:
      return InterfaceText(TextId::PlacePastEnd, language);
    // Any other place has no refusal sentence; WriteReportText passes only the three places
    // handled above, so it always gets a text from here.
    default:
      return std::nullopt;
  }
}

}  // namespace brastel
