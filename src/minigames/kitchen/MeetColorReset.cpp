/*
 * Undoes cooking and filling by setting the overlay's alpha to 0, from which Cooking::cook browns
 * the food afresh and which JuiceAnim::update reads as a glass that is not full.
 */
#include "minigames/kitchen/MeetColorReset.h"

#include "minigames/kitchen/Cooking.h"
#include "minigames/kitchen/KitchenLooks.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace mh {

using namespace KitchenLooks;

void MeetColorReset::describe(Fields<MeetColorReset>&) {}

void MeetColorReset::StartEffect(Transform* parentX) {
  GameObject* item = childOf(parentX, 0);
  if (item) Log::info(item->name());
  // Meat is looked for at child 0 but a slice at child 1, the same places Cooking::cook checks.
  if (GameObject* meat = taggedChild(parentX, 0, Cooking::kMeatTag)) setWhite(childPicture(meat, 0), 0.0f);
  if (GameObject* slice = taggedChild(parentX, 1, Cooking::kSliceTag)) setWhite(childPicture(slice, 0), 0.0f);
  if (item && item->name() == kGlassName) {
    // The glass's own region (child 0) holds the juice (its child 1).
    GameObject* inner = childOf(&item->transform(), 0);
    if (!inner) return;
    Log::info(inner->name());
    setWhite(childPicture(inner, 1), 0.0f);
  }
}

}  // namespace mh
