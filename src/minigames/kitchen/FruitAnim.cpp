/*
 * Matches both sides by tag, not by name, and sets the reset flag on the slot's placing region;
 * without either tag or the region nothing changes.
 */
#include "minigames/kitchen/FruitAnim.h"

#include "core/interaction/PlacingObjectData.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/ComponentRegistry.h"

namespace mh {

void FruitAnim::describe(Fields<FruitAnim>&) {}

void FruitAnim::onTriggerEnter2D(Collider2D& other) {
  if (!gameObject().compareTag(kFruitTag) || !other.gameObject().compareTag(kSlotTag)) return;
  if (PlacingObjectData* slot = other.getComponent<PlacingObjectData>()) slot->isTouchedObjectReset = true;
}

}  // namespace mh
