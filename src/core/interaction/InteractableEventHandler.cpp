/*
 * Ties a tilt, a particle effect and a looping sound to the touch events of the Interactable on
 * the same object. StartEffect() and EndEffect() mirror each other and share tilt_, so whichever
 * runs last decides the angle. Without an Interactable the component subscribes to nothing.
 */
#include "core/interaction/InteractableEventHandler.h"

#include "core/audio/SoundManager.h"
#include "core/interaction/Interactable.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenManager.h"

namespace mh {

void InteractableEventHandler::describe(Fields<InteractableEventHandler>& f) {
  f.field("rotationAngle", &InteractableEventHandler::rotationAngle);
  f.field("initialAngle", &InteractableEventHandler::initialAngle);
  f.field("grainPS", &InteractableEventHandler::grainPS);
  f.field("soundToPlay", &InteractableEventHandler::soundToPlay);
  f.method("StartEffect", &InteractableEventHandler::StartEffect);
  f.method("EndEffect", &InteractableEventHandler::EndEffect);
}

void InteractableEventHandler::onEnable() {
  if (auto* item = getComponent<Interactable>()) {
    item->OnTouchDown.subscribe(*this, &InteractableEventHandler::StartEffect);
    item->OnTouchEnded.subscribe(*this, &InteractableEventHandler::EndEffect);
  }
}

void InteractableEventHandler::onDisable() {
  // Mirrors onEnable(), so disabling and enabling again does not leave the handlers subscribed
  // twice.
  if (auto* item = getComponent<Interactable>()) {
    item->OnTouchDown.unsubscribe(*this, &InteractableEventHandler::StartEffect);
    item->OnTouchEnded.unsubscribe(*this, &InteractableEventHandler::EndEffect);
  }
}

// The angle at start becomes the rest angle and replaces any value loaded into the field.
void InteractableEventHandler::start() { initialAngle = transform().eulerAngles().z; }

void InteractableEventHandler::tiltTo(float angle, float seconds) {
  tilt_.kill();
  tilt_ = world().tweens().rotate(transform(), {0, 0, angle}, seconds, RotateMode::Shortest);
}

void InteractableEventHandler::StartEffect() {
  tiltTo(rotationAngle, 0.5f);
  if (grainPS) grainPS->play();
  if (soundToPlay && SoundManager::instance) SoundManager::instance->PlayLoop(soundToPlay);
}

void InteractableEventHandler::EndEffect() {
  tiltTo(initialAngle, 0.2f);
  if (grainPS) grainPS->stop();
  // StopLoop() names no clip, so the soundToPlay test keeps a handler without a sound from ending
  // a loop it did not start.
  if (soundToPlay && SoundManager::instance) SoundManager::instance->StopLoop();
}

}  // namespace mh
