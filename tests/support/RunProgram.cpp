/*
 * Collects a shell command's output until the pipe closes, and only then waits for its exit
 * status.
 */
#include "support/RunProgram.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace mh::test {

ProgramRun runProgram(const std::string& commandLine) {
  const std::string command = commandLine + " 2>&1";
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {-1, "cannot start: " + commandLine};
  ProgramRun run;
  std::array<char, 4096> buffer{};
  while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), n);
  const int status = pclose(pipe);
  // Exit code 3 gives 3; an end by signal carries no exit code and gives -1.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace mh::test
