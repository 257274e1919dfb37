/*
 * Plays the curtain's two animations through the animator on the same object. `awake` publishes
 * the instance, `start` finds the animator and then opens the curtain; both public calls end in
 * `play`.
 */
#include "shell/SplashController.h"

#include <string>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/scene/ComponentRegistry.h"

namespace mh {

void SplashController::describe(Fields<SplashController>& f) {
  f.field("openingAnimation", &SplashController::openingAnimation);
  f.field("closingAnimation", &SplashController::closingAnimation);
  f.state("myAnimator", &SplashController::myAnimator);
  f.method("OpenSplash", &SplashController::OpenSplash);
  f.method("CloseSplash", &SplashController::CloseSplash);
  f.classWide("instance", &SplashController::instance);
}

void SplashController::awake() { instance = ref<SplashController>(); }

void SplashController::start() {
  // This has to come before `OpenSplash`: until `myAnimator` is set, `play` only leaves a note and
  // returns.
  if (Animator* animator = getComponent<Animator>()) myAnimator = animator->ref<Animator>();
  OpenSplash();
}

void SplashController::OpenSplash() { play(openingAnimation, "opening"); }

void SplashController::CloseSplash() { play(closingAnimation, "closing"); }

void SplashController::play(const std::shared_ptr<const AnimationClip>& clip, const char* which) {
  // A curtain set up without its animator or clip simply stays as drawn.
  if (!myAnimator || !clip) {
    notes_.info(std::string("The curtain has no animator or no ") + which + " animation; it stays as it is");
    return;
  }
  // The clip's name serves as the state name, so the animator needs a state called exactly that.
  myAnimator->play(clip->name());
}

}  // namespace mh
