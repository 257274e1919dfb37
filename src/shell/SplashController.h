#pragma once
// The curtain of a room: it opens when the scene starts and closes when a door sends the player
// on. Both are states of the animator on the same object, named like the two clips.
#include <memory>

#include "platform/core/LogOnce.h"
#include "platform/scene/Component.h"

namespace mh {

class AnimationClip;
class Animator;
template <class C>
class Fields;

class SplashController : public Component {
 public:
  static constexpr const char* kTypeName = "SplashController";
  static void describe(Fields<SplashController>& f);

  static inline Ref<SplashController> instance;

  std::shared_ptr<const AnimationClip> openingAnimation;
  std::shared_ptr<const AnimationClip> closingAnimation;
  Ref<Animator> myAnimator;

  void awake() override;
  void start() override;

  // Plays the opening animation.
  void OpenSplash();
  // Plays the closing animation (a door calls it before it leaves the room).
  void CloseSplash();

 private:
  void play(const std::shared_ptr<const AnimationClip>& clip, const char* which);
  LogOnce notes_;
};

}  // namespace mh
