#pragma once
// A runtime system that lives as long as its world (input, physics, pointer events, tweens, UI
// events, animators, particles, overlay, audio) and takes part in the frame at fixed points. The
// runtime's are built with the world in a declared order; others on first use by
// World::service<T>().

namespace mh {

class World;

// The points of the frame, in its order.
enum class FramePhase {
  Input,           // the input takes this frame's events
  AfterInput,      // input sampled, before scene loads and starts (the UI reads the pointer here)
  FixedStep,       // after each fixed update: the physics step and its trigger calls (dt: one step)
  PointerEvents,   // before update: press, drag and release on colliders
  AfterUpdate,     // after update, before routines (animators, particles)
  Tweens,          // after the routines: tweens advance and run their completions
  AfterTweens,     // after tweens, before late update
  EndOfFrame,      // after destruction (overlay passes, audio clocks)
  Draw,            // drawing, called by the drivers only
};

class WorldService {
 public:
  virtual ~WorldService() = default;
  // Called at every phase of every frame; a service acts at the phases it cares for.
  virtual void onFrame(World& /*world*/, FramePhase /*phase*/, float /*dt*/) {}
};

}  // namespace mh
