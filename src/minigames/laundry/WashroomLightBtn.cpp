/*
 * Flips a two-state counter on each press and derives both the darkness of the room's overlay and
 * the switch's picture from it. The camera hold spans the press, whatever the object is called,
 * and is returned on release or disabling.
 */
#include "minigames/laundry/WashroomLightBtn.h"

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

namespace mh {

void WashroomLightBtn::describe(Fields<WashroomLightBtn>& f) { f.state("PressCount", &WashroomLightBtn::PressCount); }

void WashroomLightBtn::onPointerDown() {
  hold_.take();
  if (gameObject().name() != kSwitchName) return;
  World& w = world();
  if (GameObject* click = w.find("Switch"))
    if (auto* source = click->getComponent<AudioSource>()) source->play();
  float alpha = 0;
  // From 0 a press gives count 1 and alpha 0.7; the next gives count 0 and alpha 0.
  if (PressCount == 1) {
    PressCount = 0;
  } else {
    ++PressCount;
    alpha = kDarkness;
  }
  if (GameObject* dark = w.find("LightOff"))
    if (auto* sprite = dark->getComponent<SpriteRenderer>()) sprite->setColor({0, 0, 0, alpha});
  // Must follow the count's change, since the new count is part of the picture's name.
  showSwitchSprite();
}

void WashroomLightBtn::onPointerUp() { hold_.giveBack(); }

void WashroomLightBtn::onDisable() { hold_.giveBack(); }

void WashroomLightBtn::showSwitchSprite() {
  GameObject* button = world().find(kSwitchName);
  auto* renderer = button ? button->getComponent<SpriteRenderer>() : nullptr;
  if (!renderer) return;
  std::string error;
  // If loading fails the old picture stays and the error goes to the notes; the light has changed
  // all the same.
  if (auto sprite = Sprite::load(kSpritePrefix + std::to_string(PressCount), error))
    renderer->sprite = std::move(sprite);
  else
    notes_.info(error);
}

}  // namespace mh
