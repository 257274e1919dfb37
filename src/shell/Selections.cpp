/*
 * Runs the room selection from press to scene change. `SelectionBtn` records the room, locks the
 * buttons and sets `isOk`; from then on `update` widens the bar each frame until it is full, and
 * `goToTheRoom` loads the scene. The back key is checked first in every frame and can still call
 * the choice off while the bar fills.
 */
#include "shell/Selections.h"

#include <string>

#include "ads/MobAdsNetwork.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/time/Clock.h"
#include "platform/ui/Button.h"
#include "shell/MainMenu.h"

namespace mh {

void Selections::describe(Fields<Selections>& f) {
  f.field("Fill", &Selections::Fill);
  f.state("isOk", &Selections::isOk);
  f.state("LevelBackStop", &Selections::LevelBackStop);
  f.method("SelectionBtn", &Selections::SelectionBtn);
  f.classWide("SceneNumber", &Selections::SceneNumber);
}

std::optional<Selections::Room> Selections::roomFor(int number) {
  if (number < 0 || number >= kRoomCount) return std::nullopt;
  return kRooms[static_cast<std::size_t>(number)];
}

bool Selections::isBuilt(int number) {
  const std::optional<Room> room = roomFor(number);
  return room && SceneManager::sceneExists(room->scene);
}

void Selections::start() {
  if (Camera* camera = world().mainCamera()) camera->aspect = MainMenu::kCameraAspect;
  if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->HideBanner();
  if (Fill) Fill->setActive(false);
  isOk = false;
  LevelBackStop = true;
  // A back key still held from the previous scene would otherwise leave this one at once. `update`
  // clears the flag in the first frame that finds the key up.
  pressFromBefore_ = world().input().key(Key::Escape);
}

void Selections::SelectionBtn(int num) {
  if (!isBuilt(num)) {
    // Its button shows that the room is coming; the others stay free to choose.
    const std::optional<Room> room = roomFor(num);
    notes_.info(room ? "The " + std::string(room->scene) + " room is not built yet: its button waits"
                     : "No room has the number " + std::to_string(num));
    return;
  }
  // Class-wide, so the chosen number is still there after this scene has been left.
  SceneNumber = num;
  lockTheButtons();
  isOk = true;
  if (Fill) Fill->setActive(true);
  if (GameObject* bar = world().find("bar"))
    if (SpriteRenderer* drawn = bar->getComponent<SpriteRenderer>()) bar_ = drawn->ref<SpriteRenderer>();
  if (!bar_) notes_.info("The selection has no bar to fill; the room comes at once");
}

void Selections::lockTheButtons() {
  // The object names count from 1 to 5, while room numbers run from 0 to 4. Names that aren't
  // found are skipped.
  for (int k = 1; k <= kRoomCount; ++k)
    if (GameObject* o = world().find("SelectionBtn" + std::to_string(k)))
      if (Button* button = o->getComponent<Button>()) button->setEnabled(false);
}

void Selections::update() {
  const bool back = world().input().key(Key::Escape);
  if (!back) pressFromBefore_ = false;
  if (back && !pressFromBefore_ && LevelBackStop) {
    // The way back wins over a bar that fills in the same frame.
    world().scenes().loadScene(std::string(MainMenu::kSceneName));
    return;
  }
  if (!isOk || leaving_) return;
  if (SpriteRenderer* bar = bar_.get()) {
    // The width is read back from the drawn bar, so the bar itself holds the progress. At 2 units
    // a second, growing from nothing to 9.64 takes about 4.8 seconds; at 60 frames a second each
    // step is about 0.033.
    const float width = bar->localMax().x - bar->localMin().x;
    if (width <= kFullBarWidth) {
      bar->size = {width + kBarGrowth * world().clock().deltaTime(), kBarHeight};
      return;
    }
  }
  goToTheRoom();
}

void Selections::goToTheRoom() {
  const std::optional<Room> room = roomFor(SceneNumber);
  if (!room) return;
  // Once: a room that cannot be loaded leaves the selection where it is, not asking every frame.
  leaving_ = true;
  // The ad is requested just before the scene load, and nothing here waits for it to close.
  // Without an ads manager the room simply loads.
  if (room->interstitialFirst) {
    if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->ShowInterstitial();
  }
  world().scenes().loadScene(std::string(room->scene));
}

}  // namespace mh
