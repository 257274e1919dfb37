/*
 * Decides each frame whether the glass accepts the jug and, once the jug is placed, runs the pour.
 * No variable records fullness: it is read from the alpha of the juice pictures, where 1 counts as
 * full and anything less does not. The two callbacks given to Pour::play split the work: the first
 * fills the glass when the jug has tipped, the second empties the jug once it is home.
 */
#include "minigames/kitchen/JuiceAnim.h"

#include "core/interaction/PlacingObjectData.h"
#include "minigames/kitchen/KitchenLooks.h"
#include "minigames/kitchen/Pour.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenManager.h"

namespace mh {

using namespace KitchenLooks;

namespace {
const Pour::Path kJugPath{{0.938f, 0.45f, 0.0f}, 77.21f, {4.031f, 0.299f, 0.0f}};
constexpr float kEmptySeconds = 0.5f;
}  // namespace

void JuiceAnim::describe(Fields<JuiceAnim>& f) {
  f.field("Jug", &JuiceAnim::Jug);
  f.field("Glass", &JuiceAnim::Glass);
}

void JuiceAnim::update() {
  PlacingObjectData* region = getComponent<PlacingObjectData>();
  if (!region) return;
  const GameObject* jugJuice = world().find(kJugJuiceName);
  // A missing picture reads as alpha 0, so it counts as not full here and as an empty jug below.
  const bool glassFull = alphaOf(childPicture(&gameObject(), kGlassJuiceChild)) >= 1.0f;
  const bool jugHasJuice = alphaOf(jugJuice ? jugJuice->getComponent<Renderer>() : nullptr) >= 1.0f;
  // Juice goes only into a glass that is not full, from a jug that holds some; a full glass
  // under a full jug is left as it is.
  if (glassFull && jugHasJuice) return;
  region->setEnabled(!glassFull && jugHasJuice);
}

void JuiceAnim::StartEffect(Transform*) {
  GameObject* jug = Jug.get();
  if (!jug) return;
  // Neither can be picked up during the pour, about 2.9 s (0.2 tipping, 2.5 pouring, 0.2 standing
  // up); backHome releases both.
  setDraggable(jug, false);
  setDraggable(Glass.get(), false);
  Pour::play(
      *jug, kJugPath,
      [self = ref<JuiceAnim>()] {
        if (self) self->pourIntoTheGlass();
      },
      [self = ref<JuiceAnim>()] {
        if (self) self->backHome();
      });
}

void JuiceAnim::pourIntoTheGlass() {
  if (GameObject* stream = world().find(kStreamName))
    if (ParticleSystem* drops = stream->getComponent<ParticleSystem>()) drops->play();
  if (Renderer* juice = childPicture(&gameObject(), kGlassJuiceChild))
    world().tweens().color(*juice, kJuiceColour, kFillSeconds).setEase(Ease::Linear);
}

void JuiceAnim::backHome() {
  GameObject* jug = Jug.get();
  if (Renderer* juice = childPicture(jug, kJugJuiceChild))
    world().tweens().color(*juice, Color{1, 1, 1, 0}, kEmptySeconds).setEase(Ease::Linear);
  if (GameObject* slot = world().find(kSlotName))
    if (PlacingObjectData* fruitSlot = slot->getComponent<PlacingObjectData>()) fruitSlot->setEnabled(true);
  setDraggable(jug, true);
  // The glass is full by now, but the jug still reads as full until its fade begins, and update
  // leaves the region alone in that state, so it is closed here.
  if (PlacingObjectData* region = getComponent<PlacingObjectData>()) region->setEnabled(false);
  setDraggable(Glass.get(), true);
}

}  // namespace mh
