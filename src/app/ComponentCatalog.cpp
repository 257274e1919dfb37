#include "app/ComponentCatalog.h"

#include "ads/AdsComponents.h"
#include "core/CoreComponents.h"
#include "decorations/DecorationComponents.h"
#include "demo/DemoComponents.h"
#include "objects/ObjectComponents.h"
#include "platform/PlatformComponents.h"
#include "shell/ShellComponents.h"

namespace mh::app {

void registerAllComponents() {
  registerPlatformComponents();
  registerCoreComponents();
  registerObjectComponents();
  registerDecorationComponents();
  registerShellComponents();
  registerAdsComponents();
  registerDemoComponents();
}

}  // namespace mh::app
