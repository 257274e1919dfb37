#include "app/ComponentCatalog.h"

#include "demo/DemoComponents.h"
#include "platform/PlatformComponents.h"

namespace mh::app {

void registerAllComponents() {
  registerPlatformComponents();
  registerDemoComponents();
}

}  // namespace mh::app
