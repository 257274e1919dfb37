#include "minigames/gaming_room/PlayGround.h"

#include "ads/MobAdsNetwork.h"
#include "minigames/common/GameAspect.h"
#include "persistence/StateSaverAndLoader.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"

namespace mh {

void PlayGround::describe(Fields<PlayGround>& f) { f.method("NextScene", &PlayGround::NextScene); }

void PlayGround::start() {
  GameAspect::applyToMainCamera(world());
  if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->HideBanner();
}

void PlayGround::NextScene() {
  // The ball game is a scene of its own: without a save, the way back through the room
  // selection would find the room as it was before the child played in it.
  if (StateSaverAndLoader* saver = StateSaverAndLoader::instance.get()) {
    saver->SaveTheState();
  } else {
    notes_.info("The ball game's button leaves without saving: this room has no state saver");
  }
  world().scenes().loadScene(kMiniGame);
}

}  // namespace mh
