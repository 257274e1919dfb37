#pragma once
// A test component with a field of each kind the scene loader checks by range or by name, for
// the template and hostile-file tests.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/CollisionLayers.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneDescription.h"

namespace mh::test {

class Probe : public Component {
 public:
  static constexpr const char* kTypeName = "Probe";
  static void describe(Fields<Probe>& f) {
    f.field("count", &Probe::count)
        .field("speed", &Probe::speed)
        .field("offset", &Probe::offset)
        .field("tint", &Probe::tint)
        .field("target", &Probe::target)
        .field("spawn", &Probe::spawn)
        .field("mask", &Probe::mask)
        .field("spawnInUpdate", &Probe::spawnInUpdate)
        .field("peer", &Probe::peer)
        .field("destroyInUpdate", &Probe::destroyInUpdate)
        .field("watch", &Probe::watch);
  }
  int count = 0;
  float speed = 0;
  Vec2 offset{0, 0};
  Color tint;
  Ref<GameObject> target;
  std::shared_ptr<const SceneTemplate> spawn;
  CollisionMask mask;
  // Makes a copy of `spawn` in every update, as a generator would, and notes whether `watch`
  // still exists right after the first copy that fails.
  bool spawnInUpdate = false;
  Ref<Probe> peer;
  // Destroyed in the first update.
  Ref<GameObject> destroyInUpdate;
  Ref<GameObject> watch;
  int spawned = 0;
  int failedSpawns = 0;
  bool watchOutlivedTheFirstFailedSpawn = false;

  void update() override;
};

// Registers Probe (once per process).
void registerProbe();

}  // namespace mh::test
