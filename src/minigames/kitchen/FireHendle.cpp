/*
 * Wood entering the fire area's trigger sets a flag on the area's placing region, not on the wood,
 * so it holds for the region afterwards; nothing here clears it.
 */
#include "minigames/kitchen/FireHendle.h"

#include "core/interaction/PlacingObjectData.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/ComponentRegistry.h"

namespace mh {

void FireHendle::describe(Fields<FireHendle>&) {}

void FireHendle::onTriggerEnter2D(Collider2D& other) {
  if (!gameObject().compareTag(kWoodTag) || other.gameObject().name() != kFireAreaName) return;
  Log::info(gameObject().name());
  if (PlacingObjectData* fire = other.getComponent<PlacingObjectData>()) fire->isTouchedObjectReset = true;
}

}  // namespace mh
