#pragma once
// Runs a program through the shell as a player or CI would, and keeps what it printed.
#include <string>

namespace mh::test {

// Whether programs can be run here. The web build's tests run under node, where the C library
// cannot start a process: the tests that run the game as a child skip there.
#ifdef __EMSCRIPTEN__
inline constexpr bool kChildProcesses = false;
#else
inline constexpr bool kChildProcesses = true;
#endif

struct ProgramRun {
  int exitCode = -1;  // -1 when it could not start or did not exit normally
  std::string output;  // standard output and standard error together
};

// Runs `commandLine` with `sh -c`, its standard error joined to its output.
ProgramRun runProgram(const std::string& commandLine);

}  // namespace mh::test
