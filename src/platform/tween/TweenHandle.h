#pragma once
// Game code's grip on a tween: fluent settings right after creation, and pause, resume, kill and
// queries later. It holds the tween weakly, so once the tween has completed or been killed the
// handle reads as not alive and every call on it does nothing.
//
//   world.tweens().move(transform(), point, 0.25f)
//       .setEase(Ease::OutElastic, 0.5f, 0.5f).setDelay(0.1f).setLoops(2, LoopType::Yoyo)
//       .onComplete([this] { placed(); });
#include <functional>
#include <memory>

#include "platform/tween/Tween.h"

namespace mh {

class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

  // amplitude: elastic amplitude or back overshoot; period: elastic period in seconds (0: 0.3 x
  // duration).
  TweenHandle& setEase(Ease ease, float amplitude = Easing::kDefaultAmplitude, float period = Easing::kDefaultPeriod);
  // Seconds before the tween starts and reads its start value.
  TweenHandle& setDelay(float seconds);
  // count: how many times it plays (-1: endless). A yoyo pair goes there and back.
  TweenHandle& setLoops(int count, LoopType type = LoopType::Restart);
  // Rotation tweens only; the default is RotateMode::Fast.
  TweenHandle& setRotateMode(RotateMode mode);
  // Runs on the frame thread, inside the frame's tween step, after the last loop.
  TweenHandle& onComplete(std::function<void()> action);
  // Runs after every step that changed the target.
  TweenHandle& onUpdate(std::function<void()> action);

  // Not completed, not killed, target not gone.
  bool isAlive() const;
  bool isPlaying() const;
  void pause();
  void resume();
  // Stops at once, where it is, without the completion action.
  void kill();
  int completedLoops() const;

 private:
  std::shared_ptr<Tween> live() const;
  std::weak_ptr<Tween> tween_;
};

}  // namespace mh
