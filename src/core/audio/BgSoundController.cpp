#include "core/audio/BgSoundController.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

namespace mh {

void BgSoundController::describe(Fields<BgSoundController>& f) { f.classWide("instance", &BgSoundController::instance); }

void BgSoundController::awake() {
  if (instance && &instance->gameObject() != &gameObject()) {
    // Gone before it draws or sounds: hide it now, destroy it at the end of the frame.
    gameObject().setActive(false);
    world().destroy(gameObject());
    return;
  }
  instance = ref<BgSoundController>();
  world().keepAcrossLoads(gameObject());
}

}  // namespace mh
