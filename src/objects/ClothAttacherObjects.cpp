/*
 * Decides where a released folded cloth ends up. InteractedWith tries the colliders around it,
 * then those straight below, and stops at the first that accepts: a tagged bed sheet trades
 * patterns with the cloth, a placing area adopts it, and ground gives it a world sorting order. If
 * none accepts, the cloth is reset. The settle methods report failure when an area is full, which
 * lets the search go on; movement is left to tweens, whose callbacks check that the cloth still
 * exists.
 */
#include "objects/ClothAttacherObjects.h"

#include "characters/BedSheetChanger.h"
#include "core/interaction/AnimatorPlayback.h"
#include "core/interaction/PlacingObjectData.h"
#include "platform/anim/AnimationClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenManager.h"

namespace mh {

namespace {
constexpr float kPlaceTime = 0.25f;
constexpr float kFallTime = 0.5f;
constexpr float kGrowBackTime = 1.0f;
const Vec2 kDown{0.0f, -1.0f};
}  // namespace

void ClothAttacherObjects::describe(Fields<ClothAttacherObjects>& f) {
  f.field("arrayOfFoldedTextures", &ClothAttacherObjects::arrayOfFoldedTextures);
  f.field("currentIndexHolding", &ClothAttacherObjects::currentIndexHolding);
  f.field("targetObjectTag", &ClothAttacherObjects::targetObjectTag);
  f.state("mySpriteRenderer", &ClothAttacherObjects::mySpriteRenderer);
  f.method("GoToGround", &ClothAttacherObjects::GoToGround);
}

void ClothAttacherObjects::start() {
  Interactable::start();
  if (auto* sprite = getComponent<SpriteRenderer>()) mySpriteRenderer = sprite->ref<SpriteRenderer>();
}

// ---------------------------------------------------------------------------------------------
// Release

void ClothAttacherObjects::InteractedWith() {
  World& w = world();
  const Vec3 here = transform().position();
  // The search radius is a quarter of the picture's width, so a cloth 2 units wide reaches 0.5
  // units. It follows the current picture and can change after a pattern swap.
  const float r = (mySpriteRenderer ? mySpriteRenderer->bounds().size.x : boundsArea) * 0.25f;

  // Around the cloth: the first sheet, area or floor met decides.
  for (Collider2D* collider : w.physics().overlapCircle(Vec2(here), r)) {
    GameObject& other = collider->gameObject();
    // The tag is tested for emptiness first, so a cloth without a target tag never trades with a
    // sheet.
    if (!targetObjectTag.empty() && other.compareTag(targetObjectTag)) {
      if (auto* sheet = other.getComponent<BedSheetChanger>()) {
        swapPatternsWith(*sheet);
        GoToGround();
        return;
      }
    }
    if (auto* area = collider->getComponent<PlacingObjectData>()) {
      // A full area does not end the search. Having a placing area also takes precedence over the
      // tag: an object with both is never treated as plain ground here.
      if (settleAround(*collider, *area)) return;
    } else if (other.compareTag("Ground")) {
      // Ground this close means the cloth is already down, so only its drawing order changes and
      // no fall starts.
      ChangeMySortingOrderAccordingToWorld();
      return;
    }
  }

  // Straight below, nearest first.
  for (const RaycastHit2D& hit : w.physics().raycastAll(Vec2(here), kDown)) {
    if (auto* area = hit.collider->getComponent<PlacingObjectData>()) {
      if (settleBelow(*hit.collider, *area)) return;
    } else if (hit.collider->gameObject().compareTag("Ground")) {
      GoToGround();
      return;
    }
  }

  // Nothing took it. In a room that is only ever under the floor or past its edge, where a cloth
  // left lying would be out of every finger's reach: it goes back where it started.
  ResetMe();
}

// The sheet's number is saved before it is overwritten. A cloth holding 2 dropped on a sheet
// showing 0 leaves the sheet with 2 and the cloth with 0, so dropping it again swaps them back.
void ClothAttacherObjects::swapPatternsWith(BedSheetChanger& sheet) {
  const int sheetShowed = sheet.currentDressNumber;
  sheet.currentDressNumber = currentIndexHolding;
  sheet.ChangeMyDressTo(sheet.currentDressNumber);
  HoldPattern(sheetShowed);
}

// The index is kept even when there is no folded picture for it; the old picture then stays, but
// the next swap still passes the number on.
void ClothAttacherObjects::HoldPattern(int index) {
  currentIndexHolding = index;
  if (mySpriteRenderer && index >= 0 && index < static_cast<int>(arrayOfFoldedTextures.size()))
    mySpriteRenderer->sprite = arrayOfFoldedTextures[static_cast<size_t>(index)];
  fitColliderToSprite();
}

// Replaces the box, because folded pictures can differ in size and pivot. Without a sprite the new
// box keeps its default size.
void ClothAttacherObjects::fitColliderToSprite() {
  if (auto* old = getComponent<BoxCollider2D>()) world().destroy(*old);
  auto& box = gameObject().addComponent<BoxCollider2D>();
  const Sprite* sprite = mySpriteRenderer ? mySpriteRenderer->sprite.get() : nullptr;
  if (!sprite) return;
  const Vec2 size = sprite->worldSize();
  box.size = size;
  // Moves the box from the pivot to the picture's middle. With pivot (0.5, 0) and size (2, 1) the
  // offset is (0, 0.5), so a picture that stands on its pivot is covered from bottom to top.
  box.offset = (Vec2(0.5f, 0.5f) - sprite->pivot()) * size;
}

// Tries each area index that matches the collider until one has a free point. An area without
// points accepts at once, with no sound and no movement.
bool ClothAttacherObjects::settleAround(Collider2D& collider, PlacingObjectData& area) {
  for (int k = areaIndexOf(collider, -1); k >= 0; k = areaIndexOf(collider, k)) {
    Log::info("Object is dragged inside an area");
    if (area.arrayOfPoints.empty()) {
      settleInArea(area);  // it stays where it was dropped
      return true;
    }
    const int i = FindNearestAvailableChildPointInArea(k);
    if (i < 0) continue;
    Transform& point = *area.arrayOfPoints[static_cast<size_t>(i)];
    PlayARandomPlaceOrItemSound(area.arrayOfObjectPlacedSounds, area.isLoopType, area.myAudioSource.get());
    settleOnPoint(area, point);
    if (area.isTouchedObjectReset) shrinkAndGoHome();
    if (area.clipToPlay) {
      // The cloth already hangs under the point, so this climb ends at the root of the area's
      // hierarchy and the clip plays there; settleBelow plays its clip through playOwnState
      // instead.
      Transform* top = &transform();
      while (top->parent()) top = top->parent();
      playAnimatorState(top->gameObject(), area.clipToPlay->name());
    }
    return true;
  }
  return false;
}

// The counterpart of settleAround for an area found by the downward ray. It plays no placing sound
// and ignores isTouchedObjectReset.
bool ClothAttacherObjects::settleBelow(const Collider2D& collider, PlacingObjectData& area) {
  for (int k = areaIndexOf(collider, -1); k >= 0; k = areaIndexOf(collider, k)) {
    Log::info("We raycasted and get an area with points or nor..");
    if (area.arrayOfPoints.empty()) {
      const Vec3 here = transform().position();
      settleInArea(area);
      // Falls straight down: x stays as dropped, while y comes from the position of the area's
      // object, not from the point where the ray struck.
      world().tweens().move(transform(), {here.x, collider.transform().position().y, 0.0f}, kFallTime);
      return true;
    }
    const int i = FindNearestAvailableChildPointInArea(k);
    if (i < 0) continue;
    settleOnPoint(area, *area.arrayOfPoints[static_cast<size_t>(i)]);
    if (area.clipToPlay) playOwnState(*area.clipToPlay);
    return true;
  }
  return false;
}

// Parent, then scale, then glide: the world position survives the change of parent, so the cloth
// slides from where it was dropped, and its local scale is put right under the new parent.
void ClothAttacherObjects::settleOnPoint(PlacingObjectData& area, Transform& point) {
  transform().setParent(&point, true);
  transform().setLocalScale(originalScale);
  ChangeMySortingOrderAccordingToPlace(area.getSortingOrderToPlace(), "Default");
  world().tweens().move(transform(), point.position(), kPlaceTime);
}

void ClothAttacherObjects::settleInArea(PlacingObjectData& area) {
  transform().setParent(&area.transform(), true);
  transform().setLocalScale(originalScale);
  ChangeMySortingOrderAccordingToPlace(area.getSortingOrderToPlace(), "Default");
}

void ClothAttacherObjects::shrinkAndGoHome() {
  Ref<ClothAttacherObjects> self = ref<ClothAttacherObjects>();
  // The cloth may be destroyed while it shrinks, so the callback holds a Ref and takes the tween
  // manager from the current world.
  world().tweens().scale(transform(), 0.0f, kPlaceTime).onComplete([self] {
    if (!self) return;
    // Home is where it started: under its first parent at its first local place (its first local
    // position read as a world one would strand a cloth that began on a shelf in mid-room).
    TweenManager& tweens = World::current().tweens();
    // The slide onto the point lasts as long as the shrink and may still be alive; it is killed
    // before ResetMe so that it can't pull the cloth away from home.
    tweens.kill(self->transform());
    self->ResetMe();
    // Set after ResetMe so that the growth starts from nothing, whatever scale the reset left.
    self->transform().setLocalScale({0, 0, 0});
    tweens.scale(self->transform(), self->originalScale, kGrowBackTime);
  });
}

// ---------------------------------------------------------------------------------------------
// Falling

void ClothAttacherObjects::GoToGround() {
  // Nearest is measured to each ground object's own position, not to its surface. The cloth then
  // falls to that object's y and keeps its x, even if the object lies off to one side.
  const Vec3 here = transform().position();
  const Transform* nearest = nullptr;
  float best = 0.0f;
  // Ties keep the first found.
  for (GameObject* ground : world().findAllWithTag("Ground")) {
    const float d = glm::distance(here, ground->transform().position());
    if (!nearest || d < best) {
      nearest = &ground->transform();
      best = d;
    }
  }
  if (!nearest) {
    ChangeMySortingOrderAccordingToWorld();
    return;
  }
  Ref<ClothAttacherObjects> self = ref<ClothAttacherObjects>();
  world().tweens().moveY(transform(), nearest->position().y, kFallTime).onComplete([self] {
    // The world order is applied on landing, so the cloth keeps its present drawing order during
    // the fall.
    if (self) self->ChangeMySortingOrderAccordingToWorld();
  });
}

}  // namespace mh
