#pragma once
// Taps read straight from the pointer by the washroom's and the laundry machine's pictures: the
// primary button went down (or up) this frame with the pointer inside the object's own sprite,
// tested as a box at z = 0. A press that lands on the user interface (a button, an ad, a closed
// curtain) never reaches the pictures behind it.
#include "platform/core/Math.h"

namespace mh {

class GameObject;
class World;

class SpriteTap {
 public:
  // The pointer in world units, taken at `screenDepth` in front of the camera and put at z = 0;
  // the origin when the scene has no camera.
  static Vec3 pointerInWorld(World& world, float screenDepth = 0);
  // Whether the world point lies inside the bounds of the object's sprite.
  static bool spriteContains(const GameObject& object, Vec3 worldPoint);
  // The button went down this frame, not over the user interface, inside the object's sprite.
  static bool pressedOn(const GameObject& object);
  // The button went up this frame inside the object's sprite.
  static bool releasedOn(const GameObject& object);
};

}  // namespace mh
