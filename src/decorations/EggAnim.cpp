/*
 * Answers a press with a sound and an animation, each skipped if its object or component is
 * absent, and keeps the camera hold until release or disabling.
 */
#include "decorations/EggAnim.h"

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

namespace mh {

void EggAnim::describe(Fields<EggAnim>&) {}

void EggAnim::onPointerDown() {
  hold_.take();
  if (GameObject* sound = world().find("Down4"))
    if (auto* source = sound->getComponent<AudioSource>()) source->play();
  if (auto* animator = getComponent<Animator>()) animator->play("EggAnim");
}

void EggAnim::onPointerUp() { hold_.giveBack(); }

void EggAnim::onDisable() { hold_.giveBack(); }

}  // namespace mh
