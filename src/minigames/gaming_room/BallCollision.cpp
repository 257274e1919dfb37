/*
 * Turns the ball's trigger contacts into points or scene reloads, the name of the object this sits
 * on choosing which. The class-wide COunt and StopRepeat carry the game from one load to the next:
 * start redraws the score balls already earned, score adds a point, and the winning point sets the
 * flag that AgainScene obeys.
 */
#include "minigames/gaming_room/BallCollision.h"

#include "minigames/common/TaskCelebration.h"
#include "minigames/gaming_room/GamingRoomMiniGame.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"

namespace mh {

void BallCollision::describe(Fields<BallCollision>& f) {
  f.method("AgainScene", &BallCollision::AgainScene);
  f.classWide("COunt", &BallCollision::COunt);
  f.classWide("StopRepeat", &BallCollision::StopRepeat);
}

void BallCollision::start() {
  Log::info("COunt " + std::to_string(COunt) + ", StopRepeat " + (StopRepeat ? "true" : "false"));
  // With COunt at 3, balls 1 to 3 come back; at 0 the loop does nothing.
  for (int k = 1; k <= COunt; ++k) showScoreBall(k);
}

void BallCollision::showScoreBall(int k) {
  if (GameObject* ball = world().find(TaskCelebration::nameOf(kScoreBall, k))) ball->transform().setLocalScale({1, 1, 1});
}

void BallCollision::onTriggerEnter2D(Collider2D& other) {
  if (other.gameObject().name() != kBall) return;
  if (gameObject().name() == kScoringArea) score();
  // StopRepeat is tested when the delay ends, not here, so a winning point scored within that
  // second still cancels the reload.
  if (gameObject().name() == kGround) invoke("AgainScene", kReloadDelay);
}

void BallCollision::score() {
  ++COunt;
  Log::info("Ball Stike is " + std::to_string(COunt));
  showScoreBall(COunt);
  TaskCelebration::play(world());
  if (COunt < kPointsToWin) return;
  Log::info("Next");
  if (GameObject* controller = world().find(GamingRoomMiniGame::kObjectName))
    if (GamingRoomMiniGame* game = controller->getComponent<GamingRoomMiniGame>()) game->FinalPopupShow();
  StopRepeat = true;
}

void BallCollision::AgainScene() {
  if (StopRepeat) return;
  world().scenes().loadScene(kScene);
}

}  // namespace mh
