/*
 * Lets callers chain lookups and test only the last result, because a null pointer is passed on or
 * ignored at each step. A null object, a missing child and a child without a renderer all come out
 * of childPicture as null, which alphaOf reads as 0 and setWhite skips.
 */
#include "minigames/kitchen/KitchenLooks.h"

#include "core/interaction/Interactable.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace mh::KitchenLooks {

GameObject* childOf(const Transform* parent, int index) {
  const Transform* child = parent ? parent->child(index) : nullptr;
  return child ? &child->gameObject() : nullptr;
}

GameObject* taggedChild(const Transform* parent, int index, std::string_view tag) {
  GameObject* child = childOf(parent, index);
  return child && child->compareTag(tag) ? child : nullptr;
}

Renderer* childPicture(const GameObject* object, int index) {
  GameObject* child = object ? childOf(&object->transform(), index) : nullptr;
  return child ? child->getComponent<Renderer>() : nullptr;
}

float alphaOf(const Renderer* picture) { return picture ? picture->color().a : 0.0f; }

// Red, green and blue are overwritten too, so a tinted picture loses its tint.
void setWhite(Renderer* picture, float alpha) {
  if (picture) picture->setColor(Color{1, 1, 1, alpha});
}

void setDraggable(GameObject* object, bool draggable) {
  if (Interactable* item = object ? object->getComponent<Interactable>() : nullptr) item->isAllowToDrag = draggable;
}

}  // namespace mh::KitchenLooks
