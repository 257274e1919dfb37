/*
 * Starts the office game and decides how it ends. start() hides the banner and both end controls
 * and plays the title, whose callback makes the keys draggable. update() then waits until
 * "ItemsPick" holds thirteen pieces and calls finish(), with Next as the latch. finish() reads the
 * stored rating to choose whether the popup joins the Next button; RateBtn() writes that rating,
 * so the choice carries over to later games.
 */
#include "minigames/bedroom_office/OfficeMiniGame.h"

#include "ads/MobAdsNetwork.h"
#include "core/audio/SoundManager.h"
#include "minigames/bedroom_office/MatchDrag.h"
#include "minigames/bedroom_office/OfficeMiniGameDrag.h"
#include "minigames/common/GameAspect.h"
#include "minigames/common/IntroTitle.h"
#include "minigames/common/TaskCelebration.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/storage/NetworkReachability.h"
#include "platform/storage/Settings.h"
#include "platform/storage/Storage.h"

namespace mh {
namespace {

// The popup's buttons answer with the scene's button click, as every button of the house does.
void click() {
  if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlayEffect(sounds->buttonClick);
}

}  // namespace

void OfficeMiniGame::describe(Fields<OfficeMiniGame>& f) {
  f.field("NextBtn", &OfficeMiniGame::NextBtn);
  f.field("RatePopup", &OfficeMiniGame::RatePopup);
  f.state("Next", &OfficeMiniGame::Next);
  f.method("NextScene", &OfficeMiniGame::NextScene);
  f.method("RateBtn", &OfficeMiniGame::RateBtn);
  f.method("LaterBtn", &OfficeMiniGame::LaterBtn);
}

void OfficeMiniGame::start() {
  GameAspect::applyToMainCamera(world());
  if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->HideBanner();
  show(RatePopup, false);
  show(NextBtn, false);
  Next = true;
  // No reveal here: the title comes at once.
  IntroTitle::play(world(), [game = ref<OfficeMiniGame>()] {
    // The reference is empty if this component went away during the title.
    if (game) game->letButtonsBeDragged();
  });
}

void OfficeMiniGame::letButtonsBeDragged() {
  for (int n = 1; n <= kButtons; ++n)
    if (GameObject* button = world().find(TaskCelebration::nameOf("Btn", n)))
      if (!button->getComponent<OfficeMiniGameDrag>()) button->addComponent<OfficeMiniGameDrag>();
}

void OfficeMiniGame::update() {
  const GameObject* placed = world().find(MatchDrag::kContainerName);
  if (placed && placed->transform().childCount() == kButtons && Next) finish();
}

void OfficeMiniGame::finish() {
  show(NextBtn, true);
  if (NetworkReachability::isReachable()) {
    const int rate = Storage::settings().getInt(kRateKey, 0);
    if (rate == 0) show(RatePopup, true);
    // 0 has just opened the popup and ends here; 1 falls through and hides it. Another value, such
    // as 2, also ends here, with the popup left as it was.
    if (rate != 1) {
      // Both ways out must clear the latch: otherwise update() would call finish() again and
      // reopen a popup the player had just closed.
      Next = false;
      return;
    }
  }
  // Offline, or rated before: no popup.
  show(RatePopup, false);
  Next = false;
}

void OfficeMiniGame::NextScene() { world().scenes().loadScene(kNextScene); }

void OfficeMiniGame::RateBtn() {
  click();
  // Stored on the press itself, whether or not a rating follows.
  Storage::settings().setInt(kRateKey, 1);
  show(RatePopup, false);
  if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->RateUs();
}

void OfficeMiniGame::LaterBtn() {
  click();
  show(RatePopup, false);
}

void OfficeMiniGame::show(const Ref<GameObject>& o, bool shown) {
  if (o) o->setActive(shown);
}

}  // namespace mh
