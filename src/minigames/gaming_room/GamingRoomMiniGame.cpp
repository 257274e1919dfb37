/*
 * Sets up each load of the ball game and ends the visit. By the class-wide textShow, start either
 * shows the ball at once or holds it back until the intro title calls back. BallCollision calls
 * FinalPopupShow on the winning point, and NextScene resets the class-wide state before it leaves.
 */
#include "minigames/gaming_room/GamingRoomMiniGame.h"

#include "ads/MobAdsNetwork.h"
#include "minigames/common/GameAspect.h"
#include "minigames/common/IntroTitle.h"
#include "minigames/gaming_room/BallCollision.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"

namespace mh {

void GamingRoomMiniGame::describe(Fields<GamingRoomMiniGame>& f) {
  f.field("Next", &GamingRoomMiniGame::Next);
  f.field("Ball", &GamingRoomMiniGame::Ball);
  f.method("FinalPopupShow", &GamingRoomMiniGame::FinalPopupShow);
  f.method("NextScene", &GamingRoomMiniGame::NextScene);
  f.classWide("textShow", &GamingRoomMiniGame::textShow);
}

void GamingRoomMiniGame::start() {
  GameAspect::applyToMainCamera(world());
  if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->showBanner();
  if (Next) Next->setActive(false);
  if (textShow) {
    showBall();
    return;
  }
  // The ball waits out of sight until the title has gone, so the first press is a throw.
  if (Ball) Ball->setActive(false);
  // The callback holds a ref, so a title that ends after this controller is gone does nothing.
  IntroTitle::play(world(), [game = ref<GamingRoomMiniGame>()] {
    if (game) game->showBall();
  });
  textShow = true;
}

void GamingRoomMiniGame::showBall() {
  if (Ball) Ball->setActive(true);
}

void GamingRoomMiniGame::FinalPopupShow() {
  Log::info("Next Button Show");
  if (Next) Next->setActive(true);
}

void GamingRoomMiniGame::NextScene() {
  // Class-wide values survive loadScene: with StopRepeat left true, the next visit would get no
  // reload after its first throw.
  textShow = false;
  BallCollision::COunt = 0;
  BallCollision::StopRepeat = false;
  world().scenes().loadScene(kNextScene);
}

}  // namespace mh
