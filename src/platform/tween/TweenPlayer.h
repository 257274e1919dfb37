#pragma once
// A tween set up in a scene file rather than in code: when its object starts (or on Play) it
// tweens its own transform or renderer to a target, for decorations that just move.
//
//   { "type": "TweenPlayer", "property": "scale", "to": [1.1, 1.1, 1], "duration": 0.5,
//     "ease": "OutElastic", "amplitude": 0.25, "period": 0.25, "loops": -1, "loopType": "yoyo" }
//
// property: move, localMove, scale, rotate, localRotate, color, punchScale. "relative" adds `to`
// to the value at the start (move, localMove, scale, rotate, localRotate).
#include <string>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenHandle.h"

namespace mh {

template <class C>
class Fields;

class TweenPlayer : public Component {
 public:
  static constexpr const char* kTypeName = "TweenPlayer";
  static void describe(Fields<TweenPlayer>& f);

  std::string property = "move";
  Vec3 to{0, 0, 0};
  Color color{};
  bool relative = false;
  float duration = 1.0f;
  float delay = 0.0f;
  std::string ease = "OutQuad";
  float amplitude = Easing::kDefaultAmplitude;
  float period = Easing::kDefaultPeriod;
  int loops = 1;
  std::string loopType = "restart";
  bool beyond360 = false;
  int vibrato = 10;
  float elasticity = 1.0f;
  bool playOnStart = true;

  void start() override;
  // Starts the tween again from where the object is now; a bad setting is logged.
  void Play();
  const TweenHandle& handle() const { return handle_; }

 private:
  TweenHandle handle_;
};

}  // namespace mh
