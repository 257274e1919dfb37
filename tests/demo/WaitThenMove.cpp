/*
 * start() launches a coroutine that suspends for the delay, then sets the resumed flag, moves the
 * object to the target in local space and logs it.
 */
#include "demo/WaitThenMove.h"

#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"

namespace mh::demo {

void WaitThenMove::describe(Fields<WaitThenMove>& f) {
  f.field("delay", &WaitThenMove::delay);
  f.field("target", &WaitThenMove::target);
  f.field("resumed", &WaitThenMove::resumed);
}

void WaitThenMove::start() { startRoutine(waitAndMove()); }

Routine WaitThenMove::waitAndMove() {
  co_await wait(delay);
  resumed = true;
  transform().setLocalPosition(target);
  Log::info("Routine resumed after its wait");
}

}  // namespace mh::demo
