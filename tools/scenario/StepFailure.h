#pragma once
// A step that cannot do what it says throws, so that a handler stops at the first problem
// and the runner reports it at the step's line without every handler returning an error.

#include <stdexcept>
#include <string>

namespace brastel::scenario {

struct StepFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] inline void Fail(const std::string& message) {
  throw StepFailure(message);
}

}  // namespace brastel::scenario
