#pragma once
// Runs a program through the shell as a player or CI would, and keeps what it printed.
#include <string>

namespace mh::test {

struct ProgramRun {
  int exitCode = -1;  // -1 when it could not start or did not exit normally
  std::string output;  // standard output and standard error together
};

// Runs `commandLine` with `sh -c`, its standard error joined to its output.
ProgramRun runProgram(const std::string& commandLine);

}  // namespace mh::test
