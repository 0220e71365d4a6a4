/*
 * Rebuilds the arguments as UTF-8 from the process's own UTF-16 command line rather than from
 * argv, and switches both output streams to binary mode.
 */
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// After windows.h, whose types they use.
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>

#include "image/CommandLine.h"
#include "image/FilePath.h"

namespace brastel {

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  // Without a parsed line, argv still serves, in the ANSI code page.
  if (wide == nullptr) return std::vector<std::string>(argv, argv + argc);
  std::vector<std::string> arguments;
  for (int i = 0; i < count; ++i) arguments.push_back(PathString(std::filesystem::path(wide[i])));
  ::LocalFree(wide);
  return arguments;
}

void UseBinaryStandardStreams() {
  // Flushed first, so text already buffered goes out under the old mode.
  std::fflush(stdout);
  std::fflush(stderr);
  ::_setmode(::_fileno(stdout), _O_BINARY);
  ::_setmode(::_fileno(stderr), _O_BINARY);
}

}  // namespace brastel
