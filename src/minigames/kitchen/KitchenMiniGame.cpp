/*
 * Switches the walking scene's buttons through its stages: start() hides them all, the end of the
 * title shows the direction buttons, and FinalBtnsShow, called by CollisionScript at the goal,
 * replaces them with Next.
 */
#include "minigames/kitchen/KitchenMiniGame.h"

#include "ads/MobAdsNetwork.h"
#include "minigames/common/GameAspect.h"
#include "minigames/common/IntroTitle.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"

namespace mh {

void KitchenMiniGame::describe(Fields<KitchenMiniGame>& f) {
  f.field("NextBtn", &KitchenMiniGame::NextBtn);
  f.field("ControllerBtns", &KitchenMiniGame::ControllerBtns);
  f.method("FinalBtnsShow", &KitchenMiniGame::FinalBtnsShow);
  f.method("NextScene", &KitchenMiniGame::NextScene);
}

void KitchenMiniGame::start() {
  GameAspect::applyToMainCamera(world());
  if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->showBanner();
  if (NextBtn) NextBtn->setActive(false);
  showControllerBtns(false);
  // The child can steer only once the title has gone.
  IntroTitle::play(world(), [game = ref<KitchenMiniGame>()] {
    // The title finishes later, so the Ref is tested in case this component has gone by then.
    if (game) game->showControllerBtns(true);
  });
}

void KitchenMiniGame::showControllerBtns(bool shown) {
  // Unset entries are skipped, so a gap in the list does not keep the other buttons from
  // switching.
  for (const Ref<GameObject>& button : ControllerBtns)
    if (button) button->setActive(shown);
}

void KitchenMiniGame::FinalBtnsShow() {
  showControllerBtns(false);
  if (NextBtn) NextBtn->setActive(true);
}

void KitchenMiniGame::NextScene() { world().scenes().loadScene(kNextScene); }

}  // namespace mh
