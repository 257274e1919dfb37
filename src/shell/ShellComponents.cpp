#include "shell/ShellComponents.h"

#include "platform/scene/ComponentRegistry.h"
#include "shell/LoadingScene.h"
#include "shell/ScreenFader.h"
#include "shell/SplashController.h"

namespace mh {

void registerShellComponents() {
  ComponentRegistry& r = ComponentRegistry::global();
  r.add<SplashController>();
  r.add<ScreenFader>();
  r.add<LoadingScene>();
}

}  // namespace mh
