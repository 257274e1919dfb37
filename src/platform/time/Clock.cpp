#include "platform/time/Clock.h"

#include <algorithm>

namespace mh {

int Clock::beginFrame(float dt) {
  dt = std::clamp(dt, 0.0f, kMaxFrameTime);
  deltaTime_ = dt;
  time_ += dt;
  ++frameCount_;
  fixedAccumulator_ += dt;
  // A small tolerance keeps 1/60 s frames from drifting a step late through rounding.
  int steps = 0;
  while (fixedAccumulator_ + 1e-9 >= kFixedStep) {
    fixedAccumulator_ -= kFixedStep;
    ++steps;
  }
  return steps;
}

}  // namespace mh
