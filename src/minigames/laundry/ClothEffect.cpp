/*
 * While enabled, listens to the placed event of the PlacingObjectData on its own object and
 * settles each arrival for good; without that component it does nothing.
 */
#include "minigames/laundry/ClothEffect.h"

#include "core/interaction/Interactable.h"
#include "core/interaction/PlacingObjectData.h"
#include "minigames/laundry/ArrowBtn.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

namespace mh {

void ClothEffect::describe(Fields<ClothEffect>& f) { f.field("parti", &ClothEffect::parti); }

void ClothEffect::onEnable() {
  if (auto* area = getComponent<PlacingObjectData>()) area->OnObjectPlaced.subscribe(*this, &ClothEffect::StartEffect);
}

void ClothEffect::onDisable() {
  if (auto* area = getComponent<PlacingObjectData>()) area->OnObjectPlaced.unsubscribe(*this, &ClothEffect::StartEffect);
}

void ClothEffect::StartEffect(Transform* parentX) {
  if (!parentX || parentX->childCount() == 0) return;
  Transform& placed = *parentX->child(0);
  GameObject& thing = placed.gameObject();
  if (auto* arrow = thing.getComponent<ArrowBtn>()) world().destroy(*arrow);
  placed.setLocalScale({0.75f, 1, 1});
  if (auto* item = thing.getComponent<Interactable>()) item->isAllowToDrag = false;
  // StartEffect looks only at child 0, so the settled thing has to leave the point; if it stayed,
  // it could be handled again in place of the next arrival.
  placed.setParent(nullptr, true);
}

}  // namespace mh
