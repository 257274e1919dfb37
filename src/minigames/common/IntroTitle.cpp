#include "minigames/common/IntroTitle.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenManager.h"

namespace mh {
namespace {

void shrinkAway(World& world, GameObject& title, std::function<void()> whenGone) {
  world.tweens()
      .scale(title.transform(), Vec3{0, 0, 1}, IntroTitle::kShrinkSeconds)
      .setEase(Ease::InElastic, IntroTitle::kAmplitude, IntroTitle::kPeriod)
      .setDelay(IntroTitle::kShownSeconds)
      .onComplete(std::move(whenGone));
}

}  // namespace

void IntroTitle::play(World& world, std::function<void()> whenGone) {
  GameObject* title = world.find(kObjectName);
  if (!title) {
    Log::info("This mini-game has no title; play begins at once");
    if (whenGone) whenGone();
    return;
  }
  if (AudioSource* sound = title->getComponent<AudioSource>()) sound->play();
  // The second tween is made when the first completes, so it reads the title at full size; the
  // title's own reference keeps the chain from reaching an object a scene change took away.
  world.tweens()
      .scale(title->transform(), Vec3{1, 1, 1}, kGrowSeconds)
      .setEase(Ease::OutElastic, kAmplitude, kPeriod)
      .onComplete([&world, titleRef = title->ref(), whenGone = std::move(whenGone)]() mutable {
        if (GameObject* t = titleRef.get()) shrinkAway(world, *t, std::move(whenGone));
      });
}

}  // namespace mh
