/*
 * Carries one draggable object at a time from press to release, driven by the three MainScript
 * events. A press picks the top drawn candidate, detaches it and raises both stop flags; moves
 * keep it under the finger; the release hands it to Interactable::InteractedWith() after a short
 * wait. selectedItem names the held object, while `stop` stays up through that wait so no second
 * object can be taken before the first has settled.
 */
#include "core/interaction/ItemMover.h"

#include <algorithm>

#include "core/audio/SoundManager.h"
#include "core/camera/CameraController.h"
#include "core/input/MainScript.h"
#include "core/interaction/AnimatorPlayback.h"
#include "core/interaction/Interactable.h"
#include "core/interaction/PlacingObjectData.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/skeleton/SpriteMeshRenderer.h"
#include "platform/tween/TweenManager.h"

namespace mh {

namespace {
constexpr float kPickRadius = 0.1f;
constexpr float kReleaseDelay = 0.05f;
}  // namespace

void ItemMover::describe(Fields<ItemMover>& f) {
  f.field("interactableLayer", &ItemMover::interactableLayer);
  f.field("BottomYLimit", &ItemMover::BottomYLimit);
  f.field("minScaling", &ItemMover::minScaling);
  f.field("maxScaling", &ItemMover::maxScaling);
  f.state("stop", &ItemMover::stop);
  f.state("offset", &ItemMover::offset);
  f.state("screenMaxHeight", &ItemMover::screenMaxHeight);
  f.classWide("instance", &ItemMover::instance);
  f.classWide("selectedItem", &ItemMover::selectedItem);
  f.classWide("previousPosition", &ItemMover::previousPosition);
}

void ItemMover::awake() { instance = ref<ItemMover>(); }

void ItemMover::onEnable() {
  MainScript::OnMouseDown.subscribe(*this, &ItemMover::OnTouchBegin);
  MainScript::OnMouseMoved.subscribe(*this, &ItemMover::OnTouchMoved);
  MainScript::OnMouseEnded.subscribe(*this, &ItemMover::OnTouchEnded);
}

void ItemMover::onDisable() {
  MainScript::OnMouseDown.unsubscribe(*this, &ItemMover::OnTouchBegin);
  MainScript::OnMouseMoved.unsubscribe(*this, &ItemMover::OnTouchMoved);
  MainScript::OnMouseEnded.unsubscribe(*this, &ItemMover::OnTouchEnded);
  // Leaving the scene mid-drag drops the release routine with it; the camera hold it would have
  // cleared is class-wide and would otherwise keep the next room from panning.
  if (stop) {
    stop = false;
    CameraController::stop = false;
  }
}

void ItemMover::start() {
  if (Camera* main = world().mainCamera()) myCamera = main->ref<Camera>();
  // Copied once, so a later change to maxHeightFromCenter does not reach the drag limits.
  screenMaxHeight = MainScript::maxHeightFromCenter;
}

void ItemMover::ChangeMyScaleAccordingToWorld(Transform& objectToScale) {
  // BottomYLimit must not be zero. With a limit of -4 and scales from 0.5 to 1, a height of -2
  // gives t = 0.5 and a scale of 0.75; heights of 0 and above stay at 0.5, and those below -4 at
  // 1.
  const float t = std::clamp(objectToScale.position().y / BottomYLimit, 0.0f, 1.0f);
  const float s = minScaling + (maxScaling - minScaling) * t;
  objectToScale.setLocalScale({s, s, s});
}

Vec3 ItemMover::pointerInWorld() const {
  const Vec3 pointer = world().input().mousePosition();
  return myCamera->screenToWorld({pointer.x, pointer.y, 0.0f});
}

Interactable* ItemMover::topDrawnDraggableAt(Vec3 w) const {
  Interactable* chosen = nullptr;
  // Also a floor: an object whose highest order is -100 or less cannot be picked. On a tie the
  // collider reported first is kept.
  int best = -100;
  for (Collider2D* c : world().physics().overlapCircle(Vec2(w), kPickRadius, interactableLayer)) {
    Interactable* candidate = c->getComponent<Interactable>();
    if (!candidate || !candidate->isAllowToDrag) continue;
    const int order = candidate->GetHighestSortingOrder();
    if (order > best) {
      chosen = candidate;
      best = order;
    }
  }
  return chosen;
}

void ItemMover::setPlacingAreasEnabled(GameObject& object, bool enabled) {
  for (PlacingObjectData* area : object.getComponentsInChildren<PlacingObjectData>(true))
    if (Collider2D* collider = area->getComponent<Collider2D>()) collider->setEnabled(enabled);
}

void ItemMover::rearmLastArea(Interactable& item) {
  // Undoes what placing the item set off in its area: animation back to the first clip, permission
  // to change it restored, loop silenced. An area without an animator is left alone and stays
  // remembered.
  GameObject* area = item.lastInteractedWithObject.get();
  if (!area || !hasAnimator(*area)) return;
  playFirstAnimatorState(*area);
  if (auto* areaInteractable = area->getComponent<Interactable>()) areaInteractable->isAllowToChangeAnimation = true;
  if (auto* placing = area->getComponent<PlacingObjectData>()) placing->StopLoopSound();
  item.lastInteractedWithObject.reset();
}

void ItemMover::OnTouchBegin(Vec3 mosPos) {
  if (!myCamera) return;
  const Vec3 w = myCamera->screenToWorld(mosPos);
  if (stop) return;
  Interactable* item = topDrawnDraggableAt(w);
  if (!item) return;
  GameObject& object = item->gameObject();
  if (item->tappingSound && SoundManager::instance) SoundManager::instance->PlayEffect(item->tappingSound);
  CameraController::stop = true;
  stop = true;
  selectedItem = object.ref();
  // A settling glide would pull the object away from the finger; the hand has it now.
  world().tweens().kill(object.transform());
  // Leaving the parent frees the point the object sat on, since a point counts as free once it has
  // no children.
  object.transform().setParent(nullptr, true);
  object.transform().setLocalRotation(item->originalRotation);
  previousPosition = object.transform().position();
  item->StartAction();
  for (SpriteRenderer* r : object.getComponentsInChildren<SpriteRenderer>()) r->setSortingLayerName("Drag_Layer");
  for (SpriteMeshRenderer* r : object.getComponentsInChildren<SpriteMeshRenderer>()) r->setSortingLayerName("Drag_Layer");
  // Keeps the grabbed spot under the finger: an object at (2.5, 1.5) touched at (2, 1) gets an
  // offset of (0.5, 0.5) and does not jump to the pointer.
  offset = object.transform().position() - pointerInWorld();
  // The object's own areas are switched off while it is held, so the searches made on release do
  // not find them.
  setPlacingAreasEnabled(object, false);
  if (item->isAllowToChangeAnimation && hasAnimator(object)) playFirstAnimatorState(object);
  item->StopLoopSound();
  rearmLastArea(*item);
}

void ItemMover::OnTouchMoved() {
  GameObject* held = selectedItem.get();
  if (!held || !myCamera) return;
  Vec3 p = pointerInWorld() + offset;
  const float cameraY = myCamera->transform().position().y;
  // With the camera at height 1 and a half height of 5, the object stays between -4 and 6.
  p.y = std::clamp(p.y, cameraY - screenMaxHeight, cameraY + screenMaxHeight);
  held->transform().setPosition(p);
  ChangeMyScaleAccordingToWorld(held->transform());
}

void ItemMover::OnTouchEnded() { startRoutine(x()); }

Routine ItemMover::x() {
  // What this touch let go of. A touch that ended on nothing must not drop an object that a
  // quick next touch picked up during the wait: that object is still under the finger, and its
  // own release will end the hold.
  const bool heldAtTouchEnd = static_cast<bool>(selectedItem);
  co_await wait(kReleaseDelay);
  if (!heldAtTouchEnd && selectedItem) co_return;
  if (GameObject* held = selectedItem.get()) {
    Interactable* item = held->getComponent<Interactable>();
    // Cleared before the callbacks run, so a move event can no longer drag an object that is
    // settling.
    selectedItem.reset();
    if (item) {
      item->EndAction();
      item->InteractedWith();
    }
    // Must follow InteractedWith(), whose searches would otherwise meet the object's own areas.
    setPlacingAreasEnabled(*held, true);
  }
  // Reached even when the held object was destroyed during the wait, so panning and picking come
  // back.
  CameraController::stop = false;
  stop = false;
}

}  // namespace mh
