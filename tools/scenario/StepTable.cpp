/*
 * Merges the verb lists of the subject files into one map and looks verbs up in it.
 */
#include "scenario/StepTable.h"

#include <map>
#include <stdexcept>
#include <string>

namespace brastel::scenario {
namespace {

std::map<std::string_view, StepHandler> BuildTable() {
  std::map<std::string_view, StepHandler> table;
  for (const auto steps : {FileSteps(), UserSteps(), ExpectSteps()}) {
    for (const StepKind& kind : steps) {
      // Two handlers for one verb would silently shadow one of them.
      if (!table.emplace(kind.verb, kind.handler).second) {
        throw std::logic_error("two steps are called " + std::string(kind.verb));
      }
    }
  }
  return table;
}

}  // namespace

StepHandler FindStep(std::string_view verb) {
  // Built on the first call and kept for the rest of the run, so a duplicate verb surfaces at the
  // first lookup, whichever verb it asks for.
  static const std::map<std::string_view, StepHandler> table = BuildTable();
  const auto found = table.find(verb);
  return found == table.end() ? nullptr : found->second;
}

}  // namespace brastel::scenario
