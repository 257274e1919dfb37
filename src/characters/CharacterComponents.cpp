/*
 * Adds the character component types to the one global ComponentRegistry.
 */
#include "characters/CharacterComponents.h"

#include "characters/BedSheetChanger.h"
#include "characters/CharacterBarController.h"
#include "characters/CharacterManager.h"
#include "characters/CharacterPlaces.h"
#include "characters/FollowCameraX.h"
#include "characters/Outfit.h"
#include "characters/Wardrobe.h"
#include "core/interaction/Interactable.h"
#include "platform/scene/ComponentRegistry.h"

namespace mh {

void registerCharacterComponents() {
  ComponentRegistry& r = ComponentRegistry::global();
  // Interactable is named as the base of these two types; BedSheetChanger reaches it through
  // CharacterRelease, so the link is not visible in its own declaration.
  r.add<CharacterManager, Interactable>();
  r.add<BedSheetChanger, Interactable>();
  r.add<CharacterBarController>();
  r.add<Outfit>();
  r.add<Wardrobe>();
  r.add<CharacterPlaces>();
  r.add<FollowCameraX>();
}

}  // namespace mh
