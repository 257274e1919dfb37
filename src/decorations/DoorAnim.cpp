/*
 * Toggles a door between two sprites on each click, while a press takes the camera hold and the
 * release gives it back.
 */
#include "decorations/DoorAnim.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"

namespace mh {

void DoorAnim::describe(Fields<DoorAnim>& f) { f.state("CountDoor", &DoorAnim::CountDoor); }

void DoorAnim::onPointerDown() { hold_.take(); }

void DoorAnim::onPointerUp() { hold_.giveBack(); }

// A door disabled in mid-press may get no release, so the hold is returned here too.
void DoorAnim::onDisable() { hold_.giveBack(); }

void DoorAnim::onPointerClick() {
  if (gameObject().name() != kDoorName) return;
  // Goes 0, 1, 0; the new value then picks the sprite.
  CountDoor = CountDoor == 1 ? 0 : CountDoor + 1;
  if (CountDoor == 0) showSprite(kClosedSprite);
  if (CountDoor == 1) showSprite(kOpenSprite);
}

void DoorAnim::showSprite(const char* resourcePath) {
  auto* renderer = getComponent<SpriteRenderer>();
  if (!renderer) return;
  std::string error;
  if (auto sprite = Sprite::load(resourcePath, error))
    renderer->sprite = std::move(sprite);
  else
    Log::warn(error);
}

}  // namespace mh
