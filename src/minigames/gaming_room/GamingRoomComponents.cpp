/*
 * Adds six component classes to the global ComponentRegistry, for the room and its ball game
 * alike. Types are template arguments, so a further component needs its header included and an add
 * line here.
 */
#include "minigames/gaming_room/GamingRoomComponents.h"

#include "minigames/gaming_room/BallCollision.h"
#include "minigames/gaming_room/BallController.h"
#include "minigames/gaming_room/GamingRoom.h"
#include "minigames/gaming_room/GamingRoomMiniGame.h"
#include "minigames/gaming_room/PlayGround.h"
#include "minigames/gaming_room/SpeakerSound.h"
#include "platform/scene/ComponentRegistry.h"

namespace mh {

void registerGamingRoomComponents() {
  ComponentRegistry& r = ComponentRegistry::global();
  r.add<GamingRoomMiniGame>();
  r.add<BallController>();
  r.add<BallCollision>();
  r.add<PlayGround>();
  r.add<GamingRoom>();
  r.add<SpeakerSound>();
}

}  // namespace mh
