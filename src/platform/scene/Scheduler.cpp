/*
 * Lets components spread work over frames. A coroutine suspends by stamping its promise with a
 * wake time or a next-frame flag, and runDue() compares those stamps with the clock. Routines and
 * delayed calls sit in two lists of heap entries, each tied to its owner by a weak pointer and a
 * raw key used for comparing. Cancelling just sets a flag; entries are erased after each loop, so
 * code run from a loop can start, stop or cancel without upsetting it.
 */
#include "platform/scene/Scheduler.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/time/Clock.h"

namespace mh {

namespace {
// Time comparisons forgive float rounding: a wait of 0.05 s ends exactly three 1/60 s frames on.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
  const Clock& clock = World::current().clock();
  h.promise().wakeTime = clock.time() + seconds;
  // Cleared because an earlier NextFrame may have left it true on this promise, which would end
  // the wait on the next frame.
  h.promise().waitFrame = false;
  h.promise().suspendFrame = clock.frameCount();
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
  h.promise().waitFrame = true;
  h.promise().suspendFrame = World::current().clock().frameCount();
}

void Scheduler::start(Component& owner, Routine routine) {
  if (!routine.valid()) return;
  if (!owner.gameObject().activeInHierarchy()) {
    Log::warn("A routine cannot start on the inactive object " + owner.gameObject().name());
    return;
  }
  // Stored before the first resume, so a stopRoutines() from inside the routine finds the entry.
  // The entry has its own heap block, so `e` stays valid when a nested start() grows the vector.
  auto entry = std::make_unique<RoutineEntry>(
      RoutineEntry{owner.weak_from_this(), &owner, std::move(routine)});
  RoutineEntry& e = *entry;
  routines_.push_back(std::move(entry));
  e.routine.promise().suspendFrame = clock_.frameCount();
  e.routine.resume();
}

void Scheduler::stopRoutines(const Component& owner) {
  for (auto& e : routines_)
    if (e->ownerKey == &owner) e->cancelled = true;
}

int Scheduler::routineCount() const {
  return static_cast<int>(std::count_if(routines_.begin(), routines_.end(), [](const auto& e) {
    return !e->cancelled && !e->routine.done();
  }));
}

void Scheduler::invoke(Component& owner, std::string method, float seconds) {
  calls_.push_back(std::make_unique<DelayedCall>(
      DelayedCall{owner.weak_from_this(), &owner, std::move(method), clock_.time() + seconds}));
}

void Scheduler::cancelInvoke(const Component& owner, std::string_view method) {
  for (auto& c : calls_)
    if (c->ownerKey == &owner && (method.empty() || c->method == method)) c->cancelled = true;
}

// Unlike in cancelInvoke(), an empty name is no wildcard here.
bool Scheduler::isInvoking(const Component& owner, std::string_view method) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const auto& c) {
    return !c->cancelled && c->ownerKey == &owner && c->method == method;
  });
}

void Scheduler::runDue() {
  resumeDueRoutines();
  runDueCalls();
}

bool Scheduler::isDue(const Routine& r) const {
  const auto& p = r.promise();
  // A routine that suspends in frame 10 is first looked at in frame 11, however short its wait.
  if (p.suspendFrame >= clock_.frameCount()) return false;  // never twice in one frame
  return p.waitFrame || clock_.time() + kTimeTolerance >= p.wakeTime;
}

void Scheduler::resumeDueRoutines() {
  // Index loop: a resumed routine may start others, which are appended and wait their turn.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineEntry& e = *routines_[i];
    if (e.cancelled || e.routine.done() || e.owner.expired()) continue;
    if (isDue(e.routine)) e.routine.resume();
  }
  std::erase_if(routines_, [](const auto& e) {
    return e->cancelled || e->routine.done() || e->owner.expired();
  });
}

void Scheduler::runDueCalls() {
  // Calls scheduled by an invoked method land past `count` and wait for the next pass, even with a
  // delay of 0.
  const size_t count = calls_.size();
  for (size_t i = 0; i < count; ++i) {
    DelayedCall& c = *calls_[i];
    if (c.cancelled) continue;
    // The lock keeps the owner alive while its method runs. A call whose owner is gone or marked
    // is dropped without waiting for its due time.
    const std::shared_ptr<Component> owner = c.owner.lock();
    if (!owner || owner->isMarkedForDestroy()) {
      c.cancelled = true;
      continue;
    }
    if (clock_.time() + kTimeTolerance < c.dueTime) continue;
    c.cancelled = true;  // runs once, even if the call schedules itself again
    if (!ComponentRegistry::global().callMethod(*owner, c.method)) {
      Log::warn("No method " + c.method + " on " + owner->typeName() + " to invoke");
    }
  }
  std::erase_if(calls_, [](const auto& c) { return c->cancelled; });
}

}  // namespace mh
