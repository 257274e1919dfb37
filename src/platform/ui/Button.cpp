/*
 * Runs what a press or click on a button sets off: methods named in the scene, called on
 * clickTarget, and for clicks also the listeners added in code. beginPress() and endPress() work
 * as a pair through held_, while pressed_ feeds the tint.
 */
#include "platform/ui/Button.h"

#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"

namespace mh {

void Button::describe(Fields<Button>& f) {
  f.field("interactable", &Button::interactable);
  f.field("normalColor", &Button::normalColor);
  f.field("pressedColor", &Button::pressedColor);
  f.field("disabledColor", &Button::disabledColor);
  f.field("clickTarget", &Button::clickTarget);
  f.field("clickMethod", &Button::clickMethod);
  f.field("clickArgument", &Button::clickArgument);
  f.field("pressMethod", &Button::pressMethod);
  f.field("releaseMethod", &Button::releaseMethod);
  f.method("Click", &Button::click);
}

void Button::addListener(std::function<void()> listener) {
  if (listener) listeners_.push_back(std::move(listener));
}

void Button::removeAllListeners() { listeners_.clear(); }

void Button::callOnTarget(const std::string& method) {
  GameObject* target = clickTarget.get();
  if (!target || method.empty()) return;
  // The |= below does not short-circuit, so a second component with the same method is still
  // called after the first has answered.
  bool called = false;
  const auto components = target->components();
  for (const auto& c : components)
    if (c->isActiveAndEnabled()) called |= ComponentRegistry::global().callMethod(*c, method, clickArgument);
  if (!called) Log::warn("Button '" + gameObject().name() + "': nothing on '" + target->name() + "' has " + method);
}

void Button::click() {
  callOnTarget(clickMethod);
  // Iterates over a copy, since a listener that adds or clears listeners would change the vector
  // under the loop.
  const auto listeners = listeners_;
  for (const auto& listener : listeners) listener();
}

void Button::beginPress() {
  if (held_) return;
  // Set before the call, so a beginPress() made from within the wired method returns at once.
  held_ = true;
  callOnTarget(pressMethod);
}

// onDisable() clears pressed_ but leaves held_, so a button disabled during a hold still sends its
// releaseMethod here.
void Button::endPress() {
  if (!held_) return;
  held_ = false;
  callOnTarget(releaseMethod);
}

Color Button::tint() const {
  if (!interactable) return disabledColor;
  return pressed_ ? pressedColor : normalColor;
}

}  // namespace mh
