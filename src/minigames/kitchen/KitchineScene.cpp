#include "minigames/kitchen/KitchineScene.h"

#include "ads/MobAdsNetwork.h"
#include "minigames/common/GameAspect.h"
#include "persistence/StateSaverAndLoader.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"

namespace mh {

void KitchineScene::describe(Fields<KitchineScene>& f) { f.method("NextScene", &KitchineScene::NextScene); }

void KitchineScene::start() {
  GameAspect::applyToMainCamera(world());
  if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->HideBanner();
}

void KitchineScene::NextScene() {
  // The room is kept as the child left it, as the door and the back key keep it: going to play
  // the walking game must not lose what was cooked and moved in the kitchen.
  if (StateSaverAndLoader* saver = StateSaverAndLoader::instance.get()) saver->SaveTheState();
  world().scenes().loadScene(kGameScene);
}

}  // namespace mh
