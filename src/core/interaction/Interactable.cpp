/*
 * Decides where a released object ends up and keeps its draw order, scale and sounds in step with
 * that place. The start values taken in awake() and start() are what ResetMe() and the placing
 * helpers put back later. InteractedWith() tries areas touching the object, then ground touching
 * it, then what lies below, and stops at the first that accepts it. Glides and falls run as
 * tweens, so code after a placing call runs before the object has arrived, and the completion
 * callbacks test their Refs before using them. lastInteractedWithObject records the area, which
 * ItemMover rewinds on the next pick-up.
 */
#include "core/interaction/Interactable.h"

#include <cmath>
#include <cstdlib>

#include "core/audio/OwnLoopSource.h"
#include "core/audio/SoundManager.h"
#include "core/input/MainScript.h"
#include "core/interaction/AnimatorPlayback.h"
#include "core/interaction/ItemMover.h"
#include "core/interaction/PlacingObjectData.h"
#include "platform/anim/AnimationClip.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/CollisionLayers.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/skeleton/SpriteMeshRenderer.h"
#include "platform/time/Random.h"
#include "platform/tween/TweenManager.h"

namespace mh {

namespace {
constexpr float kPlaceTime = 0.25f;
constexpr float kFallTime = 0.5f;
const Vec2 kDown{0.0f, -3.0f};
}  // namespace

void Interactable::describe(Fields<Interactable>& f) {
  f.field("arrayOfAreasToCollideWith", &Interactable::arrayOfAreasToCollideWith);
  f.field("isAllowToDrag", &Interactable::isAllowToDrag);
  f.field("isCheckDownwards", &Interactable::isCheckDownwards);
  f.field("isAllowToChangeAnimation", &Interactable::isAllowToChangeAnimation);
  f.field("animationToTrigger", &Interactable::animationToTrigger);
  f.field("tappingSound", &Interactable::tappingSound);
  f.field("arrayOfObjectPlacedSounds", &Interactable::arrayOfObjectPlacedSounds);
  f.field("isLoopType", &Interactable::isLoopType);
  f.field("ClipVolume", &Interactable::ClipVolume);
  f.state("initSortingOrder", &Interactable::initSortingOrder);
  f.state("lastInteractedWithObject", &Interactable::lastInteractedWithObject);
  f.state("boundsArea", &Interactable::boundsArea);
  f.method("InteractedWith", &Interactable::InteractedWith);
  f.method("ResetMe", &Interactable::ResetMe);
  f.method("PlayLoopSound", &Interactable::PlayLoopSound);
  f.method("StopLoopSound", &Interactable::StopLoopSound);
}

void Interactable::awake() {
  // Scale and position are local values, so they only make sense under the parent that start()
  // records in initParent.
  originalScale = transform().localScale();
  originalPosition = transform().localPosition();
  gameObject().setLayer(CollisionLayers::nameToLayer("InteractableObject"));
}

void Interactable::start() {
  Transform* parent = transform().parent();
  // An object at the scene root gets an empty reference, and ResetMe() then passes a null parent
  // to put it back at the root.
  initParent = parent ? parent->gameObject().transformRef() : Ref<Transform>();
  originalRotation = transform().localRotation();
  initSortingOrder = GetLowesetSortingOrder();
  if (const auto* sprite = gameObject().getComponentInChildren<SpriteRenderer>())
    boundsArea = sprite->bounds().size.x;
  else if (const auto* mesh = gameObject().getComponentInChildren<SpriteMeshRenderer>())
    boundsArea = mesh->bounds().size.x;
  // Only looping items get a source of their own here; while myAudioSource is empty,
  // PlayLoopSound() and StopLoopSound() return without doing anything.
  if (isLoopType) myAudioSource = addOwnLoopSource(gameObject(), ClipVolume);
}

// ---------------------------------------------------------------------------------------------
// Draw order

std::pair<int, int> Interactable::sortingOrderRange() {
  // One walk that allocates nothing: the drag controller asks this of every draggable under
  // the finger.
  std::pair<int, int> range{0, 0};
  // The first order found has to replace the 0,0 start instead of widening it: orders 5 and 8 must
  // give 5 to 8, not 0 to 8. With no renderer at all the range stays 0,0.
  bool any = false;
  auto widen = [&](int order) {
    range = any ? std::pair{std::min(range.first, order), std::max(range.second, order)} : std::pair{order, order};
    any = true;
  };
  gameObject().visitTree(true, [&](GameObject& o) {
    for (const auto& c : o.components()) {
      // A component waiting to be destroyed must not stretch the range.
      if (c->isMarkedForDestroy()) continue;
      if (const auto* sprite = componentCast<SpriteRenderer>(c.get())) widen(sprite->sortingOrder());
      else if (const auto* mesh = componentCast<SpriteMeshRenderer>(c.get())) widen(mesh->sortingOrder());
    }
    return true;
  });
  return range;
}

int Interactable::GetLowesetSortingOrder() { return sortingOrderRange().first; }
int Interactable::GetHighestSortingOrder() { return sortingOrderRange().second; }

void Interactable::ChangeMySortingOrderAccordingToPlace(int l, const std::string& sortingOrderLayer) {
  // The lowest order is read once, before anything is changed, because both loops measure from it.
  // Orders 3, 4 and 7 moved to l = 20 become 20, 21 and 24, so the parts keep their order among
  // themselves. Reading it again inside a loop would mix old and new orders.
  const int low = GetLowesetSortingOrder();
  for (auto* r : gameObject().getComponentsInChildren<SpriteRenderer>(true)) {
    r->setSortingLayerName(sortingOrderLayer);
    r->setSortingOrder(l + (r->sortingOrder() - low));
  }
  for (auto* r : gameObject().getComponentsInChildren<SpriteMeshRenderer>(true)) {
    r->setSortingLayerName(sortingOrderLayer);
    r->setSortingOrder(r->sortingOrder() + (l - low));
  }
}

int Interactable::depthOrderFor(float worldY) {
  // With a half height of 5, a worldY of 2 gives 500 - 200 = 300 and a worldY of -1.5 gives 500 +
  // 150 = 650, so an object lower on the screen gets the higher order. The absolute value keeps
  // the result from going negative above the top.
  const int top = static_cast<int>(std::trunc(MainScript::maxHeightFromCenter * 100.0f));
  const int here = static_cast<int>(std::trunc(worldY * 100.0f));
  return std::abs(top - here);
}

void Interactable::ChangeMySortingOrderAccordingToWorld() {
  // Order and scale both follow from the current height, so this has to run once the object has
  // come to rest; a falling object calls it from the tween's completion.
  const int order = depthOrderFor(transform().position().y);
  if (ItemMover::instance) ItemMover::instance->ChangeMyScaleAccordingToWorld(transform());
  ChangeMySortingOrderAccordingToPlace(order, "Default");
}

// ---------------------------------------------------------------------------------------------
// Sounds

void Interactable::PlayARandomPlaceOrItemSound(const std::vector<std::shared_ptr<const AudioClip>>& PODSounds,
                                               bool isLoop, AudioSource* mySource) {
  // The area's sounds come first, and the item's own list is used only when the area has none. Two
  // flags are in play: isLoop belongs to the area's sounds, isLoopType to the item's. A looping
  // area without a source plays nothing and does not fall back to the item.
  if (!PODSounds.empty()) {
    const auto& clip = PODSounds[static_cast<size_t>(Random::range(0, static_cast<int>(PODSounds.size())))];
    if (!isLoop) {
      if (SoundManager::instance) SoundManager::instance->PlayEffect(clip);
    } else if (mySource) {
      mySource->clip = clip;
      mySource->play();
    }
  } else if (!arrayOfObjectPlacedSounds.empty()) {
    if (isLoopType) {
      PlayLoopSound();
    } else if (SoundManager::instance) {
      const auto n = static_cast<int>(arrayOfObjectPlacedSounds.size());
      SoundManager::instance->PlayEffect(arrayOfObjectPlacedSounds[static_cast<size_t>(Random::range(0, n))]);
    }
  }
}

void Interactable::PlayLoopSound() {
  if (!myAudioSource || arrayOfObjectPlacedSounds.empty()) return;
  const auto n = static_cast<int>(arrayOfObjectPlacedSounds.size());
  // The index relies on an exclusive upper bound: three clips ask for range(0, 3) and may use 0, 1
  // or 2.
  myAudioSource->clip = arrayOfObjectPlacedSounds[static_cast<size_t>(Random::range(0, n))];
  myAudioSource->play();
}

void Interactable::StopLoopSound() {
  if (!myAudioSource) return;
  myAudioSource->stop();
  myAudioSource->clip.reset();
}

// ---------------------------------------------------------------------------------------------
// Events

void Interactable::StartAction() { OnTouchDown.raise(); }
void Interactable::EndAction() { OnTouchEnded.raise(); }

// ---------------------------------------------------------------------------------------------
// Settling

int Interactable::FindNearestAvailableChildPointInArea(int Index) {
  // Returns an index into the area's arrayOfPoints, or -1 when the index is out of range, the
  // collider or its area is gone, or no point is available.
  if (Index < 0 || Index >= static_cast<int>(arrayOfAreasToCollideWith.size())) return -1;
  Collider2D* collider = arrayOfAreasToCollideWith[static_cast<size_t>(Index)].get();
  PlacingObjectData* area = collider ? collider->getComponent<PlacingObjectData>() : nullptr;
  if (!area || area->arrayOfPoints.empty()) return -1;
  const Vec3 here = transform().position();
  const Transform* parent = transform().parent();
  // Lowest score wins. A free point scores its distance, the object's own point scores -1 and so
  // beats any distance, and 100 marks a point that cannot be used.
  std::vector<float> scores(area->arrayOfPoints.size(), 0.0f);
  for (size_t i = 0; i < scores.size(); ++i) {
    const Transform* point = area->arrayOfPoints[i].get();
    if (!point) {
      scores[i] = 100.0f;  // a point that is gone can take nothing
    } else if (point->childCount() == 0) {
      scores[i] = glm::distance(here, point->position());
    } else if (parent == point) {
      scores[i] = -1.0f;  // its own point: it stays there
    } else {
      // Taken by something else. An object released while it still hangs elsewhere (the refresh
      // after a load, a generator's hand-out) would otherwise score 0 here and land on top of
      // what the point holds.
      scores[i] = 100.0f;
    }
  }
  // Starting from -1 when the first point is unusable lets a fully taken area report -1, since no
  // later score of 100 is below 100. Scores of 100, 2.5 and 1.5 move the result from -1 to 1 and
  // then to 2.
  int result = scores[0] == 100.0f ? -1 : 0;
  float best = scores[0];
  for (size_t i = 1; i < scores.size(); ++i)
    if (best > scores[i]) {
      result = static_cast<int>(i);
      best = scores[i];
    }
  return result;
}

PlacingObjectData* Interactable::placingAreaOf(Collider2D& collider) const {
  PlacingObjectData* area = collider.getComponent<PlacingObjectData>();
  // A disabled area counts as no area, so callers go on to check that collider for the Ground tag
  // instead.
  return area && area->enabled() ? area : nullptr;
}

int Interactable::areaIndexOf(const Collider2D& collider, int after) const {
  // Searches from the entry behind `after`, so callers start with -1 and pass the last index to go
  // on. A collider missing from the list gives -1 at once, which is how an object ignores areas
  // not meant for it.
  for (int k = after + 1; k < static_cast<int>(arrayOfAreasToCollideWith.size()); ++k)
    if (arrayOfAreasToCollideWith[static_cast<size_t>(k)].get() == &collider) return k;
  return -1;
}

void Interactable::placeOnPoint(PlacingObjectData& area, Transform& point, std::function<void()> arrived) {
  PlayARandomPlaceOrItemSound(area.arrayOfObjectPlacedSounds, area.isLoopType, area.myAudioSource.get());
  // Reparenting comes before the glide, so the point counts as taken from this moment and no other
  // object can choose it while this one is still on its way.
  transform().setParent(&point, true);
  transform().setLocalScale(originalScale);
  transform().setLocalRotation(originalRotation);
  ChangeMySortingOrderAccordingToPlace(area.getSortingOrderToPlace(), "Default");
  // The area or the point may be destroyed during the glide. The callback holds Refs and gives up
  // if either is gone, in which case `arrived` is not called either.
  Ref<PlacingObjectData> areaRef = area.ref<PlacingObjectData>();
  Ref<Transform> pointRef = point.gameObject().transformRef();
  world().tweens().move(transform(), point.position(), kPlaceTime).onComplete([areaRef, pointRef, arrived] {
    if (!areaRef || !pointRef) return;
    areaRef->PlayObjectPlacedEvent(*pointRef);
    if (arrived) arrived();
  });
}

void Interactable::settleInPointlessArea(PlacingObjectData& area) {
  // No glide, placed sound or placed event here: the object hangs under the area where it was let
  // go, and any movement is up to the caller.
  transform().setParent(&area.transform(), true);
  transform().setLocalScale(originalScale);
  ChangeMySortingOrderAccordingToPlace(area.getSortingOrderToPlace(), "Default");
  if (animationToTrigger) playOwnState(*animationToTrigger);
  lastInteractedWithObject = area.gameObject().ref();
}

void Interactable::playOwnState(const AnimationClip& clip) { playAnimatorState(gameObject(), clip.name()); }

void Interactable::InteractedWith() {
  World& w = world();
  TweenManager& tweens = w.tweens();
  const Vec3 here = transform().position();

  // 1. An area around the object.
  bool groundAround = false;
  // The search radius is a quarter of the measured width: a sprite 2 units wide looks 0.5 around
  // its centre. Ground is only noted in this loop, because a later collider may still be an area
  // that accepts the object.
  for (Collider2D* collider : w.physics().overlapCircle(Vec2(here), boundsArea * 0.25f)) {
    PlacingObjectData* area = placingAreaOf(*collider);
    if (!area) {
      groundAround = groundAround || collider->gameObject().compareTag("Ground");
      continue;
    }
    for (int k = areaIndexOf(*collider, -1); k >= 0; k = areaIndexOf(*collider, k)) {
      Log::info("Object is dragged inside an area");
      if (area->arrayOfPoints.empty()) {
        settleInPointlessArea(*area);
        return;
      }
      const int i = FindNearestAvailableChildPointInArea(k);
      // A full area does not end the search; the next listing or collider gets its turn, and after
      // those the ground and the checks below.
      if (i < 0) continue;
      placeOnPoint(*area, *area->arrayOfPoints[static_cast<size_t>(i)]);
      if (area->isTouchedObjectReset) {
        Ref<Interactable> self = ref<Interactable>();
        // The shrink to half size lasts as long as the glide and runs beside it. ResetMe() then
        // restores the start scale along with the place.
        tweens.scale(transform(), 0.5f, kPlaceTime).onComplete([self] {
          if (self) self->ResetMe();
        });
        return;
      }
      if (area->clipToPlay) {
        playOwnState(*area->clipToPlay);
      } else if (animationToTrigger) {
        // The point is already the parent, so local zero is the point itself and the object snaps
        // there. The glide is paused first, as it would otherwise go on writing the position.
        tweens.pause(transform());
        transform().setLocalPosition({0, 0, 0});
        playAnimatorState(area->gameObject(), animationToTrigger->name());
        // If the area can itself be picked up, this keeps ItemMover from restarting its first clip
        // while the triggered one plays. ItemMover sets the flag again when this item is next
        // lifted off.
        if (auto* areaInteractable = area->getComponent<Interactable>()) areaInteractable->isAllowToChangeAnimation = false;
      }
      lastInteractedWithObject = area->gameObject().ref();
      return;
    }
  }
  if (groundAround) {
    ChangeMySortingOrderAccordingToWorld();
    return;
  }

  // 2. Straight to the ground.
  if (!isCheckDownwards) {
    DetectNearestGround(false);
    return;
  }

  // 3. An area straight below.
  const auto hits = w.physics().raycastAll(Vec2(here), kDown);
  // Nothing at all below sends the object home, whereas DetectNearestGround() leaves it where it
  // is when it finds no floor.
  if (hits.empty()) {
    ResetMe();
    return;
  }
  bool groundBelow = false;
  for (const RaycastHit2D& hit : hits) {
    PlacingObjectData* area = placingAreaOf(*hit.collider);
    if (!area) {
      groundBelow = groundBelow || hit.collider->gameObject().compareTag("Ground");
      continue;
    }
    for (int k = areaIndexOf(*hit.collider, -1); k >= 0; k = areaIndexOf(*hit.collider, k)) {
      Log::info("We raycasted and get an area with points or nor..");
      if (area->arrayOfPoints.empty()) {
        // Dropped from above: it falls straight down onto the area's height.
        tweens.move(transform(), {here.x, hit.collider->transform().position().y, 0.0f}, kFallTime);
        // Parent, sorting and animation change at once, while the half-second fall is still
        // running.
        settleInPointlessArea(*area);
        return;
      }
      const int i = FindNearestAvailableChildPointInArea(k);
      if (i < 0) continue;
      // From below, a resetting area shrinks the object to nothing once it has arrived.
      Ref<PlacingObjectData> areaRef = area->ref<PlacingObjectData>();
      Ref<Interactable> self = ref<Interactable>();
      placeOnPoint(*area, *area->arrayOfPoints[static_cast<size_t>(i)], [areaRef, self] {
        if (!areaRef || !areaRef->isTouchedObjectReset || !self) return;
        World::current().tweens().scale(self->transform(), 0.0f, kPlaceTime).onComplete([self] {
          if (self) self->ResetMe();
        });
      });
      // Only the area's clip counts on this path; animationToTrigger is not used for a point
      // reached from above.
      if (area->clipToPlay) playOwnState(*area->clipToPlay);
      lastInteractedWithObject = area->gameObject().ref();
      return;
    }
  }

  // 4. The floor below, or back to the start.
  if (groundBelow)
    DetectNearestGround(false);
  else
    ResetMe();
}

void Interactable::DetectNearestGround(bool onGround) {
  World& w = world();
  const Vec3 here = transform().position();
  if (onGround) {
    for (Collider2D* c : w.physics().overlapCircle(Vec2(here), 0.1f))
      if (c->gameObject().compareTag("Ground")) {
        ChangeMySortingOrderAccordingToWorld();
        return;
      }
  }
  const Transform* nearest = nullptr;
  float nearestDistance = 100.0f;
  for (const RaycastHit2D& hit : w.physics().raycastAll(Vec2(here), kDown)) {
    if (!hit.collider->gameObject().compareTag("Ground")) continue;
    // Distance is taken to the ground object's own position, not to where the ray hit. From (0,
    // 3), a ground placed at (4, 0) is 5 away and one at (0, -1) is 4 away, so the second wins.
    // Ground 100 or more away is ignored.
    const float d = glm::distance(here, hit.collider->transform().position());
    if (d < nearestDistance) {
      nearest = &hit.collider->transform();
      nearestDistance = d;
    }
  }
  if (!nearest) {
    // Nothing to fall to: stay where it was let go.
    ChangeMySortingOrderAccordingToWorld();
    return;
  }
  Ref<Interactable> self = ref<Interactable>();
  // Only the height changes, so the object lands straight below its release point. Sorting and
  // scale wait for the landing because both depend on the final height.
  w.tweens().moveY(transform(), nearest->position().y, kFallTime).onComplete([self] {
    if (self) self->ChangeMySortingOrderAccordingToWorld();
  });
}

void Interactable::ResetMe() {
  // The parent goes first: the saved scale and position are local to it and would put the object
  // elsewhere under any other parent.
  transform().setParent(initParent.get(), true);
  transform().setLocalScale(originalScale);
  transform().setLocalPosition(originalPosition);
  transform().setRotation(originalRotation);
  // Also takes the sprites off the drag layer and back to the starting order.
  ChangeMySortingOrderAccordingToPlace(initSortingOrder, "Default");
}

}  // namespace mh
