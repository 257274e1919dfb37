/*
 * Goes down two levels, from the place to the thing put there and on to its water, then scales the
 * water evenly to kFull; a null on the way ends it quietly.
 */
#include "minigames/kitchen/Water.h"

#include "minigames/kitchen/KitchenLooks.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenManager.h"

namespace mh {

using namespace KitchenLooks;

void Water::describe(Fields<Water>&) {}

void Water::StartEffect(Transform* parentX) {
  GameObject* received = childOf(parentX, 0);
  GameObject* water = received ? childOf(&received->transform(), 0) : nullptr;
  if (water) world().tweens().scale(water->transform(), kFull, kFillSeconds).setEase(Ease::Linear);
}

}  // namespace mh
