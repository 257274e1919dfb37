#include "minigames/laundry/WashRoom.h"

#include "ads/MobAdsNetwork.h"
#include "minigames/common/GameAspect.h"
#include "minigames/laundry/GuideArrow.h"
#include "persistence/StateSaverAndLoader.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"

namespace mh {

void WashRoom::describe(Fields<WashRoom>& f) { f.method("NextScene", &WashRoom::NextScene); }

void WashRoom::start() {
  GameAspect::applyToMainCamera(world());
  if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->HideBanner();
}

void WashRoom::downArrow(float pX, float pY) { GuideArrow::pointAt(world(), {pX, pY}); }

void WashRoom::NextScene() {
  // The room is kept as the child left it, as the door and the back key keep it: going to play
  // the laundry game must not lose what was moved in the washroom.
  if (StateSaverAndLoader* saver = StateSaverAndLoader::instance.get()) saver->SaveTheState();
  world().scenes().loadScene(kLaundrySceneName);
}

}  // namespace mh
