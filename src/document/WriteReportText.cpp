/*
 * Puts the outcome of a write into a sentence for the user. The outcome picks the text; a refusal
 * is worded by the rule that stopped it, and an incomplete write lists its parts by how they
 * landed. Refusals about a place share their wording with PlaceRefusalText, which can also be
 * asked on its own.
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
  // Reached only by a value outside the enumerators; it keeps the function returning a valid text.
  return TextId::PartName;
}

// "the name of TACKLE, the battle data of TACKLE"
std::string PartList(const WriteReport& report, Landing landing, const MoveTable& moves,
                     InterfaceLanguage language) {
  std::string list;
  for (const PartLanding& part : report.landing) {
    if (part.landing != landing) continue;
    // A contest effect is shown by its number, since its index must not be looked up among the
    // moves. A move index outside 0..kMoveCount-1 also falls back to its number, so it never
    // reaches MoveNameText.
    const std::string subject =
        part.part == WritePart::ContestEffect || part.index < 0 || part.index >= kMoveCount
            ? std::to_string(part.index)
            : MoveNameText(part.index, &moves, language);
    if (!list.empty()) list += ", ";
    list += InterfaceText(PartText(part.part), language, {subject});
  }
  return list;
}

}  // namespace

std::optional<std::string> WriteReportText(const WriteReport& report, const MoveTable& moves,
                                           InterfaceLanguage language) {
  switch (report.outcome) {
    case WriteOutcome::Written:
    case WriteOutcome::BackupFailed:
      return std::nullopt;
    case WriteOutcome::FileChanged:
      return InterfaceText(TextId::FileChangedOnDisk, language);
    case WriteOutcome::NotWritable:
    case WriteOutcome::ReadOnly:
      return InterfaceText(TextId::CouldNotSave, language);
    case WriteOutcome::RolledBack:
      return InterfaceText(TextId::CouldNotSaveNothingChanged, language);
    case WriteOutcome::Refused:
      // A refusal that carries no rule is worded as one past the end of the file.
      switch (report.rule.value_or(WriteRule::PastEndOfFile)) {
        case WriteRule::PastEndOfFile:
          return InterfaceText(TextId::FileEndsInTables, language);
        case WriteRule::Header:
          return PlaceRefusalText(DescriptionPlace::Header, language);
        case WriteRule::GameTables:
          return PlaceRefusalText(DescriptionPlace::GameTables, language);
        // PlaceRefusalText has sentences for three places only, and other bytes are not among
        // them, so the text is fetched directly.
        case WriteRule::OtherBytes:
          return InterfaceText(TextId::PlaceOtherBytes, language);
        case WriteRule::TargetPastEnd:
          return PlaceRefusalText(DescriptionPlace::PastEnd, language);
      }
      return InterfaceText(TextId::CouldNotSave, language);
    case WriteOutcome::Incomplete: {
      std::string text = InterfaceText(TextId::CouldNotSaveCompletely, language);
      const std::pair<Landing, TextId> groups[] = {{Landing::Written, TextId::LandedWritten},
                                                   {Landing::Partly, TextId::LandedPartly},
                                                   {Landing::NotWritten, TextId::LandedNotWritten}};
      // The groups come in this fixed order, whatever the order in report.landing; within a group
      // the parts keep the report's order. With two parts written and one not, the text is the
      // opening sentence, the written list and the not-written list.
      for (const auto& [landing, id] : groups) {
        const std::string list = PartList(report, landing, moves, language);
        // A group without parts is left out, so no sentence appears with an empty list.
        if (list.empty()) continue;
        text += ' ';
        text += InterfaceText(id, language, {list});
      }
      return text;
    }
  }
  return InterfaceText(TextId::CouldNotSave, language);
}

std::optional<std::string> PlaceRefusalText(DescriptionPlace place, InterfaceLanguage language) {
  switch (place) {
    case DescriptionPlace::Header:
      return InterfaceText(TextId::PlaceHeader, language);
    case DescriptionPlace::GameTables:
      return InterfaceText(TextId::PlaceGameTables, language);
    case DescriptionPlace::PastEnd:
      return InterfaceText(TextId::PlacePastEnd, language);
    // The refusals above pass only the three places named here, so they always get a sentence;
    // other callers must expect nullopt.
    default:
      return std::nullopt;
  }
}

}  // namespace brastel
