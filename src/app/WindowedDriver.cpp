#include "app/WindowedDriver.h"

#include <algorithm>
#include <thread>

#include "app/GameFrame.h"
#include "platform/time/Clock.h"

namespace mh::app {

namespace {
constexpr std::chrono::duration<double> kFramePace(1.0 / 60.0);
}

bool WindowedDriver::step() {
  const Clock::time_point now = Clock::now();
  // The first frame has no time before it: it counts as one 60th of a second.
  const double elapsed = frame_ == 0 ? kFramePace.count() : std::chrono::duration<double>(now - last_).count();
  last_ = now;
  const float dt = static_cast<float>(std::min(elapsed, static_cast<double>(mh::Clock::kMaxFrameTime)));
  if (!runGameFrame(world_, window_, dt)) return false;
  // A frame still waiting for its art was not shown, and the world waits with it.
  if (window_.waitingForArt()) return true;
  if (afterFrame) afterFrame(frame_, window_.state());
  ++frame_;
  return true;
}

int WindowedDriver::run() {
  while (step())
    if (!window_.waitsForRefresh()) std::this_thread::sleep_until(last_ + kFramePace);
  return 0;
}

}  // namespace mh::app
