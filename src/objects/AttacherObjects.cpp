/*
 * Makes a thread from a template whenever the object is enabled, pins its first point and makes
 * its last point follow endingMovingPoint each frame. Releasing the object searches a circle
 * around it for a placing region: the first one with room becomes its parent, otherwise it glides
 * home. Both outcomes restore the original scale and set the sorting order again. The home
 * position is saved in start, so a reset relies on start having run.
 */
#include "objects/AttacherObjects.h"

#include "core/interaction/PlacingObjectData.h"
#include "objects/ThreadRenderer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneDescription.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenManager.h"

namespace mh {

namespace {
constexpr float kGlideTime = 0.25f;
}  // namespace

void AttacherObjects::describe(Fields<AttacherObjects>& f) {
  f.field("startingStaticPoint", &AttacherObjects::startingStaticPoint);
  f.field("endingMovingPoint", &AttacherObjects::endingMovingPoint);
  f.field("ThreadTemplate", &AttacherObjects::ThreadTemplate);
  f.field("threadColor", &AttacherObjects::threadColor);
  f.field("threadWidth", &AttacherObjects::threadWidth);
  f.state("threadUsing", &AttacherObjects::threadUsing);
  f.state("endPoint", &AttacherObjects::endPoint);
  f.state("initialPosition", &AttacherObjects::initialPosition);
  f.method("ResetAttacherObject", &AttacherObjects::ResetAttacherObject);
}

void AttacherObjects::onEnable() {
  Interactable::onEnable();
  makeThread();
}

// Both references are cleared before anything can fail, so a missing template, a failed
// instantiation or a thread without a ThreadRenderer leaves no stale end point for lateUpdate to
// move.
void AttacherObjects::makeThread() {
  // One thread per attacher: the one made when it was last enabled goes.
  if (threadUsing) world().destroy(threadUsing->gameObject());
  threadUsing.reset();
  endPoint.reset();
  if (!ThreadTemplate) return;
  std::vector<std::string> errors;
  GameObject* thread = SceneLoader::instantiate(world(), *ThreadTemplate, nullptr, &errors);
  if (!thread) {
    for (const std::string& e : errors) Log::warn(e);
    return;
  }
  thread->setActive(true);
  auto* renderer = thread->getComponent<ThreadRenderer>();
  if (!renderer) return;
  threadUsing = renderer->ref<ThreadRenderer>();
  if (auto* line = thread->getComponent<LineRenderer>()) {
    // The alpha in the scene data is ignored: the line is drawn opaque in the given colour.
    const Color opaque{threadColor.r, threadColor.g, threadColor.b, 1.0f};
    line->startColor = line->endColor = opaque;
    line->startWidth = line->endWidth = threadWidth;
  }
  const auto& points = renderer->arrayOfThreadPoints;
  if (points.empty()) return;
  // The first point is placed once, here, so the thread does not follow startingStaticPoint if
  // that moves later.
  if (points.front() && startingStaticPoint) points.front()->setPosition(startingStaticPoint->position());
  endPoint = points.back();
}

void AttacherObjects::start() {
  Interactable::start();
  // Local to the first parent, which is why ResetAttacherObject restores that parent before
  // gliding here.
  initialPosition = transform().localPosition();
}

// Runs after the frame's ordinary updates, so the thread's end takes up the position they left and
// does not trail a frame behind.
void AttacherObjects::lateUpdate() {
  if (endPoint && endingMovingPoint) endPoint->setPosition(endingMovingPoint->position());
  keepThreadBehind();
}

// The thread draws just behind the object in the object's own sorting layer, so that a held toy's
// string is not hidden behind the furniture it passes.
void AttacherObjects::keepThreadBehind() {
  if (!threadUsing) return;
  LineRenderer* line = threadUsing->myThreadRenderer.get();
  const auto* sprite = gameObject().getComponentInChildren<SpriteRenderer>(true);
  if (!line || !sprite) return;
  line->setSortingLayerName(sprite->sortingLayerName());
  // Read afresh each frame because dragging and placing change the object's order. If its lowest
  // order is 50, the thread draws at 49.
  line->setSortingOrder(GetLowesetSortingOrder() - 1);
}

void AttacherObjects::InteractedWith() {
  const auto* sprite = getComponent<SpriteRenderer>();
  // A quarter of the width as radius: a sprite 2 units wide searches 0.5 units around its centre.
  // Without a sprite, boundsArea stands in for the width.
  const float r = (sprite ? sprite->bounds().size.x : boundsArea) * 0.25f;
  const Vec3 here = transform().position();
  for (Collider2D* collider : world().physics().overlapCircle(Vec2(here), r)) {
    // A region takes the attacher whether its placing component is switched on or not.
    auto* region = collider->getComponent<PlacingObjectData>();
    if (region && settleInRegion(*collider, *region)) return;
  }
  ResetAttacherObject();
}

// Walks through the area indices that match this collider, starting from -1 and resuming after
// each one that has no free point. Returns false when none can take the object, so the caller goes
// on to the next collider.
bool AttacherObjects::settleInRegion(Collider2D& collider, PlacingObjectData& region) {
  for (int k = areaIndexOf(collider, -1); k >= 0; k = areaIndexOf(collider, k)) {
    Log::info("Object is dragged inside an area");
    if (region.arrayOfPoints.empty()) {
      // A region without points keeps the object where it was let go.
      transform().setParent(&region.transform(), true);
      transform().setLocalScale(originalScale);
      PlayARandomPlaceOrItemSound(region.arrayOfObjectPlacedSounds, region.isLoopType, region.myAudioSource.get());
      ChangeMySortingOrderAccordingToPlace(region.getSortingOrderToPlace(), "Default");
      return true;
    }
    const int i = FindNearestAvailableChildPointInArea(k);
    if (i < 0) continue;
    Transform& point = *region.arrayOfPoints[static_cast<size_t>(i)];
    PlayARandomPlaceOrItemSound(region.arrayOfObjectPlacedSounds, region.isLoopType, region.myAudioSource.get());
    // The world position is kept while the parent changes, so the glide starts where the finger
    // let go. The scale is set afterwards because keeping the world size under a scaled parent
    // alters the local scale.
    transform().setParent(&point, true);
    transform().setLocalScale(originalScale);
    ChangeMySortingOrderAccordingToPlace(region.getSortingOrderToPlace(), "Default");
    world().tweens().move(transform(), point.position(), kGlideTime);
    return true;
  }
  return false;
}

void AttacherObjects::ResetAttacherObject() {
  ChangeMySortingOrderAccordingToPlace(initSortingOrder, "Default");
  // The parent comes first: scale, rotation and the glide's target below are all local to it.
  transform().setParent(initParent.get(), true);
  transform().setLocalScale(originalScale);
  transform().setLocalRotation(originalRotation);
  world().tweens().localMove(transform(), initialPosition, kGlideTime);
}

}  // namespace mh
