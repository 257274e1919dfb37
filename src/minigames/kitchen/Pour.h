#pragma once
// The motion the jug and the teapot share when they pour: set beside what they pour into, they
// tip over in a fifth of a second, pour for two and a half seconds (the pouring sound plays),
// stand up again, and go back to their own place at the root of the scene, drawn at order 7.
#include <functional>

#include "platform/core/Math.h"

namespace mh {

class GameObject;

class Pour {
 public:
  static constexpr const char* kSoundName = "WaterSoundLoop";
  static constexpr float kTipSeconds = 0.2f;
  static constexpr float kPourSeconds = 2.5f;
  static constexpr int kHomeOrder = 7;

  struct Path {
    Vec3 beside;    // local position on the point it was put on
    float tilt;     // degrees about the screen axis while pouring
    Vec3 home;      // world position it goes back to
  };

  // Runs the pour of `vessel`; `tipped` runs when it has tipped over, `upright` once it is home.
  static void play(GameObject& vessel, const Path& path, std::function<void()> tipped, std::function<void()> upright);

 private:
  static void pourFor(GameObject& vessel, const Path& path, std::function<void()> upright);
  static void goHome(GameObject& vessel, const Path& path);
};

}  // namespace mh
