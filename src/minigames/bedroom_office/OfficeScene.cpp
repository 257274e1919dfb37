/*
 * Ties the office to the room steps shared in RoomStart, adding only the name of the mini-game it
 * leads to.
 */
#include "minigames/bedroom_office/OfficeScene.h"

#include "minigames/bedroom_office/RoomStart.h"
#include "platform/scene/ComponentRegistry.h"

namespace mh {

void OfficeScene::describe(Fields<OfficeScene>& f) { f.method("NextScene", &OfficeScene::NextScene); }

void OfficeScene::start() { RoomStart::open(world()); }

void OfficeScene::NextScene() { RoomStart::leaveFor(world(), "OfficeMiniGame"); }

}  // namespace mh
