#include "minigames/bedroom_office/RoomStart.h"

#include "ads/MobAdsNetwork.h"
#include "minigames/common/GameAspect.h"
#include "persistence/StateSaverAndLoader.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"

namespace mh {

void RoomStart::open(World& world) {
  GameAspect::applyToMainCamera(world);
  if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->HideBanner();
}

void RoomStart::leaveFor(World& world, const std::string& scene) {
  // Leaving for a mini-game is leaving the room: without a save the child would come back to the
  // room as it was at the last door or back key.
  if (StateSaverAndLoader* saver = StateSaverAndLoader::instance.get()) saver->SaveTheState();
  world.scenes().loadScene(scene);
}

}  // namespace mh
