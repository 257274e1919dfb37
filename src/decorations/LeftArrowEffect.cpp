#include "decorations/LeftArrowEffect.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenManager.h"

namespace mh {

void LeftArrowEffect::describe(Fields<LeftArrowEffect>&) {}

void LeftArrowEffect::start() {
  // Like the down arrow, the swing stays with the transform when the component is taken off.
  const Vec3 from = transform().position();
  world().tweens().move(transform(), {from.x + kReach, from.y, 0}, kSeconds).setEase(Ease::OutSine).setLoops(-1, LoopType::Yoyo);
}

}  // namespace mh
