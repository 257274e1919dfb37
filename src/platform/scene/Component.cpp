/*
 * Moves a component between live and dormant and passes its timers to the world's scheduler.
 * `enabled_` is what was asked for and `live_` what holds: being live also needs an object active
 * in the hierarchy. awake() runs once, even on a disabled component, and before the first
 * onEnable().
 */
#include "platform/scene/Component.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/World.h"
#include "platform/time/Routine.h"

namespace mh {

std::string Component::typeName() const {
  if (const ComponentType* type = ComponentRegistry::global().find(typeid(*this))) return type->name;
  return typeid(*this).name();
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!owner_ || !owner_->live_ || !owner_->activeInHierarchy_) return;
  if (enabled)
    goLive();
  else
    goDormant();
}

void Component::goLive() {
  if (markedForDestroy_) return;
  if (!awoken_) {
    awoken_ = true;
    awake();
  }
  // Tested after awake(), which may itself have disabled this component or deactivated its object.
  if (!enabled_ || live_ || !owner_->activeInHierarchy_) return;
  live_ = true;
  world().hookListsChanged();
  onEnable();
  if (!started_) world().queueStart(*this);
}

void Component::goDormant() {
  const bool objectGoingInactive = !owner_->activeInHierarchy_;
  if (live_) {
    live_ = false;
    world().hookListsChanged();
    onDisable();
  }
  // Disabling the component alone leaves its routines running; they stop when the object goes
  // inactive.
  if (objectGoingInactive) stopAllRoutines();
}

void Component::startRoutine(Routine routine) {
  world().scheduler().start(*this, std::move(routine));
}

void Component::stopAllRoutines() { world().scheduler().stopRoutines(*this); }

void Component::invoke(std::string_view method, float seconds) {
  world().scheduler().invoke(*this, std::string(method), seconds);
}

void Component::cancelInvoke(std::string_view method) { world().scheduler().cancelInvoke(*this, method); }
void Component::cancelInvoke() { world().scheduler().cancelInvoke(*this, {}); }
bool Component::isInvoking(std::string_view method) const {
  return world().scheduler().isInvoking(*this, method);
}

}  // namespace mh
