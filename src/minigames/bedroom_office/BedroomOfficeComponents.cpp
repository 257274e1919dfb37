/*
 * Registers the components of the bedroom, the office and their mini-games with the global
 * component registry.
 */
#include "minigames/bedroom_office/BedroomOfficeComponents.h"

#include "minigames/bedroom_office/Bedroom.h"
#include "minigames/bedroom_office/LCDController.h"
#include "minigames/bedroom_office/MiniGameBedroom.h"
#include "minigames/bedroom_office/MiniGameBedroomDrag.h"
#include "minigames/bedroom_office/OfficeMiniGame.h"
#include "minigames/bedroom_office/OfficeMiniGameDrag.h"
#include "minigames/bedroom_office/OfficeScene.h"
#include "minigames/bedroom_office/TVController.h"
#include "minigames/bedroom_office/TapControl.h"
#include "platform/scene/ComponentRegistry.h"

namespace mh {

// Each type is listed by hand, so a component added to these rooms needs its header included above
// and a line here; nothing else in this function finds it.
void registerBedroomOfficeComponents() {
  ComponentRegistry& r = ComponentRegistry::global();
  r.add<MiniGameBedroom>();
  r.add<MiniGameBedroomDrag>();
  r.add<OfficeMiniGame>();
  r.add<OfficeMiniGameDrag>();
  r.add<Bedroom>();
  r.add<OfficeScene>();
  r.add<TVController>();
  r.add<LCDController>();
  r.add<TapControl>();
}

}  // namespace mh
