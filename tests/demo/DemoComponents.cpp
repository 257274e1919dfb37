/*
 * Adds the three demo component types to the global registry, which the demo game does before the
 * application runs.
 */
#include "demo/DemoComponents.h"

#include "demo/PressMover.h"
#include "demo/TriggerCounter.h"
#include "demo/WaitThenMove.h"
#include "platform/scene/ComponentRegistry.h"

namespace mh {

void registerDemoComponents() {
  ComponentRegistry& r = ComponentRegistry::global();
  r.add<demo::PressMover>();
  r.add<demo::TriggerCounter>();
  r.add<demo::WaitThenMove>();
}

}  // namespace mh
