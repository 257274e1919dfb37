/*
 * Reacts to the AfterUpdate phase alone; forEach walks a snapshot, so events fired by advance may
 * enable or disable animators.
 */
#include "platform/anim/AnimatorSystem.h"

#include "platform/anim/Animator.h"

namespace mh {

void AnimatorSystem::onFrame(World&, FramePhase phase, float dt) {
  if (phase != FramePhase::AfterUpdate) return;
  animators_.forEach([dt](Animator& a) { a.advance(dt); });
}

}  // namespace mh
