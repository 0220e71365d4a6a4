/*
 * Picks the sentence for what recovery found and fills in the two file names, or gives nothing
 * when there was no journal.
 */
#include "document/JournalText.h"

namespace brastel {

std::optional<std::string> JournalText(JournalFinding finding, const std::string& imageName,
                                       const std::string& journalName, InterfaceLanguage language) {
  // Each text receives both names in the same order, image first, whether or not its wording uses
  // them.
  const auto text = [&](TextId id) {
    return InterfaceText(id, language, {imageName, journalName});
  };
  switch (finding) {
    case JournalFinding::None:
      return std::nullopt;
    case JournalFinding::Torn:
      return text(TextId::JournalTorn);
    case JournalFinding::PutBack:
      return text(TextId::JournalPutBack);
    case JournalFinding::NotThisImage:
      return text(TextId::JournalNotThisImage);
    case JournalFinding::ChangedSince:
      return text(TextId::JournalChangedSince);
    case JournalFinding::Unreadable:
      return text(TextId::JournalUnreadable);
    case JournalFinding::HeldInMemory:
      return text(TextId::JournalHeldInMemory);
  }
  return std::nullopt;
}

}  // namespace brastel
