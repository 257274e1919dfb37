#include "objects/LockerObject.h"

#include "core/audio/SoundManager.h"
#include "core/camera/CameraController.h"
#include "core/input/MainScript.h"
#include "core/interaction/Interactable.h"
#include "core/interaction/PlacingObjectData.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenManager.h"

namespace mh {

namespace {
constexpr float kSwingTime = 1.0f;
constexpr float kPictureUnlockDelay = 0.2f;

// The tap areas are boxes in space and the tapped point lies in the screen's plane, z = 0.
bool containsOnScreenPlane(const Bounds& area, Vec3 point) {
  const Vec3 lo = area.min(), hi = area.max();
  return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && lo.z <= 0.0f && hi.z >= 0.0f;
}

void playEffect(const std::shared_ptr<const AudioClip>& clip) {
  if (clip && SoundManager::instance) SoundManager::instance->PlayEffect(clip);
}
}  // namespace

void LockerObject::describe(Fields<LockerObject>& f) {
  f.field("arrayOfAreaUnderConsidration", &LockerObject::arrayOfAreaUnderConsidration);
  f.field("isToHideAlsoWhenClosed", &LockerObject::isToHideAlsoWhenClosed);
  f.field("isWorkingIndependently", &LockerObject::isWorkingIndependently);
  f.field("isAngleBased", &LockerObject::isAngleBased);
  f.field("rotationAngleY", &LockerObject::rotationAngleY);
  f.field("OpenStateImage", &LockerObject::OpenStateImage);
  f.field("CloseStateImage", &LockerObject::CloseStateImage);
  f.field("isColliderBased", &LockerObject::isColliderBased);
  f.field("openingSound", &LockerObject::openingSound);
  f.field("closingSound", &LockerObject::closingSound);
  f.state("currentState", &LockerObject::currentState);
  f.state("defaultRotationY", &LockerObject::defaultRotationY);
  f.state("stop", &LockerObject::stop);
  f.method("OpenTheLocker", &LockerObject::OpenTheLocker);
  f.method("CloseTheLocker", &LockerObject::CloseTheLocker);
  f.method("LockObjects", &LockerObject::LockObjects);
  f.method("UnlockObjects", &LockerObject::UnlockObjects);
}

void LockerObject::onEnable() {
  if (!isWorkingIndependently) return;
  MainScript::OnMouseDown.subscribe(*this, &LockerObject::OnTouchBegin);
  MainScript::OnMouseEnded.subscribe(*this, &LockerObject::OnTouchEnded);
  listening_ = true;
}

void LockerObject::onDisable() {
  if (holdingCamera_) OnTouchEnded();
  if (!listening_) return;
  MainScript::OnMouseDown.unsubscribe(*this, &LockerObject::OnTouchBegin);
  MainScript::OnMouseEnded.unsubscribe(*this, &LockerObject::OnTouchEnded);
  listening_ = false;
}

void LockerObject::start() {
  defaultRotationY = transform().eulerAngles().y;
  LockObjects();
  if (!isAngleBased) {
    openStateBound = tapAreaOf(OpenStateImage.get());
    closeStateBound = tapAreaOf(CloseStateImage.get());
  }
  // Every locker starts closed, and says so with its closing sound.
  currentState = lockerState::close;
  CloseTheLocker();
}

Bounds LockerObject::tapAreaOf(const GameObject* image) const {
  if (!image) return {};
  if (isColliderBased) {
    if (const auto* collider = image->getComponent<Collider2D>()) return collider->bounds();
  } else if (const auto* sprite = image->getComponent<SpriteRenderer>()) {
    return sprite->bounds();
  }
  return {image->transform().position(), Vec3(0)};
}

void LockerObject::CurrentState(lockerState value) {
  currentState = value;
  if (value == lockerState::close)
    CloseTheLocker();
  else
    OpenTheLocker();
}

// ---------------------------------------------------------------------------------------------
// Touches

void LockerObject::OnTouchBegin(Vec3 mousePosition) {
  const Camera* camera = world().mainCamera();
  if (!camera) return;
  const Vec3 w = camera->screenToWorld(mousePosition);
  if (isAngleBased)
    touchBeganSwinging(w);
  else
    touchBeganOnPictures(w);
}

void LockerObject::touchBeganSwinging(Vec3 w) {
  const auto* own = getComponent<Collider2D>();
  if (!own || !containsOnScreenPlane(own->bounds(), {w.x, w.y, 0.0f})) return;
  // Only a touch on the door holds the camera: a swing door anywhere in a wide room must not
  // keep every other touch from panning it.
  holdCamera();
  if (stop) return;
  stop = true;
  if (currentState == lockerState::close) {
    currentState = lockerState::open;
    OpenTheLocker();
  } else {
    currentState = lockerState::close;
    CloseTheLocker();
  }
}

void LockerObject::touchBeganOnPictures(Vec3 w) {
  const Vec3 tapped{w.x, w.y, 0.0f};
  if (currentState == lockerState::open) {
    if (!containsOnScreenPlane(openStateBound, tapped)) return;
    holdCamera();
    Log::info("Closing");
    currentState = lockerState::close;
    CloseTheLocker();
  } else {
    if (!containsOnScreenPlane(closeStateBound, tapped)) return;
    holdCamera();
    Log::info("Opening");
    currentState = lockerState::open;
    OpenTheLocker();
  }
}

void LockerObject::holdCamera() {
  CameraController::stop = true;
  holdingCamera_ = true;
}

// The locker lets go of the hold it took for this touch, and of no other: the drag controller
// keeps the camera held until it has settled what it carried.
void LockerObject::OnTouchEnded() {
  if (!holdingCamera_) return;
  holdingCamera_ = false;
  CameraController::stop = false;
}

// ---------------------------------------------------------------------------------------------
// Opening and closing

void LockerObject::OpenTheLocker() {
  playEffect(openingSound);
  if (isAngleBased) {
    swingTo(rotationAngleY, true);
    return;
  }
  if (CloseStateImage) CloseStateImage->setActive(false);
  if (OpenStateImage) OpenStateImage->setActive(true);
  cancelInvoke("UnlockObjects");
  invoke("UnlockObjects", kPictureUnlockDelay);
}

void LockerObject::CloseTheLocker() {
  playEffect(closingSound);
  LockObjects();
  if (isAngleBased) {
    swingTo(defaultRotationY, false);
    return;
  }
  // An open that came just before still has its unlock pending; a closed locker keeps its
  // contents locked.
  cancelInvoke("UnlockObjects");
  if (OpenStateImage) OpenStateImage->setActive(false);
  if (CloseStateImage) CloseStateImage->setActive(true);
}

void LockerObject::swingTo(float angleY, bool unlockWhenDone) {
  // A new swing replaces one still under way, so an opening cut short by a close cannot unlock
  // the closed locker when it would have ended.
  swing_.kill();
  const Vec3 now = transform().eulerAngles();
  Ref<LockerObject> self = ref<LockerObject>();
  swing_ = world()
               .tweens()
               .localRotate(transform(), {now.x, angleY, now.z}, kSwingTime, RotateMode::Shortest)
               .onComplete([self, unlockWhenDone] {
                 if (!self) return;
                 if (unlockWhenDone) self->UnlockObjects();
                 self->stop = false;
               });
}

// ---------------------------------------------------------------------------------------------
// Contents

void LockerObject::LockObjects() { setContentsLocked(true); }
void LockerObject::UnlockObjects() { setContentsLocked(false); }

void LockerObject::setContentsLocked(bool locked) {
  const bool draggable = !locked;
  for (const Ref<Collider2D>& regionRef : arrayOfAreaUnderConsidration) {
    Collider2D* region = regionRef.get();
    if (!region) continue;
    const Transform& t = region->transform();
    const auto* area = region->getComponent<PlacingObjectData>();
    if (area && !area->arrayOfPoints.empty()) {
      // The points are the region's direct children, in point order; each holds at most one object.
      const int points = static_cast<int>(area->arrayOfPoints.size());
      for (int j = 0; j < points && j < t.childCount(); ++j) {
        const Transform* point = t.child(j);
        if (point->childCount() == 0) continue;
        if (auto* item = point->child(0)->gameObject().getComponent<Interactable>()) item->isAllowToDrag = draggable;
      }
    } else {
      for (const Transform* child : t.children())
        if (auto* item = child->gameObject().getComponent<Interactable>()) item->isAllowToDrag = draggable;
    }
  }
  for (const Ref<Collider2D>& regionRef : arrayOfAreaUnderConsidration) {
    Collider2D* region = regionRef.get();
    if (!region) continue;
    region->setEnabled(draggable);
    if (isToHideAlsoWhenClosed) region->gameObject().setActive(draggable);
  }
}

}  // namespace mh
