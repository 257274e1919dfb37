// The windowed game on a machine without a display: one line saying so and a failing exit
// status, never a game running unseen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/RunProgram.h"
#include "support/TempPath.h"

namespace {

// Runs the real executable with `environment` (env(1) arguments) in front.
mh::test::ProgramRun runWindowedGame(const std::string& environment) {
  // The timeout only turns a hang into a failure; nothing is measured by it.
  return mh::test::runProgram("env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY " + environment +
                              " LSAN_OPTIONS=suppressions=" MH_TEST_DATA_DIR
                              "/lsan-system-libraries.supp:print_suppressions=0 timeout 60 " MH_EXECUTABLE
                              " --data-dir " + mh::test::processTempPath("mh-no-display").string());
}

std::string unusedDisplay() {
  for (int n = 150;; ++n)
    if (!std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n))) return ":" + std::to_string(n);
}

TEST(NoDisplay, TheWindowedGameSaysItCannotOpenAWindowAndFails) {
  if (!mh::test::kChildProcesses) GTEST_SKIP() << "runs the game as a child process";
  // A console with a graphics card is a display of its own (SDL draws on it directly).
  if (std::filesystem::exists("/dev/dri")) GTEST_SKIP() << "this machine has a graphics device";
  const std::string cases[] = {"-u DISPLAY", "DISPLAY=" + unusedDisplay()};
  for (const std::string& environment : cases) {
    const mh::test::ProgramRun r = runWindowedGame(environment);
    EXPECT_EQ(r.exitCode, 1) << environment << "\n" << r.output;
    EXPECT_EQ(r.output.rfind("meadowhouse: cannot open a window: ", 0), 0u) << environment << "\n" << r.output;
    EXPECT_EQ(r.output.find('\n'), r.output.size() - 1) << "one line only, with " << environment << "\n" << r.output;
  }
}

}  // namespace
