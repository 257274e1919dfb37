/*
 * Looks up an object's Animator and starts a state on it by name. A true result means an animator
 * was found and told to play, not that the state exists.
 */
#include "core/interaction/AnimatorPlayback.h"

#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"

namespace mh {

bool playAnimatorState(GameObject& object, const std::string& state) {
  Animator* animator = object.getComponent<Animator>();
  if (!animator) return false;
  animator->play(state);
  return true;
}

bool playFirstAnimatorState(GameObject& object) {
  Animator* animator = object.getComponent<Animator>();
  // The first slot may exist yet hold no clip, so it is tested before its name is read.
  if (!animator || animator->clips.empty() || !animator->clips.front()) return false;
  animator->play(animator->clips.front()->name());
  return true;
}

bool hasAnimator(const GameObject& object) { return object.getComponent<Animator>() != nullptr; }

}  // namespace mh
