#pragma once
// The question asked before a description goes over bytes that are not free space: Save and
// the pointer dialog ask it alike.

#include "forms/Application.h"
#include "vocabulary/InterfaceText.h"

namespace brastel {

// bytes: what the description may be written over there, its room and terminator. No is the
// default answer; true when the user answers Yes.
bool AskToWriteOver(forms::Application& application, InterfaceLanguage language, int bytes);

}  // namespace brastel
