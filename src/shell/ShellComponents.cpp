/*
 * Adds the shell's component types to the one registry the whole program shares. Each type brings
 * its own `kTypeName` and `describe`.
 */
#include "shell/ShellComponents.h"

#include "platform/scene/ComponentRegistry.h"
#include "shell/BackButtonScript.h"
#include "shell/ConcentAndPolicy.h"
#include "shell/DoorScripts.h"
#include "shell/ExitPopUp.h"
#include "shell/FarmGate.h"
#include "shell/LoadingScene.h"
#include "shell/MainMenu.h"
#include "shell/MainScene.h"
#include "shell/ParentalGate.h"
#include "shell/RoomButton.h"
#include "shell/ScreenFader.h"
#include "shell/SelectionScene.h"
#include "shell/Selections.h"
#include "shell/SplashController.h"

namespace mh {

// A new shell component needs its header included above and a line here; defining the class alone
// does not register it.
void registerShellComponents() {
  ComponentRegistry& r = ComponentRegistry::global();
  r.add<SplashController>();
  r.add<ScreenFader>();
  r.add<LoadingScene>();
  r.add<ParentalGate>();
  r.add<DoorScripts>();
  r.add<BackButtonScript>();
  r.add<FarmGate>();
  r.add<MainMenu>();
  r.add<ConcentAndPolicy>();
  r.add<ExitPopUp>();
  r.add<MainScene>();
  r.add<Selections>();
  r.add<SelectionScene>();
  r.add<RoomButton>();
}

}  // namespace mh
