/*
 * Toggles a set of scene objects, or starts and stops a set of particle effects with a sound, on
 * each press. HandlePress() stops the camera and picks the path from isParticleSystemBased, while
 * touchCount says which way the press goes. start() supplies the one audio source that the tap
 * sound, the running sound and the delayed silencing share; while it is unset, the switching still
 * works but makes no sound.
 */
#include "objects/SwitcherObject.h"

#include "core/camera/CameraController.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/scene/ComponentRegistry.h"

namespace mh {

namespace {
constexpr float kAddedSourceVolume = 0.3f;
}  // namespace

void SwitcherObject::describe(Fields<SwitcherObject>& f) {
  f.field("isParticleSystemBased", &SwitcherObject::isParticleSystemBased);
  f.field("arrayOfToTurnOn", &SwitcherObject::arrayOfToTurnOn);
  f.field("arrayOfParticleSystems", &SwitcherObject::arrayOfParticleSystems);
  f.field("isParticleLoopBased", &SwitcherObject::isParticleLoopBased);
  f.field("tappingSound", &SwitcherObject::tappingSound);
  f.state("audioSourceObject", &SwitcherObject::audioSourceObject);
  f.state("touchCount", &SwitcherObject::touchCount);
  f.method("HandlePress", &SwitcherObject::HandlePress);
  f.method("HandleRelease", &SwitcherObject::HandleRelease);
}

void SwitcherObject::start() {
  AudioSource* own = getComponent<AudioSource>();
  // A source already on the object keeps its own settings; only one added here is set up to loop
  // at the lower volume constant.
  if (!own) {
    own = &gameObject().addComponent<AudioSource>();
    own->playOnAwake = false;
    own->loop = true;
    own->volume = kAddedSourceVolume;
  }
  audioSourceObject = own->ref<AudioSource>();
  if (auto* box = getComponent<BoxCollider2D>()) box->isTrigger = true;
}

void SwitcherObject::HandlePress() {
  CameraController::stop = true;
  if (!isParticleSystemBased) {
    switchObjects();
  } else if (touchCount) {
    startEffects();
  } else {
    stopEffects();
  }
}

void SwitcherObject::HandleRelease() { CameraController::stop = false; }

void SwitcherObject::switchObjects() {
  if (tappingSound && audioSourceObject) audioSourceObject->playOneShot(tappingSound);
  // The objects receive the old value and the flag flips afterwards. From the initial true, the
  // first press activates them and leaves false; the second deactivates them and leaves true.
  for (const Ref<GameObject>& o : arrayOfToTurnOn)
    if (o) o->setActive(touchCount);
  touchCount = !touchCount;
}

void SwitcherObject::startEffects() {
  if (audioSourceObject) {
    audioSourceObject->clip = tappingSound;
    audioSourceObject->play();
  }
  for (const Ref<ParticleSystem>& effect : arrayOfParticleSystems)
    if (effect) effect->play();
  // Only the looping mode clears the flag, which sends the next press to stopEffects(). In burst
  // mode it stays true, so the next press starts the effects again.
  if (isParticleLoopBased) {
    touchCount = false;
    return;
  }
  // A burst: the sound lasts one cycle of the first effect, and the switch stays ready to fire.
  const ParticleSystem* first = arrayOfParticleSystems.empty() ? nullptr : arrayOfParticleSystems.front().get();
  startRoutine(TurnOffSoundAfterTime(first ? first->duration : 0.0f));
}

void SwitcherObject::stopEffects() {
  if (audioSourceObject) {
    audioSourceObject->stop();
    audioSourceObject->clip.reset();
  }
  for (const Ref<ParticleSystem>& effect : arrayOfParticleSystems)
    if (effect) effect->stop();
  touchCount = true;
}

Routine SwitcherObject::TurnOffSoundAfterTime(float timer) {
  co_await wait(timer);
  // The reference is tested after the wait, so the check reflects the source at the moment it is
  // used.
  if (audioSourceObject) {
    audioSourceObject->stop();
    audioSourceObject->clip.reset();
  }
}

}  // namespace mh
