/*
 * Destroys one chosen object, then attempts one spawn per update and tallies the outcome.
 */
#include "support/Probe.h"

#include "platform/scene/SceneLoader.h"
#include "platform/scene/World.h"

namespace mh::test {

void Probe::update() {
  if (GameObject* doomed = destroyInUpdate.get()) {
    world().destroy(*doomed);
    destroyInUpdate.reset();
  }
  if (!spawnInUpdate || !spawn) return;
  if (SceneLoader::instantiate(world(), *spawn, nullptr)) {
    ++spawned;
  } else {
    // Sampled at the first failure only, so later failures can't overwrite the answer.
    if (++failedSpawns == 1) watchOutlivedTheFirstFailedSpawn = static_cast<bool>(watch);
  }
}

void registerProbe() { ComponentRegistry::global().add<Probe>(); }

}  // namespace mh::test
