#pragma once
// One running tween: one property of one target, from the value it has when the tween starts
// (after its delay) to a target value, over a duration with an easing curve, with loops and a
// completion action. Made and run by the TweenManager; game code holds a TweenHandle.
#include <functional>
#include <memory>

#include "platform/core/Math.h"
#include "platform/tween/Easing.h"
#include "platform/tween/RotationTurn.h"

namespace mh {

class GameObject;
class Renderer;
class Transform;

enum class LoopType {
  Restart,  // every loop starts again from the start value
  Yoyo,     // loops alternate forwards and backwards; a pair ends where it began
};

enum class TweenProperty {
  Position,
  LocalPosition,
  PositionAxis,
  LocalPositionAxis,
  Scale,
  Rotation,
  LocalRotation,
  Color,
  PunchScale,
  Value,
};

// What a tween animates. `life` expires with the target; the raw pointers are only used while
// it is locked, and compared by address when tweens are paused or killed by target.
struct TweenTarget {
  std::weak_ptr<void> life;
  GameObject* object = nullptr;
  Transform* transform = nullptr;
  Renderer* renderer = nullptr;
};

class Tween {
 public:
  Tween(TweenProperty property, TweenTarget target, Vec4 endValue, float duration);

  enum class Step { Running, Completed, Dropped };
  // Advances by dt seconds. Completed after the last loop; Dropped when the target is gone
  // (the tween then stops quietly, without its completion action).
  Step advance(float dt);

  // --- settings (the handle forwards to these) ---
  Ease ease = Ease::OutQuad;
  float amplitude = Easing::kDefaultAmplitude;
  float period = Easing::kDefaultPeriod;
  float delay = 0.0f;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  RotateMode rotateMode = RotateMode::Fast;
  int axis = 0;             // PositionAxis / LocalPositionAxis: 0 x, 1 y, 2 z
  int vibrato = 10;         // PunchScale: swings per second
  float elasticity = 1.0f;  // PunchScale: how far the back swings go past the start, 0..1
  Vec4 fromValue{0.0f};     // Value: the start value (the other kinds read theirs)
  std::function<void(float)> valueSetter;
  std::function<void()> completion;
  std::function<void()> update;

  // --- state ---
  bool paused = false;
  bool finished = false;  // completed, killed or dropped; the manager removes it
  bool started() const { return started_; }
  int completedLoops() const { return loopsDone_; }
  float elapsedInLoop() const { return elapsed_; }
  float duration() const { return duration_; }
  TweenProperty property() const { return property_; }
  const TweenTarget& target() const { return target_; }

 private:
  void begin();
  Vec4 readCurrent() const;
  void write(Vec4 value) const;
  Vec4 valueAt(float legTime) const;
  float punchOffset(float easedTime) const;

  TweenProperty property_;
  TweenTarget target_;
  Vec4 endValue_;
  float duration_;
  Vec4 start_{0.0f};
  Vec4 end_{0.0f};
  float waited_ = 0.0f;
  float elapsed_ = 0.0f;
  int loopsDone_ = 0;
  bool backwards_ = false;
  bool started_ = false;
};

}  // namespace mh
