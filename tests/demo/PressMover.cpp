/*
 * Moves the object on the press itself, in local space, so steps add up: two presses at the
 * default 0.5 shift it 1.0 along x.
 */
#include "demo/PressMover.h"

#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"

namespace mh::demo {

void PressMover::describe(Fields<PressMover>& f) {
  f.field("step", &PressMover::step);
  f.field("presses", &PressMover::presses);
  f.field("clicks", &PressMover::clicks);
}

void PressMover::onPointerDown() {
  ++presses;
  transform().setLocalPosition(transform().localPosition() + step);
  Log::info("Pressed " + gameObject().name());
}

}  // namespace mh::demo
