/*
 * Hands thirteen component classes, from the washroom and from the laundry game alike, to the one
 * global registry. Nothing here registers itself through a static initialiser, so the function has
 * to be called, and a class left out of its list is not added by this code.
 */
#include "minigames/laundry/LaundryComponents.h"

#include "minigames/laundry/ArrowBtn.h"
#include "minigames/laundry/BasketCloth.h"
#include "minigames/laundry/CleaningDust.h"
#include "minigames/laundry/ClothCollider.h"
#include "minigames/laundry/ClothEffect.h"
#include "minigames/laundry/ClothWash.h"
#include "minigames/laundry/CommodLidBtn.h"
#include "minigames/laundry/DragCloth.h"
#include "minigames/laundry/MachineDoorBtn.h"
#include "minigames/laundry/ShowerDrag.h"
#include "minigames/laundry/WashRollCollision.h"
#include "minigames/laundry/WashRoom.h"
#include "minigames/laundry/WashroomLightBtn.h"
#include "platform/scene/ComponentRegistry.h"

namespace mh {

void registerLaundryComponents() {
  ComponentRegistry& r = ComponentRegistry::global();
  r.add<WashRoom>();
  r.add<ShowerDrag>();
  r.add<CleaningDust>();
  r.add<WashroomLightBtn>();
  r.add<CommodLidBtn>();
  r.add<ArrowBtn>();
  r.add<ClothEffect>();
  r.add<WashRollCollision>();
  r.add<ClothWash>();
  r.add<DragCloth>();
  r.add<ClothCollider>();
  r.add<BasketCloth>();
  r.add<MachineDoorBtn>();
}

}  // namespace mh
