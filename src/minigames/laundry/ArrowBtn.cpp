/*
 * Tests its own object for a press and then a release on each update, and sends the matching
 * coordinates to the WashRoom, which is looked up by name every time; without one nothing happens.
 */
#include "minigames/laundry/ArrowBtn.h"

#include "minigames/laundry/SpriteTap.h"
#include "minigames/laundry/WashRoom.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

namespace mh {
namespace {

void pointArrowAt(World& world, float x, float y) {
  GameObject* room = world.find(WashRoom::kObjectName);
  if (WashRoom* controller = room ? room->getComponent<WashRoom>() : nullptr) controller->downArrow(x, y);
}

}  // namespace

void ArrowBtn::describe(Fields<ArrowBtn>&) {}

void ArrowBtn::update() {
  if (SpriteTap::pressedOn(gameObject())) pointArrowAt(world(), kPlaceX, kPlaceY);
  if (SpriteTap::releasedOn(gameObject())) pointArrowAt(world(), kAwayX, kAwayY);
}

}  // namespace mh
