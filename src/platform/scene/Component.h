#pragma once
// Base of every behaviour attached to a scene object. The runtime calls the lifecycle hooks in
// the frame order of the handbook; components override the ones they need.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/scene/ComponentCast.h"
#include "platform/scene/FrameHook.h"
#include "platform/scene/GameObject.h"

namespace mh {

class Collider2D;
class Collider3D;
class Routine;
class World;

class Component : public std::enable_shared_from_this<Component> {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const { return owner_->transform(); }
  World& world() const { return owner_->world(); }
  // The registered type name ("Interactable"), or the C++ name for unregistered helpers.
  std::string typeName() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const { return live_; }
  bool hasStarted() const { return started_; }
  bool isMarkedForDestroy() const { return markedForDestroy_; }

  template <class T>
  T* getComponent() const { return owner_->getComponent<T>(); }
  template <class T>
  Ref<T> ref() { return Ref<T>(std::static_pointer_cast<T>(shared_from_this())); }

  // Timed routines: owned by this component, stopped when its object is deactivated or
  // destroyed.
  void startRoutine(Routine routine);
  void stopAllRoutines();

  // Calls a registered method of this component by name after `seconds`; a method that is not
  // registered is logged and ignored.
  void invoke(std::string_view method, float seconds);
  void cancelInvoke(std::string_view method);
  void cancelInvoke();
  bool isInvoking(std::string_view method) const;

  // Lifecycle.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

  // Pointer on this object's own collider (the topmost one under the pointer).
  virtual void onPointerDown() {}
  virtual void onPointerDrag() {}
  virtual void onPointerUp() {}
  virtual void onPointerClick() {}

  // Trigger contacts; `other` is the collider of the other object.
  virtual void onTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void onTriggerStay2D(Collider2D& /*other*/) {}
  virtual void onTriggerExit2D(Collider2D& /*other*/) {}
  virtual void onTriggerEnter3D(Collider3D& /*other*/) {}
  virtual void onTriggerStay3D(Collider3D& /*other*/) {}
  virtual void onTriggerExit3D(Collider3D& /*other*/) {}

  // Which per-frame hooks this component has; a type's own, once known (see frameHooksOf).
  std::uint8_t frameHooks() const { return frameHooks_; }
  void setFrameHooks(std::uint8_t hooks) { frameHooks_ = hooks; }
  // The number of this component's own type (componentTypeNumber), found on first ask.
  std::uint32_t typeNumber() const {
    if (typeNumber_ == kTypeNotNumbered) typeNumber_ = componentTypeNumber(typeid(*this));
    return typeNumber_;
  }

 private:
  friend class GameObject;
  friend class World;
  void goLive();
  void goDormant();
  std::uint8_t frameHooks_ = kAllFrameHooks;
  static constexpr std::uint32_t kTypeNotNumbered = ~std::uint32_t{0};
  mutable std::uint32_t typeNumber_ = kTypeNotNumbered;

  GameObject* owner_ = nullptr;  // set by GameObject::attach; the object outlives its components
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;
  bool started_ = false;
  bool markedForDestroy_ = false;
};

template <class T>
T* componentCast(Component* c) {
  if constexpr (!std::is_base_of_v<Component, T>) {
    return dynamic_cast<T*>(c);
  } else {
    if (!c) return nullptr;
    // Per asking thread, by the component's type number: 0 not asked yet, 1 a T, 2 not a T.
    thread_local std::vector<std::uint8_t> answers;
    const std::uint32_t type = c->typeNumber();
    if (type >= answers.size()) answers.resize(type + 1, 0);
    if (answers[type] == 0) answers[type] = dynamic_cast<T*>(c) ? 1 : 2;
    // Components derive from Component alone, without virtual bases, so the cast is exact.
    return answers[type] == 1 ? static_cast<T*>(c) : nullptr;
  }
}

// The hooks T declares itself or inherits from a class below Component: a hook that is still
// Component's own has the member type of Component.
template <class T>
constexpr std::uint8_t frameHooksOf() {
  std::uint8_t hooks = 0;
  if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>) hooks |= kFixedUpdateHook;
  if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)()>) hooks |= kUpdateHook;
  if constexpr (!std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>) hooks |= kLateUpdateHook;
  return hooks;
}

}  // namespace mh
