#pragma once
// Plays the game in a window at the real frame time (clamped to 0.1 s), until the window closes
// or the world asks to quit. The window is opened, sound injected and the scene loaded before.
#include <chrono>
#include <functional>

#include "platform/window/Window.h"

namespace mh {
class World;
}

namespace mh::app {

class WindowedDriver {
 public:
  WindowedDriver(World& world, Window& window) : world_(world), window_(window) {}

  // Called after every shown frame with its number from 0 (tools and tests watch the window); a
  // frame whose art is still being made is shown later, when it is.
  std::function<void(long frame, const WindowState& state)> afterFrame;

  // One frame at the time that passed since the last; false once the game should stop. A web
  // page calls this once per animation frame, as the native loop below does.
  bool step();
  // Steps until the game stops, keeping to about 60 frames a second where the window does not
  // wait for the display's refresh. Returns the exit code: 0.
  int run();

 private:
  using Clock = std::chrono::steady_clock;
  World& world_;
  Window& window_;
  long frame_ = 0;
  Clock::time_point last_{};
};

}  // namespace mh::app
