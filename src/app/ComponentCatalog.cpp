#include "app/ComponentCatalog.h"

#include "core/CoreComponents.h"
#include "demo/DemoComponents.h"
#include "platform/PlatformComponents.h"

namespace mh::app {

void registerAllComponents() {
  registerPlatformComponents();
  registerCoreComponents();
  registerDemoComponents();
}

}  // namespace mh::app
