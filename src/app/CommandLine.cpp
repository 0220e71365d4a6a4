/*
 * Boils the argument list down to one decision in a single pass. Help, version and misuse return
 * at once with a fresh result, so a file collected before them is dropped; otherwise the default
 * action stands, with the file if one was named.
 */
#include "app/CommandLine.h"

namespace brastel::qt {
namespace {

CommandLine Only(CommandLine::Action action) {
  CommandLine line;
  line.action = action;
  return line;
}

CommandLine Misuse(std::string problem) {
  CommandLine line = Only(CommandLine::Action::Misuse);
  line.problem = std::move(problem);
  return line;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  bool optionsOver = false;
  for (const std::string& argument : arguments) {
    // A lone "-" and an empty argument are too short to be options and count as file names.
    const bool isOption = !optionsOver && argument.size() > 1 && argument[0] == '-';
    if (isOption) {
      if (argument == "--") {
        optionsOver = true;
        continue;
      }
      if (argument == "-h" || argument == "--help") return Only(CommandLine::Action::ShowHelp);
      // -V stays: earlier releases printed the version with it.
      if (argument == "-v" || argument == "-V" || argument == "--version") {
        return Only(CommandLine::Action::ShowVersion);
      }
      // Short options can't be joined: "-hv" ends here.
      return Misuse("unknown option '" + argument + "'");
    }
    if (line.file) {
      return Misuse("one FILE at most, found '" + *line.file + "' and '" + argument + "'");
    }
    line.file = argument;
  }
  return line;
}

std::string UsageText() {
  // The \x escapes are UTF-8 bytes; the second ends at "m", which is no hex digit.
  return "Usage: brastel [OPTIONS] [FILE]\n"
         "Edits the move tables of a Game Boy Advance image of a generation III "
         "Pok\xC3\xA9mon game.\n"
         "With FILE, the window opens it at start, as File > Open would.\n"
         "\n"
         "  -h, --help     show this help and exit\n"
         "  -v, --version  show the version and exit\n"
         "  --             take every argument after it as a file name\n";
}

}  // namespace brastel::qt
