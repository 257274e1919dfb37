/*
 * Calls the registration function of each component group in turn, the platform's first and then
 * the game's, and keeps no state of its own. run() calls it before it makes the World and loads
 * the first scene. A new group needs both its include and its call here.
 */
#include "app/ComponentCatalog.h"

#include "ads/AdsComponents.h"
#include "characters/CharacterComponents.h"
#include "core/CoreComponents.h"
#include "decorations/DecorationComponents.h"
#include "minigames/bedroom_office/BedroomOfficeComponents.h"
#include "minigames/gaming_room/GamingRoomComponents.h"
#include "minigames/kitchen/KitchenComponents.h"
#include "minigames/laundry/LaundryComponents.h"
#include "objects/ObjectComponents.h"
#include "persistence/PersistenceComponents.h"
#include "platform/PlatformComponents.h"
#include "shell/ShellComponents.h"

namespace mh::app {

void registerAllComponents() {
  registerPlatformComponents();
  registerCoreComponents();
  registerObjectComponents();
  registerCharacterComponents();
  registerDecorationComponents();
  registerPersistenceComponents();
  registerShellComponents();
  registerAdsComponents();
  registerBedroomOfficeComponents();
  registerGamingRoomComponents();
  registerLaundryComponents();
  registerKitchenComponents();
}

}  // namespace mh::app
