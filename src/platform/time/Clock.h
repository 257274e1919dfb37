#pragma once
// Frame time: the length of the current frame, the time since the run began, and the fixed
// physics step.

namespace mh {

class Clock {
 public:
  static constexpr float kFixedStep = 0.02f;
  static constexpr float kMaxFrameTime = 0.1f;

  float deltaTime() const { return deltaTime_; }
  // Seconds since the run began, at the start of this frame. Double so that waits of a few
  // frames stay exact over long runs.
  double time() const { return time_; }
  long frameCount() const { return frameCount_; }
  float fixedDeltaTime() const { return kFixedStep; }

  // Starts a frame of `dt` seconds and returns how many fixed steps it owes.
  int beginFrame(float dt);

 private:
  float deltaTime_ = 0;
  double time_ = 0;
  double fixedAccumulator_ = 0;
  long frameCount_ = 0;
};

}  // namespace mh
