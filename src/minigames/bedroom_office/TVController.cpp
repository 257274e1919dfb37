/*
 * One component serves both the remote and the lamp, telling them apart by its object's name;
 * under another name a click does nothing. The picture index and the light state belong to each
 * instance.
 */
#include "minigames/bedroom_office/TVController.h"

#include "minigames/bedroom_office/ScreenParts.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

namespace mh {

void TVController::describe(Fields<TVController>& f) {
  f.field("texture", &TVController::texture);
  f.field("count", &TVController::count);
  f.field("CountLight", &TVController::CountLight);
}

void TVController::onPointerDown() { hold_.take(); }
void TVController::onPointerUp() { hold_.giveBack(); }
void TVController::onDisable() { hold_.giveBack(); }

void TVController::onPointerClick() {
  if (gameObject().name() == "TVRemote")
    nextPicture();
  else if (gameObject().name() == "Lemp")
    switchLight();
}

void TVController::nextPicture() {
  ScreenParts::playClick(world());
  ScreenParts::light(world(), "TV1", 1.0f);
  ScreenParts::showPicture(world(), "Chartr", texture, count);
  // Index 5 is followed by 0, so the round has no "off" step.
  count = ScreenParts::next(count, kPictures);
}

void TVController::switchLight() {
  ScreenParts::playClick(world());
  float alpha = 1.0f;
  // CountLight still holds the state before the click: 1 becomes 0 with alpha 0, and 0 becomes 1
  // with alpha 1.
  if (CountLight == 1) {
    CountLight = 0;
    alpha = 0.0f;
  } else {
    ++CountLight;
  }
  ScreenParts::light(world(), "LemoLight", alpha);
}

}  // namespace mh
