#include "core/audio/BgSoundController.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

namespace mh {

void BgSoundController::describe(Fields<BgSoundController>& f) { f.classWide("instance", &BgSoundController::instance); }

void BgSoundController::awake() {
  // A kept music object on its way out (a scene that brings its own replaces it) leaves the
  // place to this one, so the new scene is not left silent.
  if (instance && &instance->gameObject() != &gameObject() && !instance->gameObject().isMarkedForDestroy()) {
    // Gone before it draws or sounds: hide it now, destroy it at the end of the frame.
    gameObject().setActive(false);
    world().destroy(gameObject());
    return;
  }
  instance = ref<BgSoundController>();
  world().keepAcrossLoads(gameObject());
}

}  // namespace mh
