/*
 * Finds a place for a released object and reports whether something took it, leaving ground and
 * failure to the subclass. settleAround and settleBelow differ in how they find colliders and in
 * whether a point-less area makes the object fall; both pass areas to settleIn, which adopts the
 * object directly or asks takePointOf for a free point. Parent, scale and sorting change at once,
 * while the position follows by tween. Looks and arm sorting work apart from settling, with the
 * arms ordered against the rest of the body.
 */
#include "characters/CharacterRelease.h"

#include <algorithm>

#include "core/interaction/AnimatorPlayback.h"
#include "core/interaction/PlacingObjectData.h"
#include "platform/anim/AnimationClip.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"
#include "platform/skeleton/SpriteMeshRenderer.h"
#include "platform/tween/TweenManager.h"

namespace mh {

namespace {
constexpr float kNearRadius = 0.15f;
constexpr float kPlaceTime = 0.25f;
constexpr float kFallTime = 0.5f;
const Vec2 kDown{0.0f, -1.0f};

bool isOrUnder(const Transform& t, const Transform* root) { return root && t.isChildOf(*root); }
}  // namespace

// ---------------------------------------------------------------------------------------------
// Settling

void CharacterRelease::settleInto(PlacingObjectData& area, Transform& parent) {
  transform().setParent(&parent, true);
  // Set after the re-parenting, so whatever that did to the local scale is overwritten.
  transform().setLocalScale(originalScale);
  ChangeMySortingOrderAccordingToPlace(area.getSortingOrderToPlace(), "Default");
}

// Both refusals come before the sound and the re-parenting, so a false return leaves the object
// untouched and the caller free to try the next area.
bool CharacterRelease::takePointOf(PlacingObjectData& area, int index) {
  const int p = FindNearestAvailableChildPointInArea(index);
  if (p < 0) return false;
  Transform* point = area.arrayOfPoints[static_cast<size_t>(p)].get();
  if (!point) return false;
  PlayARandomPlaceOrItemSound(area.arrayOfObjectPlacedSounds, area.isLoopType, area.myAudioSource.get());
  // The point becomes the parent now, before the glide ends, so the object already hangs under it
  // while still moving.
  settleInto(area, *point);
  // No completion: neither a character nor a sheet raises the area's placed event or takes its
  // reset.
  world().tweens().move(transform(), point->position(), kPlaceTime);
  if (area.clipToPlay) playAnimatorState(gameObject(), area.clipToPlay->name());
  lastInteractedWithObject = area.gameObject().ref();
  return true;
}

bool CharacterRelease::settleIn(Collider2D& collider, PlacingObjectData& area, std::string_view logLine,
                                bool fallOntoIt) {
  // Read before the re-parenting, so the fall runs straight down from where the object was let go.
  const Vec3 here = transform().position();
  // One collider may stand in the list more than once. If it is entries 1 and 4, k is 1 first;
  // should that entry have no free point, the search resumes after it and k becomes 4, until a
  // negative index ends the loop.
  for (int k = areaIndexOf(collider, -1); k >= 0; k = areaIndexOf(collider, k)) {
    Log::info(logLine);
    // Without points there is nothing to run out of: such an area takes the object whatever it
    // already holds.
    if (area.arrayOfPoints.empty()) {
      settleInto(area, area.transform());
      if (fallOntoIt) world().tweens().move(transform(), {here.x, collider.transform().position().y, 0.0f}, kFallTime);
      lastInteractedWithObject = area.gameObject().ref();
      return true;
    }
    if (takePointOf(area, k)) return true;
  }
  return false;
}

// groundMet counts only when false is returned. On true the walk stopped early, so ground further
// on was not looked at.
bool CharacterRelease::settleAround(bool& groundMet) {
  // An allowed area wins over ground met in the same walk, whatever the order, and an area
  // component on a collider the object may not use is not ground either. A switched-off area
  // takes it all the same.
  groundMet = false;
  for (Collider2D* collider : world().physics().overlapCircle(Vec2(transform().position()), kNearRadius)) {
    PlacingObjectData* area = collider->getComponent<PlacingObjectData>();
    if (!area) {
      groundMet = groundMet || collider->gameObject().compareTag("Ground");
      continue;
    }
    if (settleIn(*collider, *area, "Object is dragged inside an area", false)) return true;
  }
  return false;
}

// An area that refuses does not end the walk. With a full seat above a free rug, the seat fails
// and the rug, met next, takes the object.
bool CharacterRelease::settleBelow(bool& groundMet) {
  groundMet = false;
  for (const RaycastHit2D& hit : world().physics().raycastAll(Vec2(transform().position()), kDown)) {
    PlacingObjectData* area = hit.collider->getComponent<PlacingObjectData>();
    if (!area) {
      groundMet = groundMet || hit.collider->gameObject().compareTag("Ground");
      continue;
    }
    if (settleIn(*hit.collider, *area, "We raycasted and get an area with points or nor..", true)) return true;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// Looks

void CharacterRelease::GetActiveDressNumber() {
  // Wardrobe calls this before stepping, since ChangeMyDressTo does not write the number back;
  // without it each tap would count from a stale look.
  if (const std::optional<int> shown = shownLook()) currentDressNumber = *shown;
}

std::optional<int> CharacterRelease::shownLook() const {
  std::optional<int> shown;
  for (size_t i = 0; i < arrayOfDress.size(); ++i)
    if (arrayOfDress[i] && arrayOfDress[i]->activeSelf()) shown = static_cast<int>(i);
  return shown;
}

void CharacterRelease::ShowLook(int index) {
  // The same guard as in ChangeMyDressTo, needed here too so that currentDressNumber never takes
  // an index whose look will not be shown.
  if (index < 0 || index >= static_cast<int>(arrayOfDress.size()) || !arrayOfDress[static_cast<size_t>(index)]) return;
  currentDressNumber = index;
  ChangeMyDressTo(index);
}

void CharacterRelease::ChangeMyDressTo(int index) {
  // Checked before the hiding loop, so a bad index or an empty entry keeps the present look
  // instead of leaving none.
  if (index < 0 || index >= static_cast<int>(arrayOfDress.size()) || !arrayOfDress[static_cast<size_t>(index)]) return;
  for (const Ref<GameObject>& dress : arrayOfDress)
    if (dress) dress->setActive(false);
  arrayOfDress[static_cast<size_t>(index)]->setActive(true);
}

// ---------------------------------------------------------------------------------------------
// Hand draw order

Transform* CharacterRelease::handHolder(size_t) const { return nullptr; }

SpriteMeshRenderer* CharacterRelease::drawnArm(std::string_view armName) const {
  Transform* meshes = transform().find("SpriteMeshes");
  Transform* arm = meshes ? meshes->find(armName) : nullptr;
  return arm ? arm->gameObject().getComponent<SpriteMeshRenderer>() : nullptr;
}

// Leaving out the arms and held things keeps an arm's new order from feeding the next measurement.
std::pair<int, int> CharacterRelease::bodySortingRange() {
  const SpriteMeshRenderer* arms[] = {drawnArm("LeftArm_2"), drawnArm("RightArm_2")};
  const Transform* hands[] = {handHolder(0), handHolder(1)};
  bool any = false;
  std::pair<int, int> range{0, 0};
  auto widen = [&](const Renderer& r) {
    if (&r == arms[0] || &r == arms[1] || isOrUnder(r.transform(), hands[0]) || isOrUnder(r.transform(), hands[1]))
      return;
    // The first renderer replaces the initial zeros instead of widening them: orders 5 and 8 give
    // 5 to 8, not 0 to 8.
    range = any ? std::pair{std::min(range.first, r.sortingOrder()), std::max(range.second, r.sortingOrder())}
                : std::pair{r.sortingOrder(), r.sortingOrder()};
    any = true;
  };
  for (const auto* r : gameObject().getComponentsInChildren<SpriteRenderer>(true)) widen(*r);
  for (const auto* r : gameObject().getComponentsInChildren<SpriteMeshRenderer>(true)) widen(*r);
  // When nothing but arms and held things is found, the range of the whole object stands in.
  return any ? range : sortingOrderRange();
}

void CharacterRelease::changeHandSorting(std::string_view armName, size_t hand, int orderNumber) {
  // Both hands share this flag, so a left-hand event also shuts out a right-hand one until the
  // reset.
  if (stopAnimationEvent) return;
  stopAnimationEvent = true;
  SpriteMeshRenderer* arm = drawnArm(armName);
  if (!arm) return;
  // Measured against the body alone, so the same event twice puts the arm in the same place
  // instead of one order further out each time a clip loops.
  const auto [low, high] = bodySortingRange();
  // With a body spanning 3 to 9, orderNumber 1 gives the arm 10 and other values give it 2.
  arm->setSortingOrder(orderNumber == 1 ? high + 1 : low - 1);
  // What the hand holds stays just in front of the hand, as its grip placed it.
  Transform* holder = handHolder(hand);
  // The grip is the holder's first child, the same one CharacterPlaces offers as an area, and only
  // the grip's first child counts as held.
  Transform* grip = holder ? holder->child(0) : nullptr;
  Transform* held = grip ? grip->child(0) : nullptr;
  if (auto* item = held ? held->gameObject().getComponent<Interactable>() : nullptr)
    item->ChangeMySortingOrderAccordingToPlace(arm->sortingOrder() + 1, arm->sortingLayerName());
}

void CharacterRelease::ChangeLeftHandSorting(int orderNumber) { changeHandSorting("LeftArm_2", 0, orderNumber); }
void CharacterRelease::ChangeRightHandSorting(int orderNumber) { changeHandSorting("RightArm_2", 1, orderNumber); }
void CharacterRelease::ResetMyAnimatorEventValues() { stopAnimationEvent = false; }

}  // namespace mh
