/*
 * Runs an endless routine, begun at start, that shows and hides frogs by sprite alpha and looks
 * each one up by name at every step, so a missing frog is skipped while the timing goes on.
 */
#include "decorations/FrontAnim.h"

#include "platform/anim/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

namespace mh {

void FrontAnim::describe(Fields<FrontAnim>&) {}

void FrontAnim::start() { startRoutine(takeTurns()); }

Routine FrontAnim::takeTurns() {
  // One round lasts 0.1 + 1.0 + 1.7 + 2.5 = 5.3 seconds; the waits are what hand control back
  // between steps.
  for (;;) {
    co_await wait(0.1f);
    show("Frog");
    co_await wait(1.0f);
    hide("Frog");
    show("Frog2");
    co_await wait(1.7f);
    hide("Frog2");
    show("Frog3");
    co_await wait(2.5f);
  }
}

void FrontAnim::show(std::string_view frog) {
  GameObject* object = world().find(frog);
  if (!object) return;
  Animator* animator = object->getComponent<Animator>();
  if (animator) animator->playDefault();
  if (auto* sprite = object->getComponent<SpriteRenderer>()) sprite->tint = Color{1, 1, 1, 1};
  if (animator) animator->setEnabled(true);
}

void FrontAnim::hide(std::string_view frog) {
  if (GameObject* object = world().find(frog))
    if (auto* sprite = object->getComponent<SpriteRenderer>()) sprite->tint = Color{1, 1, 1, 0};
}

}  // namespace mh
