#include "core/audio/BgSoundController.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

namespace mh {

void BgSoundController::describe(Fields<BgSoundController>& f) { f.classWide("instance", &BgSoundController::instance); }

void BgSoundController::awake() {
  // A kept music object on its way out (a scene that brings its own replaces it) leaves the
  // place to this one, so the new scene is not left silent.
  if (instance && &instance->gameObject() != &gameObject() && !instance->gameObject().isMarkedForDestroy()) {
    handMyTuneTo(*instance);
    // Gone before it draws or sounds: hide it now, destroy it at the end of the frame.
    gameObject().setActive(false);
    world().destroy(gameObject());
    return;
  }
  instance = ref<BgSoundController>();
  world().keepAcrossLoads(gameObject());
}

void BgSoundController::handMyTuneTo(BgSoundController& kept) {
  // Every room has a tune of its own: the kept object goes on playing, but it plays this scene's
  // tune. The same tune carries on where it was, so walking between rooms that share one never
  // restarts it.
  const AudioSource* mine = getComponent<AudioSource>();
  AudioSource* playing = kept.getComponent<AudioSource>();
  if (!mine || !mine->clip || !playing || playing->clip == mine->clip) return;
  playing->stop();
  playing->clip = mine->clip;
  playing->volume = mine->volume;
  playing->loop = mine->loop;
  playing->play();
}

}  // namespace mh
