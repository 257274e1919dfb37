/*
 * Subscribes to the region's placed event on enable, drops that subscription on disable, and hands
 * each non-null point to the derived StartEffect. Without a region on the object it stays idle.
 */
#include "minigames/kitchen/PlacedReaction.h"

#include "core/interaction/PlacingObjectData.h"

namespace mh {

void PlacedReaction::onEnable() {
  PlacingObjectData* region = getComponent<PlacingObjectData>();
  if (!region) return;
  region->OnObjectPlaced.subscribe(*this, &PlacedReaction::placed);
  region_ = region->ref<PlacingObjectData>();
}

void PlacedReaction::onDisable() {
  if (PlacingObjectData* region = region_.get()) region->OnObjectPlaced.unsubscribe(*this, &PlacedReaction::placed);
  region_.reset();
}

void PlacedReaction::placed(Transform* parentX) {
  if (parentX) StartEffect(parentX);
}

}  // namespace mh
