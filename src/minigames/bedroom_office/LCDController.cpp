/*
 * A click shows the picture at the stored index and then moves the index on; the press holds the
 * camera until it is released or the component is disabled.
 */
#include "minigames/bedroom_office/LCDController.h"

#include "minigames/bedroom_office/ScreenParts.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

namespace mh {

void LCDController::describe(Fields<LCDController>& f) {
  f.field("texture", &LCDController::texture);
  f.field("count", &LCDController::count);
}

void LCDController::onPointerDown() { hold_.take(); }
void LCDController::onPointerUp() { hold_.giveBack(); }
void LCDController::onDisable() { hold_.giveBack(); }

void LCDController::onPointerClick() {
  if (gameObject().name() != "Camputer") return;
  ScreenParts::playClick(world());
  ScreenParts::showPicture(world(), "ComputerScreen", texture, count);
  // Moved on after the picture is shown, so count names the next one: 0, 1, 2, 3, then 0 again.
  count = ScreenParts::next(count, kPictures);
}

}  // namespace mh
