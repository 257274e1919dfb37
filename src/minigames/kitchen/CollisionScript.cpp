/*
 * Ends the walk when the walker's collider enters the goal's trigger: the celebration starts, held
 * directions are cleared, and the game, looked up by object name, swaps its buttons.
 */
#include "minigames/kitchen/CollisionScript.h"

#include "minigames/common/TaskCelebration.h"
#include "minigames/kitchen/CharecterController.h"
#include "minigames/kitchen/KitchenMiniGame.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

namespace mh {

void CollisionScript::describe(Fields<CollisionScript>&) {}

void CollisionScript::onTriggerEnter2D(Collider2D& other) {
  // Both names must match, so another collider reaching the goal does nothing.
  if (gameObject().name() != kGoalName || other.gameObject().name() != kWalkerName) return;
  TaskCelebration::play(world());
  CharecterController::clearDirections();
  if (GameObject* controller = world().find(KitchenMiniGame::kObjectName))
    if (KitchenMiniGame* game = controller->getComponent<KitchenMiniGame>()) game->FinalBtnsShow();
}

}  // namespace mh
