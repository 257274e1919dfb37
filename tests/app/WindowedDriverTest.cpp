// The real window under a virtual X server: it opens, letterboxes when made 4:3, a click on the
// demo's button reaches its listener and Escape arrives as the back key. Skips itself where
// Xvfb or xdotool is missing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "app/WindowedDriver.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/window/Window.h"
#include "support/RunProgram.h"
#include "support/TestScene.h"

// The X and D-Bus client libraries keep per-process allocations that they never free.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\nleak:libX11.so\nleak:libXrender.so\nleak:libXext.so\nleak:libxcb.so\nleak:libXcursor.so\nleak:libXi.so\n";
}

namespace mh {
namespace {

bool onPath(const char* tool) {
  const std::string command = std::string("command -v ") + tool + " > /dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

// A private X server for the test's lifetime.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    for (int n = 90 + static_cast<int>(getpid() % 50); n < 200; ++n) {
      if (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n))) continue;
      display_ = ":" + std::to_string(n);
      pid_ = fork();
      if (pid_ == 0) {
        execlp("Xvfb", "Xvfb", display_.c_str(), "-screen", "0", "1600x1000x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
      }
      for (int i = 0; i < 100 && !std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)); ++i)
        usleep(50'000);
      return;
    }
  }
  ~VirtualDisplay() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  bool ready() const { return pid_ > 0 && !display_.empty(); }
  const std::string& name() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

TEST(WindowedDriverTest, LetterboxesAtFourThreeAndClicksTheButton) {
  if (!test::kChildProcesses) GTEST_SKIP() << "starts a virtual display as a child process";
  if (!onPath("Xvfb") || !onPath("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";
  VirtualDisplay display;
  ASSERT_TRUE(display.ready());
  setenv("DISPLAY", display.name().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // No GL driver: the X server is virtual, and a driver unloaded at exit hides its allocations
  // from the leak checker.
  setenv("SDL_RENDER_DRIVER", "software", 1);
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);

  test::prepareTestRuntime();
  World world;
  const std::string title = "MH window test " + display.name();
  std::string error;
  std::unique_ptr<Window> window = openWindow({title, 1360, 768}, error);
  ASSERT_TRUE(window) << error;
  ASSERT_EQ(world.scenes().loadNow("DrawingDemo"), std::vector<std::string>{});
  Button* button = world.find("PlayButton")->getComponent<Button>();
  ASSERT_TRUE(button);
  int clicks = 0;
  button->addListener([&clicks] { ++clicks; });

  const std::string xdotool = "DISPLAY=" + display.name() + " xdotool search --sync --name '" + title + "' ";
  std::atomic<bool> resized{false}, clicked{false}, keyed{false};
  std::thread helper;
  WindowState seen;
  bool escapeSeen = false;
  app::WindowedDriver driver(world, *window);
  const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  driver.afterFrame = [&](long frame, const WindowState& info) {
    if (frame == 3) {
      helper = std::thread([&] {
        resized = std::system((xdotool + "windowsize --sync %1 800 600").c_str()) == 0;
      });
    }
    if (resized && !clicked && info.windowWidth == 800 && info.windowHeight == 600) {
      seen = info;
      helper.join();
      // The button's centre: 160 x 48 logical pixels from the bottom-right corner, through the
      // letterbox (800 / 1360 window pixels a logical pixel, 74 pixels of bar on top).
      const float k = static_cast<float>(info.viewport.width) / 1360.0f;
      const int x = static_cast<int>(static_cast<float>(info.viewport.x) + (1360.0f - 160.0f) * k);
      const int y = static_cast<int>(static_cast<float>(info.viewport.y) + (768.0f - 88.0f) * k);
      clicked = true;
      helper = std::thread([&, x, y] {
        std::system((xdotool + "mousemove --window %1 " + std::to_string(x) + " " + std::to_string(y) +
                     " click 1 sleep 0.3 key Escape")
                        .c_str());
        keyed = true;
      });
    }
    escapeSeen |= world.input().keyDown(Key::Escape);
    // The window runs as fast as the software renderer draws, so a frame count says little
    // about how long xdotool has had; give up only after a generous stretch of real time (the
    // test fails below if nothing arrived).
    if ((clicks > 0 && escapeSeen) || std::chrono::steady_clock::now() > giveUpAt) world.quit();
  };
  const int code = driver.run();
  if (helper.joinable()) helper.join();
  EXPECT_EQ(code, 0);
  EXPECT_EQ(seen.viewport, (ViewportRect{0, 74, 800, 452}));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(escapeSeen);
}

}  // namespace
}  // namespace mh
