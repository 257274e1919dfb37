#include "characters/BedSheetChanger.h"

#include "core/interaction/ItemMover.h"
#include "core/interaction/PlacingObjectData.h"
#include "platform/core/CollisionLayers.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

namespace mh {

namespace {
constexpr float kNeighbourRadius = 0.1f;
constexpr float kNeighbourDistance = 0.2f;
}  // namespace

void BedSheetChanger::describe(Fields<BedSheetChanger>& f) { describeShared(f); }

void BedSheetChanger::start() {
  Interactable::start();
  GetActiveDressNumber();
}

void BedSheetChanger::InteractedWith() {
  if (auto* own = getComponent<PlacingObjectData>()) own->setEnabled(true);
  if (!isAllowToChangeAnimation) {
    Interactable::DetectNearestGround(true);
    return;
  }
  bool ground = false;
  if (settleAround(ground)) return;
  if (ground) {
    ChangeMySortingOrderAccordingToWorld();
    return;
  }
  if (settleBelow(ground)) return;
  if (ground) {
    // Fallen from above, it sorts by the plain depth rule once down.
    Interactable::DetectNearestGround(false);
    return;
  }
  // Nothing took it. In a room that is only ever under the floor or past its edge, where a sheet
  // left lying would be out of every finger's reach: it goes back where it started.
  ResetMe();
}

void BedSheetChanger::ChangeMySortingOrderAccordingToWorld() {
  const Vec3 here = transform().position();
  int above = 0;
  const LayerMask layer = CollisionLayers::maskOf("InteractableObject");
  for (Collider2D* c : world().physics().overlapCircle(Vec2(here), kNeighbourRadius, layer)) {
    const GameObject& other = c->gameObject();
    auto* thing = other.getComponent<Interactable>();
    if (!thing || other.name() == gameObject().name()) continue;
    const Vec3 there = thing->transform().position();
    // A later match overwrites an earlier one.
    if (glm::distance(here, there) <= kNeighbourDistance && there.y > here.y) above = thing->GetHighestSortingOrder();
  }
  const int d = depthOrderFor(here.y);
  if (ItemMover::instance) ItemMover::instance->ChangeMyScaleAccordingToWorld(transform());
  ChangeMySortingOrderAccordingToPlace(above + d, "Default");
}

}  // namespace mh
