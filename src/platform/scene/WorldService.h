#pragma once
// A runtime system that lives as long as its world (audio, UI events, animators, particles) and
// takes part in the frame at fixed points. Made on first use by World::service<T>().

namespace mh {

class World;

enum class FramePhase {
  AfterInput,      // input sampled, before scene loads and starts (the UI reads the pointer here)
  AfterUpdate,     // after update, before routines (animators, particles)
  AfterTweens,     // after tweens, before late update
  EndOfFrame,      // after destruction (audio clocks)
  Draw,            // drawing, called by the drivers only
};

class WorldService {
 public:
  virtual ~WorldService() = default;
  virtual void onFrame(World& /*world*/, FramePhase /*phase*/, float /*dt*/) {}
};

}  // namespace mh
