#pragma once
// The running game: every object of the loaded scene and those kept across loads, the frame
// loop in the handbook's order, and the services the components reach through it (clock,
// routines, input, physics, tweens, scene loading, ...).
//
// The world runs its services through FramePhase points and knows none of them by its
// definition: the runtime's services are built in one declared order when a world is made
// (World::addRuntimeServices, in platform/PlatformServices.cpp, above every service), so the
// scene folder stands below the physics, input and tweens that build on it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/scene/FrameHook.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/WorldService.h"

namespace mh {

class Component;
class Clock;
class Scheduler;
class Input;
class PhysicsWorld;
class PointerEvents;
class TweenManager;
class SceneManager;
class Camera;

class World {
 public:
  // The world of this run; components reach it through their object, static helpers (find by
  // name) through current(). Constructing a world makes it current until it is destroyed.
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  static World& current();
  static bool hasCurrent();

  // --- objects ---
  // A live object at the root (or under parent, keeping local values).
  GameObject& createObject(std::string name, Transform* parent = nullptr);
  // An object that is not live yet: the scene loader fills it and calls goLive on the batch.
  GameObject& createDormantObject(std::string name, Transform* parent = nullptr);
  void goLive(const std::vector<GameObject*>& batch);
  // Takes back a batch that never went live (a scene or template copy that failed to build),
  // at once and touching nothing else.
  void discardUnbuilt(const std::vector<GameObject*>& batch);
  // A live copy of a template by name ("Objects/Bread": assets/templates/Objects/Bread.json, or
  // one of the running scene's own) under `parent`; null, with the reasons logged, on failure.
  GameObject* instantiate(std::string_view templateName, Transform* parent = nullptr);

  void destroy(GameObject& object);
  void destroy(Component& component);
  void keepAcrossLoads(GameObject& object);

  // Active objects only, first in creation order.
  GameObject* find(std::string_view name) const;
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  // Every object, inactive ones too, in creation order.
  std::vector<GameObject*> allObjects() const;
  std::vector<GameObject*> rootObjects() const;
  template <class T>
  std::vector<T*> findComponents(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const auto& o : objects_) {
      if (!includeInactive && !o->activeInHierarchy()) continue;
      for (T* c : o->getComponents<T>()) out.push_back(c);
    }
    return out;
  }
  // The live components (enabled, on an active object, not going) of type T, in scene order.
  // Kept by the world and made again only after components came alive, went dormant or went,
  // so the frame walks what draws or takes part instead of every component.
  template <class T>
  const std::vector<T*>& liveComponents() const {
    for (const auto& list : liveLists_)
      if (list->type == typeid(T)) return static_cast<LiveListOf<T>&>(*list).current(*this);
    liveLists_.push_back(std::make_unique<LiveListOf<T>>());
    return static_cast<LiveListOf<T>&>(*liveLists_.back()).current(*this);
  }
  template <class T>
  T* findComponent() const {
    for (const auto& o : objects_)
      if (o->activeInHierarchy())
        if (T* c = o->getComponent<T>()) return c;
    return nullptr;
  }

  // --- frame ---
  // One whole frame of `dt` seconds (input must already be fed for this frame).
  void frame(float dt);
  // Destroys every object not kept across loads, at once (used when a scene is replaced).
  void clearScene();

  // --- services ---
  Clock& clock() { return *clock_; }
  Scheduler& scheduler() { return *scheduler_; }
  Input& input() { return *input_; }
  PhysicsWorld& physics() { return *physics_; }
  PointerEvents& pointerEvents() { return *pointerEvents_; }
  TweenManager& tweens() { return *tweens_; }
  SceneManager& scenes() { return *scenes_; }
  // The main camera: the first active camera component, or none (defined with the camera).
  Camera* mainCamera() const;

  // A service of this world: one of the runtime's, or (a screenshot target, say) one made on
  // first use that joins the frame after them.
  template <class S>
  S& service() {
    if (S* s = findService<S>()) return *s;
    return addService(std::make_unique<S>(*this));
  }
  template <class S>
  S* findService() const {
    for (auto& [type, s] : services_)
      if (type == typeid(S)) return static_cast<S*>(s.get());
    return nullptr;
  }
  void runServices(FramePhase phase, float dt);

  // Transforms whose world matrix went stale since the last take, each once; the physics brings
  // only their colliders up to date before a query.
  void noteTransformMoved(Transform& t) { movedTransforms_.push_back(&t); }
  std::vector<Transform*> takeMovedTransforms() { return std::exchange(movedTransforms_, {}); }

  // Set by the windowed driver; quit() asks the driver to stop after this frame.
  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // Takes a quit request back (a tool that opens the game again after the player left it).
  void cancelQuit() { quitRequested_ = false; }

 private:
  friend class Component;
  friend class GameObject;
  friend class SceneManager;
  friend class Transform;
  // Builds the runtime's services in their declared order, each from the ones before it.
  void addRuntimeServices();
  template <class S>
  S& addService(std::unique_ptr<S> service) {
    S& s = *service;
    services_.emplace_back(typeid(S), std::move(service));
    return s;
  }
  void queueStart(Component& c);
  void startPending();
  // Calls one per-frame hook on every live, started component that has it, in scene order.
  void runFrameHook(FrameHook hook, void (Component::*method)());
  void rebuildHookLists();
  void hookListsChanged() { ++liveGeneration_; }
  static bool isLive(const Component& c);
  void destroyMarked();
  void releaseObject(GameObject& object);

  std::vector<std::shared_ptr<GameObject>> objects_;
  std::vector<std::weak_ptr<Component>> pendingStart_;
  std::vector<Transform*> movedTransforms_;
  // Live components by the per-frame hooks they have, in scene order; rebuilt when a component
  // goes live or dormant, so an idle frame visits only what has work to do.
  std::vector<Component*> fixedUpdaters_, updaters_, lateUpdaters_;
  // Grows whenever a component comes alive, goes dormant or is marked; the hook lists and the
  // live lists are made again when it moved on.
  unsigned long liveGeneration_ = 1;
  unsigned long hookListsGeneration_ = 0;
  struct LiveList {
    explicit LiveList(std::type_index t) : type(t) {}
    virtual ~LiveList() = default;
    std::type_index type;
    unsigned long generation = 0;
  };
  template <class T>
  struct LiveListOf final : LiveList {
    LiveListOf() : LiveList(typeid(T)) {}
    const std::vector<T*>& current(const World& world) {
      if (generation == world.liveGeneration_) return items;
      generation = world.liveGeneration_;
      items.clear();
      for (const auto& o : world.objects_)
        for (const auto& c : o->components_)
          if (isLive(*c))
            if (T* t = componentCast<T>(c.get())) items.push_back(t);
      return items;
    }
    std::vector<T*> items;
  };
  mutable std::vector<std::unique_ptr<LiveList>> liveLists_;
  std::vector<std::weak_ptr<Component>> markedComponents_;
  bool anyObjectMarked_ = false;
  unsigned long nextSerial_ = 1;
  bool quitRequested_ = false;
  World* previous_ = nullptr;

  std::unique_ptr<Clock> clock_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<SceneManager> scenes_;
  // In the order they were built (the runtime's first); they take part in each phase in it and
  // are destroyed the other way round.
  std::vector<std::pair<std::type_index, std::unique_ptr<WorldService>>> services_;
  // The runtime's services the frame and the components reach directly, owned by services_.
  Input* input_ = nullptr;
  PhysicsWorld* physics_ = nullptr;
  PointerEvents* pointerEvents_ = nullptr;
  TweenManager* tweens_ = nullptr;
};

}  // namespace mh
