#pragma once
// What must hold in any room once no finger is down and everything has settled: nothing held
// (no object in the hand, the camera free to pan), nothing drawn on the held objects' layer,
// no placing point holding two objects, and every draggable object inside the room (the
// background's bounds). The monkey run and tests ask this instead of knowing the game's types.
#include <string>
#include <vector>

namespace mh {

class World;

class RoomAudit {
 public:
  // The broken rules, one line each naming the object; empty when the room is sound.
  static std::vector<std::string> brokenRules(World& world);
};

}  // namespace mh
