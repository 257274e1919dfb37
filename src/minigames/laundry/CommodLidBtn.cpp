/*
 * Each picture watches for a press on itself, plays the sound, switches itself off and its partner
 * on, and passes the camera hold to the partner, because the picture just switched off would not
 * see the release.
 */
#include "minigames/laundry/CommodLidBtn.h"

#include "minigames/laundry/SpriteTap.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

namespace mh {

void CommodLidBtn::describe(Fields<CommodLidBtn>& f) {
  f.field("CommodLid", &CommodLidBtn::CommodLid);
  f.field("counter", &CommodLidBtn::counter);
}

void CommodLidBtn::update() {
  // Comes before the early returns so that lifting the finger anywhere ends the hold, not just
  // over this picture.
  if (world().input().mouseButtonUp()) hold_.giveBack();
  const std::string& name = gameObject().name();
  if (name != kFirstName && name != kSecondName) return;
  if (!SpriteTap::pressedOn(gameObject())) return;
  if (GameObject* sound = world().find("Toilet lid"))
    if (auto* source = sound->getComponent<AudioSource>()) source->play();
  if (name == kFirstName)
    swapTo(1, 0);
  else
    swapTo(0, 1);
}

void CommodLidBtn::onDisable() { hold_.giveBack(); }

void CommodLidBtn::swapTo(std::size_t shown, std::size_t hidden) {
  // With fewer than two entries the indices 0 and 1 would not both exist, so nothing is swapped.
  if (CommodLid.size() < 2) return;
  if (GameObject* off = CommodLid[hidden].get()) off->setActive(false);
  GameObject* on = CommodLid[shown].get();
  if (!on) return;
  on->setActive(true);
  if (auto* next = on->getComponent<CommodLidBtn>()) next->holdUntilRelease();
}

void CommodLidBtn::holdUntilRelease() { hold_.take(); }

}  // namespace mh
