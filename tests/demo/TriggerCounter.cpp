/*
 * Tallies trigger callbacks in three counters that describe() exposes as named fields; entering
 * and leaving are also logged with both objects' names, while stays are just counted.
 */
#include "demo/TriggerCounter.h"

#include "platform/core/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/ComponentRegistry.h"

namespace mh::demo {

void TriggerCounter::describe(Fields<TriggerCounter>& f) {
  f.field("enters", &TriggerCounter::enters);
  f.field("stays", &TriggerCounter::stays);
  f.field("exits", &TriggerCounter::exits);
}

void TriggerCounter::onTriggerEnter2D(Collider2D& other) {
  ++enters;
  Log::info(other.gameObject().name() + " entered " + gameObject().name());
}

void TriggerCounter::onTriggerExit2D(Collider2D& other) {
  ++exits;
  Log::info(other.gameObject().name() + " left " + gameObject().name());
}

}  // namespace mh::demo
