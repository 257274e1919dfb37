/*
 * Keeps an object's components and its children in step with its active state. An object is active
 * in the hierarchy when its own flag is set and its parent is active; a change is passed first to
 * its components, if the object is live, and then down the tree.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>

#include "platform/scene/Component.h"
#include "platform/scene/World.h"

namespace mh {

GameObject::GameObject(World& world, std::string name, unsigned long serial)
    : world_(world), name_(std::move(name)), serial_(serial), transform_(*this) {}

GameObject::~GameObject() = default;

// Lookups such as getComponent skip a marked component, so it is hidden from them before
// removeDestroyedComponents drops it.
bool GameObject::isGoing(const Component& c) { return c.markedForDestroy_; }

Component& GameObject::attach(std::shared_ptr<Component> component) {
  Component& c = *component;
  c.owner_ = this;
  components_.push_back(std::move(component));
  // A component joining an object that is already live and active gets its goLive here, since no
  // change of state will follow to trigger it.
  if (live_ && activeInHierarchy_) c.goLive();
  return c;
}

std::shared_ptr<Component> GameObject::sharedComponent(const Component& c) const {
  for (const auto& owned : components_)
    if (owned.get() == &c) return owned;
  return nullptr;
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  hierarchyChanged();
}

void GameObject::hierarchyChanged() {
  const Transform* parent = transform_.parent();
  // An object without a parent is treated as if its parent were active, so its own flag decides.
  refreshActiveInHierarchy(parent ? parent->gameObject().activeInHierarchy_ : true);
}

void GameObject::refreshActiveInHierarchy(bool parentActive) {
  const bool nowActive = parentActive && activeSelf_;
  if (nowActive != activeInHierarchy_) {
    activeInHierarchy_ = nowActive;
    if (live_) {
      // Copy: a lifecycle hook may add or remove components.
      const auto snapshot = components_;
      for (const auto& c : snapshot) {
        if (nowActive)
          c->goLive();
        else
          c->goDormant();
      }
    }
  }
  // The child list is copied because hooks run further down may change it.
  for (Transform* child : std::vector<Transform*>(transform_.children()))
    child->gameObject().refreshActiveInHierarchy(activeInHierarchy_);
}

void GameObject::removeDestroyedComponents() {
  std::erase_if(components_, [](const std::shared_ptr<Component>& c) { return c->markedForDestroy_; });
}

}  // namespace mh
