#pragma once
// Lets the middle points of a thread hang and swing like a string: each is a small weight under
// gravity, held to its neighbours by the string's length, while the two ends go wherever they
// are put. The string is a little longer than the distance between its ends when it first
// hangs, so at rest it sags; pulled further it goes taut.
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace mh {

class ThreadRenderer;
template <class C>
class Fields;

class HangingThread : public Component {
 public:
  static constexpr const char* kTypeName = "HangingThread";
  static void describe(Fields<HangingThread>& f);
  // Steps of the string's motion, whatever the frame rate, so it moves the same on every device.
  static constexpr float kStep = 1.0f / 120.0f;

  // Scene data.
  // The string's length over the distance between its ends when it first hangs.
  float slack = 1.15f;
  // The shortest the string is, in world units, however close its ends start.
  float minimumLength = 0.6f;
  // World units per second squared.
  float gravity = 9.81f;
  // Share of its speed a point keeps over one second, so a swing dies down.
  float keptSpeedPerSecond = 0.2f;
  // Passes over the segments in each step: more keep the length truer.
  int iterations = 12;

  // Run time.
  float segmentLength = 0;

  void lateUpdate() override;
  // Lays the string straight between its ends, measures it and lets it come to rest.
  void hang();
  // Moves the string on by `seconds` in fixed steps.
  void advance(float seconds);

 private:
  bool gatherPoints();
  void step();
  void holdLength();
  void writeBack();

  std::vector<Transform*> points_;
  std::vector<Vec2> now_;
  std::vector<Vec2> before_;
  float owedTime_ = 0;
  bool hanging_ = false;
};

}  // namespace mh
