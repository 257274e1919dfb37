/*
 * Carries an object with the pointer between press and release, and keeps the water effects and
 * four picture alphas in step with the hold. The press records the distance from pointer to
 * object, each drag adds it back and clamps the result, and the release restores the local
 * position saved in start. The camera hold taken on the press is given back on release or on
 * disabling.
 */
#include "minigames/laundry/ShowerDrag.h"

#include <algorithm>

#include "minigames/laundry/SpriteTap.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

namespace mh {
namespace {

void setAlpha(GameObject* object, float alpha) {
  if (!object) return;
  if (auto* sprite = object->getComponent<SpriteRenderer>()) sprite->setColor({1, 1, 1, alpha});
}

GameObject* firstChildOf(GameObject* object) {
  if (!object || object->transform().childCount() == 0) return nullptr;
  return &object->transform().child(0)->gameObject();
}

}  // namespace

void ShowerDrag::describe(Fields<ShowerDrag>& f) {
  f.state("screenPoint", &ShowerDrag::screenPoint);
  f.state("offset", &ShowerDrag::offset);
  f.state("pos", &ShowerDrag::pos);
}

void ShowerDrag::start() { pos = transform().localPosition(); }

void ShowerDrag::onPointerDown() {
  hold_.take();
  // Keeping this gap stops the shower from jumping to the finger. Pressed at x -1.0 with the
  // shower at -1.2, the gap is -0.2; a finger at 0.5 then asks for 0.3, which the clamp turns into
  // kMaxX, -0.53.
  offset = transform().position() - SpriteTap::pointerInWorld(world(), screenPoint.z);
  spray(true);
  showHeld(true);
  ActionDownEvent.raise();
}

void ShowerDrag::onPointerDrag() {
  const Vec3 target = SpriteTap::pointerInWorld(world(), screenPoint.z) + offset;
  transform().setPosition({std::clamp(target.x, kMinX, kMaxX), std::clamp(target.y, kMinY, kMaxY), 0});
  ActionMoveEvent.raise();
}

void ShowerDrag::onPointerUp() {
  hold_.giveBack();
  // The saved place is local while dragging works in world units, so it must go back through the
  // local setter.
  transform().setLocalPosition(pos);
  spray(false);
  showHeld(false);
  ActionUpEvent.raise();
}

// A shower disabled in mid-drag may get no pointer-up, so the hold is returned here too.
void ShowerDrag::onDisable() { hold_.giveBack(); }

void ShowerDrag::spray(bool on) {
  World& w = world();
  if (GameObject* water = w.find("WaterP"))
    if (auto* particles = water->getComponent<ParticleSystem>()) on ? particles->play() : particles->stop();
  if (GameObject* sound = w.find("WaterSoundLoop1"))
    if (auto* source = sound->getComponent<AudioSource>()) on ? source->play() : source->stop();
}

void ShowerDrag::showHeld(bool held) {
  World& w = world();
  GameObject* resting = w.find("Shower");
  setAlpha(&gameObject(), held ? 1.0f : 0.0f);
  setAlpha(resting, held ? 0.0f : 1.0f);
  setAlpha(w.find("ShowerF"), held ? 1.0f : 0.0f);
  setAlpha(firstChildOf(resting), held ? 0.0f : 1.0f);
}

}  // namespace mh
