#include "platform/scene/World.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "platform/scene/Component.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Scheduler.h"
#include "platform/time/Clock.h"

namespace mh {

namespace {
World* g_current = nullptr;
}

World::World()
    : previous_(g_current),
      clock_(std::make_unique<Clock>()),
      scheduler_(std::make_unique<Scheduler>(*clock_)),
      scenes_(std::make_unique<SceneManager>(*this)) {
  // The object store, clock, routines and scene loading are whole; the services build on them.
  addRuntimeServices();
  g_current = this;
}

World::~World() {
  // Components may reach the world in their last hooks, so it stays current until they are gone.
  for (const auto& o : objects_) o->markedForDestroy_ = true;
  anyObjectMarked_ = true;
  destroyMarked();
  while (!services_.empty()) services_.pop_back();
  g_current = previous_;
}

World& World::current() {
  if (!g_current) throw std::logic_error("no world is running");
  return *g_current;
}

bool World::hasCurrent() { return g_current != nullptr; }

GameObject& World::createDormantObject(std::string name, Transform* parent) {
  auto object = std::make_shared<GameObject>(*this, std::move(name), nextSerial_++);
  GameObject& o = *object;
  objects_.push_back(std::move(object));
  if (parent) o.transform().setParent(parent, false);
  return o;
}

GameObject& World::createObject(std::string name, Transform* parent) {
  GameObject& o = createDormantObject(std::move(name), parent);
  goLive({&o});
  return o;
}

void World::goLive(const std::vector<GameObject*>& batch) {
  // Everything in the batch is live before any hook runs, so components may look each other up
  // in awake.
  for (GameObject* o : batch) o->live_ = true;
  for (GameObject* o : batch) {
    const Transform* parent = o->transform().parent();
    o->activeInHierarchy_ = o->activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  }
  for (GameObject* o : batch) {
    if (!o->activeInHierarchy_ || o->markedForDestroy_) continue;
    const auto snapshot = o->components_;
    for (const auto& c : snapshot) c->goLive();
  }
}

void World::discardUnbuilt(const std::vector<GameObject*>& batch) {
  const std::unordered_set<const GameObject*> unbuilt(batch.begin(), batch.end());
  auto isUnbuilt = [&](const GameObject& o) { return unbuilt.count(&o) > 0; };
  std::erase_if(movedTransforms_, [&](const Transform* t) { return isUnbuilt(t->gameObject()); });
  for (GameObject* o : batch)
    if (Transform* parent = o->transform().parent(); parent && !isUnbuilt(parent->gameObject()))
      o->transform().detachFromParent();
  for (GameObject* o : batch) {
    o->transform().parent_ = nullptr;
    o->transform().children_.clear();
  }
  std::erase_if(objects_, [&](const std::shared_ptr<GameObject>& o) { return isUnbuilt(*o); });
}

GameObject* World::instantiate(std::string_view templateName, Transform* parent) {
  return scenes_->instantiate(templateName, parent);
}

void World::destroy(GameObject& object) {
  object.visitTree(true, [](GameObject& o) {
    o.markedForDestroy_ = true;
    return true;
  });
  anyObjectMarked_ = true;
}

void World::destroy(Component& component) {
  if (component.markedForDestroy_) return;
  component.markedForDestroy_ = true;
  hookListsChanged();
  markedComponents_.push_back(component.weak_from_this());
}

void World::keepAcrossLoads(GameObject& object) {
  // Only a root can be kept; a child is detached first, as it would otherwise go with its scene.
  object.transform().setParent(nullptr, true);
  object.visitTree(true, [](GameObject& o) {
    o.keptAcrossLoads_ = true;
    return true;
  });
}

GameObject* World::find(std::string_view name) const {
  for (const auto& o : objects_)
    if (o->activeInHierarchy() && !o->markedForDestroy_ && o->name() == name) return o.get();
  return nullptr;
}

GameObject* World::findWithTag(std::string_view tag) const {
  for (const auto& o : objects_)
    if (o->activeInHierarchy() && !o->markedForDestroy_ && o->tag() == tag) return o.get();
  return nullptr;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_)
    if (o->activeInHierarchy() && !o->markedForDestroy_ && o->tag() == tag) out.push_back(o.get());
  return out;
}

std::vector<GameObject*> World::allObjects() const {
  std::vector<GameObject*> out;
  out.reserve(objects_.size());
  for (const auto& o : objects_) out.push_back(o.get());
  return out;
}

std::vector<GameObject*> World::rootObjects() const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_)
    if (!o->transform().parent()) out.push_back(o.get());
  return out;
}

bool World::isLive(const Component& c) { return c.live_ && !c.markedForDestroy_; }

void World::queueStart(Component& c) { pendingStart_.push_back(c.weak_from_this()); }

void World::startPending() {
  // A start may add components; they queue behind and start in this same pass.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    std::shared_ptr<Component> c = pendingStart_[i].lock();
    if (!c || c->started_ || !c->live_ || c->markedForDestroy_) continue;
    c->started_ = true;
    c->start();
  }
  // Components that were disabled before starting wait for their next enable.
  pendingStart_.clear();
}

void World::rebuildHookLists() {
  hookListsGeneration_ = liveGeneration_;
  fixedUpdaters_.clear();
  updaters_.clear();
  lateUpdaters_.clear();
  for (const auto& o : objects_)
    for (const auto& c : o->components_) {
      if (!c->live_) continue;
      if (c->frameHooks_ & kFixedUpdateHook) fixedUpdaters_.push_back(c.get());
      if (c->frameHooks_ & kUpdateHook) updaters_.push_back(c.get());
      if (c->frameHooks_ & kLateUpdateHook) lateUpdaters_.push_back(c.get());
    }
}

void World::runFrameHook(FrameHook hook, void (Component::*method)()) {
  if (hookListsGeneration_ != liveGeneration_) rebuildHookLists();
  const std::vector<Component*>& list =
      hook == kFixedUpdateHook ? fixedUpdaters_ : hook == kUpdateHook ? updaters_ : lateUpdaters_;
  // The list stays as it is during the pass: components that come alive join next time; one
  // that goes dormant or is marked is skipped (it is freed only at the end of the frame, so the
  // pointer holds).
  for (Component* c : list)
    if (c->live_ && c->started_ && !c->markedForDestroy_ && !c->owner_->markedForDestroy_) (c->*method)();
}

void World::frame(float dt) {
  const int fixedSteps = clock_->beginFrame(dt);
  const float frameTime = clock_->deltaTime();
  runServices(FramePhase::Input, frameTime);
  runServices(FramePhase::AfterInput, frameTime);
  scenes_->applyRequestedLoad();
  startPending();
  for (int i = 0; i < fixedSteps; ++i) {
    runFrameHook(kFixedUpdateHook, &Component::fixedUpdate);
    runServices(FramePhase::FixedStep, Clock::kFixedStep);
  }
  runServices(FramePhase::PointerEvents, frameTime);
  runFrameHook(kUpdateHook, &Component::update);
  runServices(FramePhase::AfterUpdate, frameTime);
  scheduler_->runDue();
  runServices(FramePhase::Tweens, frameTime);
  runServices(FramePhase::AfterTweens, frameTime);
  runFrameHook(kLateUpdateHook, &Component::lateUpdate);
  destroyMarked();
  runServices(FramePhase::EndOfFrame, frameTime);
}

void World::runServices(FramePhase phase, float dt) {
  // By index: a service may bring another into being.
  for (size_t i = 0; i < services_.size(); ++i) services_[i].second->onFrame(*this, phase, dt);
}

void World::destroyMarked() {
  if (anyObjectMarked_ || !markedComponents_.empty()) hookListsChanged();
  // Every marked component is held before any is taken off its object: taking them off releases
  // all that are marked on that object at once, and one released unheard would never leave the
  // physics or the services it joined when enabled. Components marked by these hooks wait for
  // the next frame.
  std::vector<std::shared_ptr<Component>> doomedComponents;
  for (const auto& weak : std::exchange(markedComponents_, {}))
    if (std::shared_ptr<Component> c = weak.lock()) doomedComponents.push_back(std::move(c));
  for (const auto& c : doomedComponents) {
    if (c->live_) {
      c->live_ = false;
      c->onDisable();
    }
    scheduler_->stopRoutines(*c);
    if (c->awoken_) c->onDestroy();
  }
  for (const auto& c : doomedComponents) c->owner_->removeDestroyedComponents();
  if (!anyObjectMarked_) return;
  anyObjectMarked_ = false;
  // Hooks first, on every marked object, then release them all.
  std::vector<std::shared_ptr<GameObject>> doomed;
  for (const auto& o : objects_)
    if (o->markedForDestroy_) doomed.push_back(o);
  std::erase_if(movedTransforms_, [](const Transform* t) { return t->gameObject().markedForDestroy_; });
  for (const auto& o : doomed) releaseObject(*o);
  for (const auto& o : doomed) {
    if (Transform* parent = o->transform().parent(); parent && !parent->gameObject().markedForDestroy_)
      o->transform().detachFromParent();
  }
  std::erase_if(objects_, [](const std::shared_ptr<GameObject>& o) { return o->markedForDestroy_; });
  for (const auto& o : doomed) {
    o->transform().parent_ = nullptr;
    o->transform().children_.clear();
  }
}

void World::releaseObject(GameObject& object) {
  for (const auto& c : object.components_) {
    if (c->live_) {
      c->live_ = false;
      c->onDisable();
    }
    scheduler_->stopRoutines(*c);
  }
  for (const auto& c : object.components_)
    if (c->awoken_) c->onDestroy();
}

void World::clearScene() {
  // Objects still being built (the next scene) are not live yet and stay.
  for (const auto& o : objects_)
    if (!o->keptAcrossLoads_ && o->live_) o->markedForDestroy_ = true;
  anyObjectMarked_ = true;
  destroyMarked();
}

}  // namespace mh
