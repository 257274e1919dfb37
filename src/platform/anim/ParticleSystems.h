#pragma once
// Steps every enabled particle system once a frame, after update.
#include "platform/anim/EnabledComponents.h"
#include "platform/scene/WorldService.h"

namespace mh {

class ParticleSystem;

class ParticleSystems : public WorldService {
 public:
  explicit ParticleSystems(World&) {}
  void onFrame(World& world, FramePhase phase, float dt) override;
  EnabledComponents<ParticleSystem>& systems() { return systems_; }

 private:
  EnabledComponents<ParticleSystem> systems_;
};

}  // namespace mh
