#pragma once
// Every step verb and the function that runs it. Each subject file lists its own verbs next
// to their handlers, so that finding a verb's list entry finds its code.

#include <span>
#include <string_view>

#include "scenario/StepWords.h"

namespace brastel::scenario {

class ScenarioRun;

using StepHandler = void (*)(ScenarioRun& run, const Words& words);

struct StepKind {
  std::string_view verb;
  StepHandler handler;
};

std::span<const StepKind> FileSteps();    // FileSteps.cpp
std::span<const StepKind> UserSteps();    // UserSteps.cpp
std::span<const StepKind> ExpectSteps();  // ExpectSteps.cpp

// Null when no step is called so.
StepHandler FindStep(std::string_view verb);

}  // namespace brastel::scenario
