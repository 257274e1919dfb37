#pragma once
// The shape every scene of the game is laid out for: 85:48 (1360 x 768). Scenes set it on the
// main camera before their first frame, whatever the screen's shape, so the positions of their
// pieces hold on every device.
namespace mh {

class World;

class GameAspect {
 public:
  static constexpr float kAspect = 1.7708334f;

  // Sets the aspect of the main camera; nothing when the scene has none.
  static void applyToMainCamera(World& world);
};

}  // namespace mh
