/*
 * Steps particle systems in the AfterUpdate phase alone; other phases return before touching the
 * list.
 */
#include "platform/anim/ParticleSystems.h"

#include "platform/anim/ParticleSystem.h"

namespace mh {

void ParticleSystems::onFrame(World&, FramePhase phase, float dt) {
  if (phase != FramePhase::AfterUpdate) return;
  systems_.forEach([dt](ParticleSystem& p) { p.simulate(dt); });
}

}  // namespace mh
