/*
 * Starts the fire's particles and its crackle when something is placed; each is skipped on its own
 * if its object or component is missing.
 */
#include "minigames/kitchen/FireBurner.h"

#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

namespace mh {

void FireBurner::describe(Fields<FireBurner>& f) { f.field("parti", &FireBurner::parti); }

void FireBurner::StartEffect(Transform*) {
  if (parti) parti->play();
  if (GameObject* crackle = world().find(kSoundName))
    if (AudioSource* source = crackle->getComponent<AudioSource>()) source->play();
}

}  // namespace mh
