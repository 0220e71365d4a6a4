#pragma once
// The command line of brastel: `brastel [OPTIONS] [FILE]`, with --help and --version.

#include <optional>
#include <string>
#include <vector>

namespace brastel::qt {

struct CommandLine {
  enum class Action { OpenWindow, ShowHelp, ShowVersion, Misuse };
  Action action = Action::OpenWindow;
  // The image to open at start.
  std::optional<std::string> file;
  // What is wrong with a command line that is a misuse.
  std::string problem;
};

// The arguments after the program's name, read in order: the first --help or --version
// wins over what follows it, a wrong argument over what follows it; after "--" every
// argument is a file name.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The text --help prints, and the one a misuse prints on standard error after the problem.
std::string UsageText();

}  // namespace brastel::qt
