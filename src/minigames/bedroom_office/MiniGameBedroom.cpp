/*
 * Runs the bedroom game as a chain: start() launches a coroutine that fades in the pairs, the
 * coroutine ends by playing the title, and the title's callback adds the drag components. From
 * then on the pieces work by themselves. update() only polls how many children "ItemsPick" has,
 * since MatchDrag moves each matched piece there, and Stop keeps the ending from running twice.
 */
#include "minigames/bedroom_office/MiniGameBedroom.h"

#include "ads/MobAdsNetwork.h"
#include "minigames/bedroom_office/MatchDrag.h"
#include "minigames/bedroom_office/MiniGameBedroomDrag.h"
#include "minigames/common/GameAspect.h"
#include "minigames/common/IntroTitle.h"
#include "minigames/common/TaskCelebration.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenManager.h"

namespace mh {

void MiniGameBedroom::describe(Fields<MiniGameBedroom>& f) {
  f.field("NextBtn", &MiniGameBedroom::NextBtn);
  f.state("number", &MiniGameBedroom::number);
  f.state("Stop", &MiniGameBedroom::Stop);
  f.method("Next", &MiniGameBedroom::Next);
}

void MiniGameBedroom::start() {
  GameAspect::applyToMainCamera(world());
  if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->showBanner();
  if (NextBtn) NextBtn->setActive(false);
  number = 1;
  Stop = true;
  startRoutine(ColorsShow());
}

Routine MiniGameBedroom::ColorsShow() {
  co_await wait(kFirstWait);
  while (number <= kShapes) {
    // The pairs overlap: each starts 0.05 s after the one before, long before it has finished.
    fadeIn(TaskCelebration::nameOf("Item", number));
    fadeIn(TaskCelebration::nameOf("ItemShadow", number));
    co_await wait(kStagger);
    ++number;
  }
  // The title starts about 0.8 s in (0.5 + 6 x 0.05), while the last pair, begun at about 0.75 s,
  // is still fading. Its callback comes seconds later, when this component may be gone, so it
  // captures a reference it can check.
  IntroTitle::play(world(), [game = ref<MiniGameBedroom>()] {
    if (game) game->letPiecesBeDragged();
  });
}

void MiniGameBedroom::fadeIn(const std::string& name) {
  if (GameObject* o = world().find(name))
    if (Renderer* picture = o->getComponent<Renderer>())
      world().tweens().color(*picture, Color{1, 1, 1, 1}, kFadeSeconds).setEase(Ease::OutElastic);
}

void MiniGameBedroom::letPiecesBeDragged() {
  for (int n = 1; n <= kShapes; ++n)
    if (GameObject* piece = world().find(TaskCelebration::nameOf("Item", n)))
      if (!piece->getComponent<MiniGameBedroomDrag>()) piece->addComponent<MiniGameBedroomDrag>();
}

void MiniGameBedroom::update() {
  const GameObject* matched = world().find(MatchDrag::kContainerName);
  // Exactly six children are required, so anything else parented to the container would count as a
  // shape.
  if (matched && matched->transform().childCount() == kShapes && Stop) {
    if (NextBtn) NextBtn->setActive(true);
    Stop = false;
  }
}

void MiniGameBedroom::Next() { world().scenes().loadScene(kNextScene); }

}  // namespace mh
