// The windowed game on a machine without a display: one line saying so and a failing exit
// status, never a game running unseen.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "support/TempPath.h"

namespace {

struct GameRun {
  int exitCode;
  std::string output;
};

// Runs the real executable with `environment` (env(1) arguments) in front.
GameRun runWindowedGame(const std::string& environment) {
  // The timeout only turns a hang into a failure; nothing is measured by it.
  const std::string command = "env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY " + environment +
                              " LSAN_OPTIONS=suppressions=" MH_TEST_DATA_DIR "/lsan-system-libraries.supp:print_suppressions=0 timeout 60 " +
                              MH_EXECUTABLE + " --data-dir " +
                              mh::test::processTempPath("mh-no-display").string() + " 2>&1";
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {-1, "cannot start"};
  std::string output;
  std::array<char, 4096> buffer{};
  while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

std::string unusedDisplay() {
  for (int n = 150;; ++n)
    if (!std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n))) return ":" + std::to_string(n);
}

TEST(NoDisplay, TheWindowedGameSaysItCannotOpenAWindowAndFails) {
  // A console with a graphics card is a display of its own (SDL draws on it directly).
  if (std::filesystem::exists("/dev/dri")) GTEST_SKIP() << "this machine has a graphics device";
  const std::string cases[] = {"-u DISPLAY", "DISPLAY=" + unusedDisplay()};
  for (const std::string& environment : cases) {
    const GameRun r = runWindowedGame(environment);
    EXPECT_EQ(r.exitCode, 1) << environment << "\n" << r.output;
    EXPECT_EQ(r.output.rfind("meadowhouse: cannot open a window: ", 0), 0u) << environment << "\n" << r.output;
    EXPECT_EQ(r.output.find('\n'), r.output.size() - 1) << "one line only, with " << environment << "\n" << r.output;
  }
}

}  // namespace
