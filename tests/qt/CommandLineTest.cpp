/*
 * Runs ParseCommandLine over a table of argument lists and compares the action, file and problem
 * text it returns. The lists leave out the program's own name, so a start without arguments is an
 * empty list.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace brastel::qt {
namespace {

using Action = CommandLine::Action;

// In these rows file is set only when the action is OpenWindow: "-h rom.gba" expects nullopt
// although a file was given. problem is empty except for Misuse, and is compared word for word.
struct Case {
  std::vector<std::string> arguments;
  Action action;
  std::optional<std::string> file;
  std::string problem;
};

TEST(CommandLineTest, ReadsTheArgumentsInOrder) {
  const Case cases[] = {
      {{}, Action::OpenWindow, std::nullopt, ""},
      {{"rom.gba"}, Action::OpenWindow, "rom.gba", ""},
      {{"--help"}, Action::ShowHelp, std::nullopt, ""},
      {{"-h", "rom.gba"}, Action::ShowHelp, std::nullopt, ""},
      {{"rom.gba", "--version"}, Action::ShowVersion, std::nullopt, ""},
      {{"-v"}, Action::ShowVersion, std::nullopt, ""},
      {{"-V"}, Action::ShowVersion, std::nullopt, ""},
      // The first of help, version and a mistake decides.
      {{"--version", "--bogus"}, Action::ShowVersion, std::nullopt, ""},
      {{"--bogus", "--help"}, Action::Misuse, std::nullopt, "unknown option '--bogus'"},
      {{"-x"}, Action::Misuse, std::nullopt, "unknown option '-x'"},
      {{"a.gba", "b.gba"},
       Action::Misuse,
       std::nullopt,
       "one FILE at most, found 'a.gba' and 'b.gba'"},
      // After "--" a name that looks like an option is a file; "-" alone is a name.
      {{"--", "--help"}, Action::OpenWindow, "--help", ""},
      {{"-"}, Action::OpenWindow, "-", ""},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const std::string& argument : c.arguments) shown += " " + argument;
    // Names the row in a failure as it would be typed, such as "brastel -h rom.gba", since a
    // failed EXPECT does not stop the loop.
    SCOPED_TRACE("brastel" + shown);
    const CommandLine line = ParseCommandLine(c.arguments);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.file, c.file);
    EXPECT_EQ(line.problem, c.problem);
  }
}

}  // namespace
}  // namespace brastel::qt
