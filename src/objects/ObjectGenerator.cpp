#include "objects/ObjectGenerator.h"

#include "core/audio/SoundManager.h"
#include "core/camera/CameraController.h"
#include "core/interaction/Interactable.h"
#include "core/interaction/ItemMover.h"
#include "platform/audio/AudioClip.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

namespace mh {

void ObjectGenerator::describe(Fields<ObjectGenerator>& f) {
  f.field("arrayOfObjectsHolding", &ObjectGenerator::arrayOfObjectsHolding);
  f.field("isObjectToHideAutoAtStart", &ObjectGenerator::isObjectToHideAutoAtStart);
  f.field("instantiationPoint", &ObjectGenerator::instantiationPoint);
  f.field("isGenerateInfinite", &ObjectGenerator::isGenerateInfinite);
  f.field("isObjectPickWhenClick", &ObjectGenerator::isObjectPickWhenClick);
  f.field("tappingSound", &ObjectGenerator::tappingSound);
  f.state("currentIndexToActive", &ObjectGenerator::currentIndexToActive);
  f.method("HandlePress", &ObjectGenerator::HandlePress);
  f.method("HandleRelease", &ObjectGenerator::HandleRelease);
}

void ObjectGenerator::start() {
  for (const Ref<GameObject>& o : arrayOfObjectsHolding) {
    if (!o) continue;
    if (auto* item = o->getComponent<Interactable>()) item->isAllowToDrag = false;
    if (isObjectToHideAutoAtStart) o->setActive(false);
  }
}

void ObjectGenerator::HandlePress() {
  CameraController::stop = true;
  if (ItemMover::selectedItem) return;  // one thing in the hand at a time
  if (tappingSound && SoundManager::instance) SoundManager::instance->PlayEffect(tappingSound);
  const int count = static_cast<int>(arrayOfObjectsHolding.size());
  // A saved index from an older arrangement of the room may lie outside the list.
  if (currentIndexToActive < 0) currentIndexToActive = 0;
  if (currentIndexToActive >= count) {
    if (!isGenerateInfinite) {
      handOutReserve();
      return;
    }
    if (count == 0) return;
    currentIndexToActive = 0;
  }
  GameObject* o = arrayOfObjectsHolding[static_cast<size_t>(currentIndexToActive)].get();
  if (o) handOut(*o);
  ++currentIndexToActive;
}

void ObjectGenerator::HandleRelease() { CameraController::stop = false; }

// Once the list is used up, each tap hands out the child in second place: the first child is the
// generator's own, the ones after it are its reserve.
void ObjectGenerator::handOutReserve() {
  if (transform().childCount() < 2) return;
  GameObject& child = transform().child(1)->gameObject();
  // Out of the generator before it settles: a still-parented object takes taken points for free
  // ones and would land on top of what lies there.
  child.transform().setParent(nullptr, true);
  child.setActive(true);
  child.transform().setPosition(dropPoint());
  if (auto* item = child.getComponent<Interactable>()) {
    item->isAllowToDrag = true;
    item->InteractedWith();
  }
  // Nowhere to go sends it back to where it started, in the generator; it stays out of it.
  if (child.transform().parent() == &transform()) child.transform().setParent(nullptr, true);
}

void ObjectGenerator::handOut(GameObject& o) {
  o.transform().setParent(nullptr, true);
  o.setActive(true);
  auto* item = o.getComponent<Interactable>();
  if (item) item->isAllowToDrag = true;
  if (isObjectPickWhenClick) {
    const Camera* camera = world().mainCamera();
    const Vec3 pointer = world().input().mousePosition();
    if (camera) {
      const Vec3 w = camera->screenToWorld(pointer);
      o.transform().setPosition({w.x, w.y, 0.0f});
    }
    if (ItemMover::instance) ItemMover::instance->OnTouchBegin(pointer);
    return;
  }
  o.transform().setPosition(dropPoint());
  if (item) item->InteractedWith();
}

Vec3 ObjectGenerator::dropPoint() const {
  // Without a point of its own the generator drops at itself.
  return instantiationPoint ? instantiationPoint->position() : transform().position();
}

}  // namespace mh
