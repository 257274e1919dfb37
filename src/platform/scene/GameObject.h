#pragma once
// One object of a scene: a name, a tag, a collision layer, an active flag, a transform and an
// ordered list of components.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/scene/ComponentCast.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace mh {

class Component;
class World;
// Defined with Component.
template <class T>
constexpr std::uint8_t frameHooksOf();

class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  GameObject(World& world, std::string name, unsigned long serial);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  World& world() const { return world_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Ref<GameObject> ref() { return Ref<GameObject>(shared_from_this()); }
  Ref<Transform> transformRef() { return Ref<Transform>(std::shared_ptr<Transform>(shared_from_this(), &transform_)); }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  // Order of creation; later objects win ties in pointer picking and draw later.
  unsigned long serial() const { return serial_; }
  bool isMarkedForDestroy() const { return markedForDestroy_; }
  bool keptAcrossLoads() const { return keptAcrossLoads_; }

  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto c = std::make_shared<T>(std::forward<Args>(args)...);
    c->setFrameHooks(frameHooksOf<T>());
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }
  // Adds a component made elsewhere (the scene loader makes them by type name).
  Component& attach(std::shared_ptr<Component> component);

  template <class T>
  T* getComponent() const {
    for (const auto& c : components_)
      if (auto* t = componentCast<T>(c.get()); t && !isGoing(*c)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = componentCast<T>(c.get()); t && !isGoing(*c)) out.push_back(t);
    return out;
  }
  // This object first, then its children depth first.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) {
    T* found = nullptr;
    visitTree(includeInactive, [&](GameObject& o) {
      if (!found) found = o.getComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) {
    std::vector<T*> out;
    visitTree(includeInactive, [&](GameObject& o) {
      for (T* t : o.getComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  template <class T>
  T* getComponentInParent() {
    for (Transform* t = &transform_; t; t = t->parent())
      if (T* c = t->gameObject().getComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
  std::shared_ptr<Component> sharedComponent(const Component& c) const;

  // Depth-first walk of this object and everything below it; the visitor returns false to stop.
  template <class Visitor>
  bool visitTree(bool includeInactive, Visitor&& visit) {
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!visit(*this)) return false;
    for (Transform* c : std::vector<Transform*>(transform_.children()))
      if (!c->gameObject().visitTree(includeInactive, visit)) return false;
    return true;
  }

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  static bool isGoing(const Component& c);
  void hierarchyChanged();
  void refreshActiveInHierarchy(bool parentActive);
  void removeDestroyedComponents();

  World& world_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // the world sets it once the object is placed in a scene
  bool markedForDestroy_ = false;
  bool keptAcrossLoads_ = false;
  bool live_ = false;  // set once the scene loader (or run-time creation) has finished it
  unsigned long serial_;
  Transform transform_;
  std::vector<std::shared_ptr<Component>> components_;
};

}  // namespace mh
