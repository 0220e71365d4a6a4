/*
 * Copies argv byte for byte; POSIX streams already pass bytes through unchanged.
 */
#include "image/CommandLine.h"

namespace brastel {

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
  return std::vector<std::string>(argv, argv + argc);
}

void UseBinaryStandardStreams() {}

}  // namespace brastel
