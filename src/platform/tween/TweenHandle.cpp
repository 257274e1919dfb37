/*
 * Forwards settings and control calls to a weakly held tween. Each goes through live() and does
 * nothing, or answers false or zero, when no unfinished tween is behind the handle; setters return
 * the handle either way, so a chain keeps working.
 */
#include "platform/tween/TweenHandle.h"

namespace mh {

// A finished tween counts as gone even while the manager still has it in its list.
std::shared_ptr<Tween> TweenHandle::live() const {
  std::shared_ptr<Tween> t = tween_.lock();
  return t && !t->finished ? t : nullptr;
}

TweenHandle& TweenHandle::setEase(Ease ease, float amplitude, float period) {
  if (auto t = live()) {
    t->ease = ease;
    t->amplitude = amplitude;
    t->period = period;
  }
  return *this;
}

TweenHandle& TweenHandle::setDelay(float seconds) {
  if (auto t = live()) t->delay = seconds;
  return *this;
}

TweenHandle& TweenHandle::setLoops(int count, LoopType type) {
  if (auto t = live()) {
    // Zero is kept but still plays once, since advance() takes at least one loop.
    t->loops = count < 0 ? -1 : count;
    t->loopType = type;
  }
  return *this;
}

TweenHandle& TweenHandle::setRotateMode(RotateMode mode) {
  if (auto t = live()) t->rotateMode = mode;
  return *this;
}

TweenHandle& TweenHandle::onComplete(std::function<void()> action) {
  if (auto t = live()) t->completion = std::move(action);
  return *this;
}

TweenHandle& TweenHandle::onUpdate(std::function<void()> action) {
  if (auto t = live()) t->update = std::move(action);
  return *this;
}

bool TweenHandle::isAlive() const {
  auto t = live();
  return t && !t->target().life.expired();
}

bool TweenHandle::isPlaying() const {
  auto t = live();
  return t && !t->paused && !t->target().life.expired();
}

void TweenHandle::pause() {
  if (auto t = live()) t->paused = true;
}

void TweenHandle::resume() {
  if (auto t = live()) t->paused = false;
}

void TweenHandle::kill() {
  // Only marks the tween; the manager removes it at the end of a pass.
  if (auto t = live()) t->finished = true;
}

int TweenHandle::completedLoops() const {
  auto t = live();
  return t ? t->completedLoops() : 0;
}

}  // namespace mh
