#include "characters/CharacterManager.h"

#include <algorithm>

#include "characters/CharacterBarController.h"
#include "core/interaction/AnimatorPlayback.h"
#include "core/interaction/ItemMover.h"
#include "core/interaction/PlacingObjectData.h"
#include "platform/anim/AnimationClip.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/core/CollisionLayers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/skeleton/SpriteMeshRenderer.h"
#include "platform/tween/TweenManager.h"

namespace mh {

namespace {
constexpr float kNearRadius = 0.15f;
constexpr float kOnGroundRadius = 0.1f;
constexpr float kNeighbourRadius = 0.4f;
constexpr float kNeighbourDistance = 1.0f;
// Characters sort 40 orders a depth step, and neighbours found together 10 apart, so a figure
// whose pieces span fewer than ten orders never cuts through the one beside it.
constexpr int kDepthStride = 40;
constexpr int kNeighbourStride = 10;
constexpr float kPlaceTime = 0.25f;
constexpr float kFallTime = 0.5f;
// The bar lies at or below this height: a drag that began there came out of the bar.
constexpr float kBarTopY = -3.5f;
// A ground farther than this is no ground to fall to.
constexpr float kFarthestGround = 100.0f;
const Vec2 kDown{0.0f, -1.0f};

bool isOrUnder(const Transform& t, const std::vector<const Transform*>& roots) {
  for (const Transform* r : roots)
    if (r && t.isChildOf(*r)) return true;  // itself included
  return false;
}
}  // namespace

void CharacterManager::describe(Fields<CharacterManager>& f) {
  f.field("arrayOfDress", &CharacterManager::arrayOfDress);
  f.state("currentDressNumber", &CharacterManager::currentDressNumber);
  f.field("AutoGetParts", &CharacterManager::AutoGetParts);
  f.field("arrayOfHands", &CharacterManager::arrayOfHands);
  f.state("arrayOfBodyParts", &CharacterManager::arrayOfBodyParts);
  f.state("stopRecursion", &CharacterManager::stopRecursion);
  f.state("stopAnimationEvent", &CharacterManager::stopAnimationEvent);
  f.method("GetActiveDressNumber", &CharacterManager::GetActiveDressNumber);
  f.method("ChangeMyDressTo", &CharacterManager::ChangeMyDressTo);
  f.method("ChangeLeftHandSorting", &CharacterManager::ChangeLeftHandSorting);
  f.method("ChangeRightHandSorting", &CharacterManager::ChangeRightHandSorting);
  f.method("ResetMyAnimatorEventValues", &CharacterManager::ResetMyAnimatorEventValues);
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

void CharacterManager::settleInto(PlacingObjectData& area, Transform& parent) {
  transform().setParent(&parent, true);
  transform().setLocalScale(originalScale);
  ChangeMySortingOrderAccordingToPlace(area.getSortingOrderToPlace(), "Default");
}

bool CharacterManager::takePointOf(PlacingObjectData& area, int index) {
  const int p = FindNearestAvailableChildPointInArea(index);
  if (p < 0) return false;
  Transform* point = area.arrayOfPoints[static_cast<size_t>(p)].get();
  if (!point) return false;
  PlayARandomPlaceOrItemSound(area.arrayOfObjectPlacedSounds, area.isLoopType, area.myAudioSource.get());
  settleInto(area, *point);
  // No completion: a character never raises the area's placed event nor takes its reset.
  world().tweens().move(transform(), point->position(), kPlaceTime);
  if (area.clipToPlay) playAnimatorState(gameObject(), area.clipToPlay->name());
  lastInteractedWithObject = area.gameObject().ref();
  return true;
}

void CharacterManager::InteractedWith() {
  showHands();
  if (auto* own = getComponent<PlacingObjectData>()) own->setEnabled(true);
  if (!isAllowToChangeAnimation) {
    DetectNearestGround(true);
    return;
  }
  World& w = world();
  const Vec3 here = transform().position();

  // Around the character. An allowed area wins over ground met in the same walk, whatever the
  // order, and an area component on a collider the character may not use is not ground either.
  bool groundAround = false;
  for (Collider2D* collider : w.physics().overlapCircle(Vec2(here), kNearRadius)) {
    PlacingObjectData* area = collider->getComponent<PlacingObjectData>();
    if (!area) {
      groundAround = groundAround || collider->gameObject().compareTag("Ground");
      continue;
    }
    for (int k = areaIndexOf(*collider, -1); k >= 0; k = areaIndexOf(*collider, k)) {
      Log::info("Object is dragged inside an area");
      if (area->arrayOfPoints.empty()) {
        settleInto(*area, area->transform());
        lastInteractedWithObject = area->gameObject().ref();
        return;
      }
      if (takePointOf(*area, k)) return;
    }
  }
  if (groundAround) {
    ChangeMySortingOrderAccordingToWorld();
    return;
  }

  // Straight below.
  bool groundBelow = false;
  for (const RaycastHit2D& hit : w.physics().raycastAll(Vec2(here), kDown)) {
    PlacingObjectData* area = hit.collider->getComponent<PlacingObjectData>();
    if (!area) {
      groundBelow = groundBelow || hit.collider->gameObject().compareTag("Ground");
      continue;
    }
    for (int k = areaIndexOf(*hit.collider, -1); k >= 0; k = areaIndexOf(*hit.collider, k)) {
      Log::info("We raycasted and get an area with points or nor..");
      if (area->arrayOfPoints.empty()) {
        settleInto(*area, area->transform());
        w.tweens().move(transform(), {here.x, hit.collider->transform().position().y, 0.0f}, kFallTime);
        lastInteractedWithObject = area->gameObject().ref();
        return;
      }
      if (takePointOf(*area, k)) return;
    }
  }
  if (groundBelow) {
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

// ---------------------------------------------------------------------------------------------
// Outfits

void CharacterManager::GetActiveDressNumber() {
  for (size_t i = 0; i < arrayOfDress.size(); ++i)
    if (arrayOfDress[i] && arrayOfDress[i]->activeSelf()) currentDressNumber = static_cast<int>(i);
}

void CharacterManager::ChangeMyDressTo(int index) {
  if (index < 0 || index >= static_cast<int>(arrayOfDress.size()) || !arrayOfDress[static_cast<size_t>(index)]) return;
  for (const Ref<GameObject>& dress : arrayOfDress)
    if (dress) dress->setActive(false);
  arrayOfDress[static_cast<size_t>(index)]->setActive(true);
}

// ---------------------------------------------------------------------------------------------
// Hand draw order

SpriteMeshRenderer* CharacterManager::drawnArm(std::string_view armName) const {
  Transform* meshes = transform().find("SpriteMeshes");
  Transform* arm = meshes ? meshes->find(armName) : nullptr;
  return arm ? arm->gameObject().getComponent<SpriteMeshRenderer>() : nullptr;
}

std::pair<int, int> CharacterManager::bodySortingRange() {
  const SpriteMeshRenderer* arms[] = {drawnArm("LeftArm_2"), drawnArm("RightArm_2")};
  std::vector<const Transform*> hands;
  for (const Ref<Transform>& hand : arrayOfHands) hands.push_back(hand.get());
  bool any = false;
  std::pair<int, int> range{0, 0};
  auto widen = [&](const Renderer& r) {
    if (&r == arms[0] || &r == arms[1] || isOrUnder(r.transform(), hands)) return;
    range = any ? std::pair{std::min(range.first, r.sortingOrder()), std::max(range.second, r.sortingOrder())}
                : std::pair{r.sortingOrder(), r.sortingOrder()};
    any = true;
  };
  for (const auto* r : gameObject().getComponentsInChildren<SpriteRenderer>(true)) widen(*r);
  for (const auto* r : gameObject().getComponentsInChildren<SpriteMeshRenderer>(true)) widen(*r);
  return any ? range : sortingOrderRange();
}

void CharacterManager::changeHandSorting(std::string_view armName, size_t hand, int orderNumber) {
  if (stopAnimationEvent) return;
  stopAnimationEvent = true;
  SpriteMeshRenderer* arm = drawnArm(armName);
  if (!arm) return;
  // Measured against the body alone, so the same event twice puts the arm in the same place
  // instead of one order further out each time a clip loops.
  const auto [low, high] = bodySortingRange();
  arm->setSortingOrder(orderNumber == 1 ? high + 1 : low - 1);
  // What the hand holds stays just in front of the hand, as its grip placed it.
  Transform* holder = hand < arrayOfHands.size() ? arrayOfHands[hand].get() : nullptr;
  Transform* grip = holder ? holder->child(0) : nullptr;
  Transform* held = grip ? grip->child(0) : nullptr;
  if (auto* item = held ? held->gameObject().getComponent<Interactable>() : nullptr)
    item->ChangeMySortingOrderAccordingToPlace(arm->sortingOrder() + 1, arm->sortingLayerName());
}

void CharacterManager::ChangeLeftHandSorting(int orderNumber) { changeHandSorting("LeftArm_2", 0, orderNumber); }
void CharacterManager::ChangeRightHandSorting(int orderNumber) { changeHandSorting("RightArm_2", 1, orderNumber); }
void CharacterManager::ResetMyAnimatorEventValues() { stopAnimationEvent = false; }

}  // namespace mh
