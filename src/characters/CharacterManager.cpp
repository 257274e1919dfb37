#include "characters/CharacterManager.h"

#include "characters/CharacterBarController.h"
#include "core/interaction/ItemMover.h"
#include "core/interaction/PlacingObjectData.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/core/CollisionLayers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenManager.h"

namespace mh {

namespace {
constexpr float kOnGroundRadius = 0.1f;
constexpr float kNeighbourRadius = 0.4f;
constexpr float kNeighbourDistance = 1.0f;
// Characters sort 40 orders a depth step, and neighbours found together 10 apart, so a figure
// whose pieces span fewer than ten orders never cuts through the one beside it.
constexpr int kDepthStride = 40;
constexpr int kNeighbourStride = 10;
constexpr float kFallTime = 0.5f;
// The bar lies at or below this height: a drag that began there came out of the bar.
constexpr float kBarTopY = -3.5f;
// A ground farther than this is no ground to fall to.
constexpr float kFarthestGround = 100.0f;
const Vec2 kDown{0.0f, -1.0f};
}  // namespace

void CharacterManager::describe(Fields<CharacterManager>& f) {
  describeShared(f);
  f.field("AutoGetParts", &CharacterManager::AutoGetParts);
  f.field("arrayOfHands", &CharacterManager::arrayOfHands);
  f.state("arrayOfBodyParts", &CharacterManager::arrayOfBodyParts);
  f.state("stopRecursion", &CharacterManager::stopRecursion);
}

// ---------------------------------------------------------------------------------------------
// Set-up

void CharacterManager::onEnable() { OnTouchDown.subscribe(*this, &CharacterManager::keepHeldThingsInHand); }
void CharacterManager::onDisable() { OnTouchDown.unsubscribe(*this, &CharacterManager::keepHeldThingsInHand); }

void CharacterManager::start() {
  Interactable::start();
  if (AutoGetParts) {
    arrayOfHands.assign(2, Ref<Transform>());
    const std::vector<Transform*> holders = handHoldersByName();
    for (size_t slot = 0; slot < 2; ++slot)
      if (holders[slot]) arrayOfHands[slot] = holders[slot]->gameObject().transformRef();
  }
  arrayOfBodyParts.clear();
  for (PlacingObjectData* part : gameObject().getComponentsInChildren<PlacingObjectData>())
    arrayOfBodyParts.push_back(part->ref<PlacingObjectData>());
  GetActiveDressNumber();
}

std::vector<Transform*> CharacterManager::handHoldersByName() {
  std::vector<Transform*> holders(2, nullptr);
  // A later match overwrites an earlier one.
  gameObject().visitTree(false, [&holders](GameObject& o) {
    if (o.name() == "LeftArm_3") holders[0] = o.transform().child(0);
    if (o.name() == "RightArm_3") holders[1] = o.transform().child(0);
    return true;
  });
  return holders;
}

std::vector<Transform*> CharacterManager::handHolders() {
  std::vector<Transform*> holders;
  for (const Ref<Transform>& hand : arrayOfHands)
    if (hand) holders.push_back(hand.get());
  return holders.empty() ? handHoldersByName() : holders;
}

void CharacterManager::keepHeldThingsInHand() {
  // A glide into a hand aims at where the hand was when it began; carried on, it would leave
  // the thing hanging in the air where the character stood.
  for (const Ref<Transform>& holder : arrayOfHands) {
    Transform* grip = holder ? holder->child(0) : nullptr;
    if (!grip) continue;
    for (Transform* held : grip->children()) {
      world().tweens().kill(*held);
      held->setLocalPosition({0, 0, 0});
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Release

void CharacterManager::showHands() {
  for (size_t slot = 0; slot < 2 && slot < arrayOfHands.size(); ++slot)
    if (Transform* hand = arrayOfHands[slot].get()) hand->gameObject().setActive(true);
}

void CharacterManager::InteractedWith() {
  showHands();
  if (auto* own = getComponent<PlacingObjectData>()) own->setEnabled(true);
  if (!isAllowToChangeAnimation) {
    DetectNearestGround(true);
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
    DetectNearestGround(false);
    return;
  }
  ResetMyCharacter();
}

void CharacterManager::DetectNearestGround(bool onGround) {
  World& w = world();
  const Vec3 here = transform().position();
  if (onGround) {
    for (Collider2D* c : w.physics().overlapCircle(Vec2(here), kOnGroundRadius))
      if (c->gameObject().compareTag("Ground")) {
        ChangeMySortingOrderAccordingToWorld();
        return;
      }
  }
  const Transform* nearest = nullptr;
  float best = kFarthestGround;
  for (const RaycastHit2D& hit : w.physics().raycastAll(Vec2(here), kDown)) {
    if (!hit.collider->gameObject().compareTag("Ground")) continue;
    const float d = glm::distance(here, hit.collider->transform().position());
    if (d < best) {
      nearest = &hit.collider->transform();
      best = d;
    }
  }
  if (!nearest) {
    // Nothing to stand on: it stays where it was let go, drawn by its height.
    ChangeMySortingOrderAccordingToWorld();
    return;
  }
  Ref<CharacterManager> self = ref<CharacterManager>();
  w.tweens().moveY(transform(), nearest->position().y, kFallTime).onComplete([self] {
    if (self) self->ChangeMySortingOrderAccordingToWorld();
  });
}

void CharacterManager::ChangeMySortingOrderAccordingToWorld() {
  if (ItemMover::instance) ItemMover::instance->ChangeMyScaleAccordingToWorld(transform());
  const Vec3 here = transform().position();
  const int d = depthOrderFor(here.y);
  const LayerMask layer = CollisionLayers::maskOf("InteractableObject");
  int n = 0;
  for (Collider2D* c : world().physics().overlapCircle(Vec2(here), kNeighbourRadius, layer)) {
    auto* neighbour = c->getComponent<CharacterManager>();
    if (!neighbour || glm::distance(here, neighbour->transform().position()) > kNeighbourDistance) continue;
    neighbour->ChangeMySortingOrderAccordingToPlace(d * kDepthStride + n * kNeighbourStride, "Default");
    ++n;
  }
}

// ---------------------------------------------------------------------------------------------
// Fall-back

bool CharacterManager::backIntoBar() {
  CharacterBarController* bar = CharacterBarController::instance.get();
  if (!bar) return false;
  const int i = bar->FindTheNearestChild_WithoutParent(transform());
  if (i < 0 || i >= static_cast<int>(bar->arrayOfStandingPoints.size())) return false;
  Transform* point = bar->arrayOfStandingPoints[static_cast<size_t>(i)].get();
  if (!point) return false;
  transform().setParent(point, true);
  transform().setLocalPosition({0, 0, 0});
  ChangeMySortingOrderAccordingToPlace(initSortingOrder, "Character_Layer");
  return true;
}

void CharacterManager::PutBackFromHand() { ResetMyCharacter(); }

void CharacterManager::ResetMyCharacter() {
  Log::info("Resetting the Character Position.");
  transform().setRotation(originalRotation);
  // A bar without standing points has nowhere to put the character: it goes back to where the
  // drag began instead.
  const bool fromBar = ItemMover::previousPosition.y <= kBarTopY;
  if (!fromBar || !backIntoBar()) {
    transform().setParent(nullptr, true);
    transform().setPosition(ItemMover::previousPosition);
    if (!stopRecursion) {
      stopRecursion = true;
      InteractedWith();
    } else {
      // The second try found nothing either: it stays at the drag start, and must not be left
      // drawn in the drag layer over everything at rest.
      ChangeMySortingOrderAccordingToPlace(depthOrderFor(transform().position().y) * kDepthStride, "Default");
    }
    stopRecursion = false;
  }
  if (CharacterBarController* bar = CharacterBarController::instance.get()) {
    const float f = bar->CharacterScalingUpFactor;
    transform().setLocalScale({f, f, 1.0f});
  }
}

Transform* CharacterManager::handHolder(size_t slot) const {
  return slot < arrayOfHands.size() ? arrayOfHands[slot].get() : nullptr;
}

}  // namespace mh
