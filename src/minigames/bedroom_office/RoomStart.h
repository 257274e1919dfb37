#pragma once
// What the bedroom and the office do as they open, and how they lead to their mini-games.
#include <string>

namespace mh {

class World;

class RoomStart {
 public:
  // The view at the game's shape, and no banner over the room.
  static void open(World& world);
  // Saves the room (as a door would) and loads `scene` at once, not through the loading screen.
  static void leaveFor(World& world, const std::string& scene);
};

}  // namespace mh
