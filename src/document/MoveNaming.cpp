/*
 * Builds the text that names a move in messages from its number and, when a table is given, its
 * stored name.
 */
#include "document/MoveNaming.h"

#include "document/MoveColumns.h"

namespace brastel {

std::string MoveNameText(int i, const MoveTable* moves, InterfaceLanguage language) {
  const std::string number = std::to_string(MoveNumber(i));
  if (moves == nullptr) return InterfaceText(TextId::MoveNumbered, language, {number});
  return InterfaceText(TextId::MoveNamed, language,
                       {number, (*moves)[static_cast<std::size_t>(i)].name});
}

}  // namespace brastel
