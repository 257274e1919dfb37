#include "decorations/ScaleBtnEffect.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenManager.h"

namespace mh {

void ScaleBtnEffect::describe(Fields<ScaleBtnEffect>&) {}

void ScaleBtnEffect::start() {
  // The pulse stays with the transform when the component is taken off. Its depth scale is the
  // fixed 1.1 of the swell, whatever the object had, as the arrows' depth is a fixed 0.
  const Vec3 from = transform().localScale();
  world()
      .tweens()
      .scale(transform(), Vec3{from.x + kGrowth, from.y + kGrowth, 1.1f}, kSeconds)
      .setEase(Ease::OutElastic, 0.25f, 0.25f)
      .setLoops(-1, LoopType::Yoyo);
}

}  // namespace mh
