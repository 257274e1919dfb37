#pragma once
// Advances every enabled animator once a frame, after update.
#include "platform/anim/EnabledComponents.h"
#include "platform/scene/WorldService.h"

namespace mh {

class Animator;

class AnimatorSystem : public WorldService {
 public:
  explicit AnimatorSystem(World&) {}
  void onFrame(World& world, FramePhase phase, float dt) override;
  EnabledComponents<Animator>& animators() { return animators_; }

 private:
  EnabledComponents<Animator> animators_;
};

}  // namespace mh
