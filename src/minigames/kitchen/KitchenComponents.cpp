/*
 * Puts the concrete kitchen components into the global component registry in one call; a new
 * component needs both its include above and its own line in the function.
 */
#include "minigames/kitchen/KitchenComponents.h"

#include "minigames/kitchen/CharecterController.h"
#include "minigames/kitchen/CollisionScript.h"
#include "minigames/kitchen/Cooking.h"
#include "minigames/kitchen/FireBurner.h"
#include "minigames/kitchen/FireHendle.h"
#include "minigames/kitchen/FruitAnim.h"
#include "minigames/kitchen/FruitEffect.h"
#include "minigames/kitchen/JuiceAnim.h"
#include "minigames/kitchen/KitchenMiniGame.h"
#include "minigames/kitchen/KitchineScene.h"
#include "minigames/kitchen/MeetColorReset.h"
#include "minigames/kitchen/TeaAnim.h"
#include "minigames/kitchen/Water.h"
#include "platform/scene/ComponentRegistry.h"

namespace mh {

void registerKitchenComponents() {
  // PlacedReaction is not in the list because it is abstract: its StartEffect is pure virtual, so
  // only classes derived from it can be created.
  ComponentRegistry& r = ComponentRegistry::global();
  r.add<Cooking>();
  r.add<MeetColorReset>();
  r.add<FruitEffect>();
  r.add<FruitAnim>();
  r.add<JuiceAnim>();
  r.add<TeaAnim>();
  r.add<Water>();
  r.add<FireBurner>();
  r.add<FireHendle>();
  r.add<KitchineScene>();
  r.add<KitchenMiniGame>();
  r.add<CharecterController>();
  r.add<CollisionScript>();
}

}  // namespace mh
