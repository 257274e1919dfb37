#pragma once
// The bobbing guide arrow of the laundry game and the washroom, the scene object "Arrow": moved
// to point at the next thing to touch, or hidden by making it transparent.
#include "platform/core/Math.h"

namespace mh {

class World;

class GuideArrow {
 public:
  static constexpr const char* kObjectName = "Arrow";

  // Puts the arrow at (x, y, 0) and starts a fresh bob from there, unseen while it moves.
  static void pointAt(World& world, Vec2 point);
  // Makes the arrow transparent; it stays where it is and keeps bobbing unseen.
  static void hide(World& world);
};

}  // namespace mh
