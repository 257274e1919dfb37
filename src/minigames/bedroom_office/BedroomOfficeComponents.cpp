#include "minigames/bedroom_office/BedroomOfficeComponents.h"

#include "minigames/bedroom_office/MiniGameBedroom.h"
#include "minigames/bedroom_office/MiniGameBedroomDrag.h"
#include "minigames/bedroom_office/OfficeMiniGame.h"
#include "minigames/bedroom_office/OfficeMiniGameDrag.h"
#include "platform/scene/ComponentRegistry.h"

namespace mh {

void registerBedroomOfficeComponents() {
  ComponentRegistry& r = ComponentRegistry::global();
  r.add<MiniGameBedroom>();
  r.add<MiniGameBedroomDrag>();
  r.add<OfficeMiniGame>();
  r.add<OfficeMiniGameDrag>();
}

}  // namespace mh
