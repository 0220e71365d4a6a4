#pragma once
// What a command-line program needs from the system beyond the standard library, one
// implementation file per platform.

#include <string>
#include <vector>

namespace brastel {

// The program's arguments, paths among them, in the form Brastel's file calls take: UTF-8 on
// Windows, whose narrow arguments would be in the ANSI code page and lose what it lacks.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// Standard output and error pass every byte through unchanged (on Windows they would turn
// "\n" into "\r\n"), so that what a tool prints is the same on every system.
void UseBinaryStandardStreams();

}  // namespace brastel
