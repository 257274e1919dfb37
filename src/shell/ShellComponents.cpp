#include "shell/ShellComponents.h"

#include "platform/scene/ComponentRegistry.h"
#include "shell/BackButtonScript.h"
#include "shell/DoorScripts.h"
#include "shell/FarmGate.h"
#include "shell/LoadingScene.h"
#include "shell/ParentalGate.h"
#include "shell/ScreenFader.h"
#include "shell/SplashController.h"

namespace mh {

void registerShellComponents() {
  ComponentRegistry& r = ComponentRegistry::global();
  r.add<SplashController>();
  r.add<ScreenFader>();
  r.add<LoadingScene>();
  r.add<ParentalGate>();
  r.add<DoorScripts>();
  r.add<BackButtonScript>();
  r.add<FarmGate>();
}

}  // namespace mh
