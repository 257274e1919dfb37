/*
 * Turns a tap into a call by name on the target's components, playing the tap's sound first, even
 * when no target is set.
 */
#include "minigames/bedroom_office/TapControl.h"

#include "core/audio/SoundManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"

namespace mh {

void TapControl::describe(Fields<TapControl>& f) {
  f.field("target", &TapControl::target);
  f.field("method", &TapControl::method);
  f.field("tappingSound", &TapControl::tappingSound);
}

void TapControl::onPointerDown() { hold_.take(); }

void TapControl::onPointerUp() { hold_.giveBack(); }

void TapControl::onDisable() { hold_.giveBack(); }

void TapControl::onPointerClick() {
  if (tappingSound && SoundManager::instance) SoundManager::instance->PlayEffect(tappingSound);
  GameObject* on = target.get();
  if (!on || method.empty()) return;
  bool called = false;
  const auto components = on->components();
  // Each enabled component is tried, not just the first that answers: |= makes the call even when
  // called is already true, where || would skip it.
  for (const auto& c : components)
    if (c->isActiveAndEnabled()) called |= ComponentRegistry::global().callMethod(*c, method);
  // Also reached when the only component with the method is disabled.
  if (!called) Log::warn("TapControl '" + gameObject().name() + "': nothing on '" + on->name() + "' has " + method);
}

}  // namespace mh
