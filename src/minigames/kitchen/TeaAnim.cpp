/*
 * Locks the teapot and the thing holding it against dragging, then hands Pour::play the fixed path
 * and two callbacks: the first plays the tea particles, the second makes both draggable again. The
 * callbacks carry refs and test them, so either object may be gone by the time they run.
 */
#include "minigames/kitchen/TeaAnim.h"

#include "core/interaction/Interactable.h"
#include "minigames/kitchen/KitchenLooks.h"
#include "minigames/kitchen/Pour.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

namespace mh {

using namespace KitchenLooks;

namespace {
const Pour::Path kTeapotPath{{1.216f, 0.621f, 0.0f}, 77.06f, {-3.077f, -2.35f, 0.0f}};
}  // namespace

void TeaAnim::describe(Fields<TeaAnim>& f) { f.field("Jug", &TeaAnim::Jug); }

Interactable* TeaAnim::holderOf(const GameObject& teapot) const {
  const Transform* point = teapot.transform().parent();
  const Transform* holder = point ? point->parent() : nullptr;
  return holder ? holder->gameObject().getComponent<Interactable>() : nullptr;
}

void TeaAnim::StartEffect(Transform*) {
  Log::info("asdf");
  GameObject* teapot = Jug.get();
  if (!teapot) return;
  Interactable* holder = holderOf(*teapot);
  setDraggable(teapot, false);
  if (holder) holder->isAllowToDrag = false;
  // The holder is looked up once, before the pour, so the object that was locked is the one
  // unlocked, even if the teapot's parent has changed meanwhile.
  Ref<Interactable> cup = holder ? holder->ref<Interactable>() : Ref<Interactable>();
  Pour::play(
      *teapot, kTeapotPath,
      [pot = teapot->ref()] {
        if (GameObject* stream = childOf(pot ? &pot->transform() : nullptr, 0))
          if (ParticleSystem* tea = stream->getComponent<ParticleSystem>()) tea->play();
      },
      [pot = teapot->ref(), cup] {
        setDraggable(pot.get(), true);
        if (cup) cup->isAllowToDrag = true;
      });
}

}  // namespace mh
