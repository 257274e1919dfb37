#pragma once
// Registers the gaming room's toys and its ball game.
namespace mh {

void registerGamingRoomComponents();

}  // namespace mh
