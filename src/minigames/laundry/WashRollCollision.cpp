/*
 * Clears isAllowToDrag on a named cloth when it enters the trigger of a named basket front; both
 * names must match exactly, and a cloth without an Interactable is ignored.
 */
#include "minigames/laundry/WashRollCollision.h"

#include "core/interaction/Interactable.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/ComponentRegistry.h"

namespace mh {

void WashRollCollision::describe(Fields<WashRollCollision>&) {}

void WashRollCollision::onTriggerEnter2D(Collider2D& other) {
  if (gameObject().name() != kFrontName || other.gameObject().name() != kClothName) return;
  if (auto* cloth = other.gameObject().getComponent<Interactable>()) cloth->isAllowToDrag = false;
}

}  // namespace mh
