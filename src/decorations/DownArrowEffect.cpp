#include "decorations/DownArrowEffect.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenManager.h"

namespace mh {

void DownArrowEffect::describe(Fields<DownArrowEffect>&) {}

void DownArrowEffect::start() {
  // The bob belongs to the transform: taking the component off leaves it bobbing, so whoever
  // moves the arrow elsewhere pauses the object's tweens first.
  const Vec3 from = transform().position();
  world().tweens().move(transform(), {from.x, from.y - kDrop, 0}, kSeconds).setEase(Ease::OutSine).setLoops(-1, LoopType::Yoyo);
}

}  // namespace mh
