#pragma once
// What the window says about each of its fields: the tool tip that tells what the value does
// in the game, and the name a message calls the field by. Fields are named by their
// component names ("PowerEdit"); Windows-1252 texts.

#include <string>
#include <string_view>

#include "vocabulary/InterfaceText.h"

namespace brastel {

// Empty for a component without a tip.
const std::string& FieldTip(std::string_view component, InterfaceLanguage language);
// "Power"; empty for a component that is no number field.
const std::string& FieldName(std::string_view component, InterfaceLanguage language);
// Said of an effect whose name is marked with a leading "*".
const std::string& UnusedEffectNote(InterfaceLanguage language);

}  // namespace brastel
