/*
 * Moves one property of a target along an eased path, step by step. advance() checks the target,
 * waits out the delay, then calls begin() once to fix the start and end values; from there it
 * counts laps, and valueAt() turns the time within a lap into a value that write() puts on the
 * target. readCurrent() and write() mirror each other by property, so a new kind needs a case in
 * both. Settings read in begin(), such as rotateMode, have no effect once the tween has started.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace mh {

namespace {

Vec4 fromVec3(Vec3 v) { return {v.x, v.y, v.z, 0.0f}; }
Vec3 toVec3(Vec4 v) { return {v.x, v.y, v.z}; }
Vec4 fromColor(Color c) { return {c.r, c.g, c.b, c.a}; }
Color toColor(Vec4 v) { return {v.x, v.y, v.z, v.w}; }

}  // namespace

Tween::Tween(TweenProperty property, TweenTarget target, Vec4 endValue, float duration)
    : property_(property), target_(std::move(target)), endValue_(endValue), duration_(std::max(0.0f, duration)) {}

Tween::Step Tween::advance(float dt) {
  // Held to the end of the step, so the object behind life stays while the setter and update
  // action run.
  const std::shared_ptr<void> alive = target_.life.lock();
  if (!alive || (target_.object && target_.object->isMarkedForDestroy())) return Step::Dropped;
  if (paused) return Step::Running;
  if (!started_) {
    waited_ += dt;
    // With a delay of 0.1 and frames of 0.04, the third frame brings waited_ to 0.12 and passes on
    // 0.02.
    if (waited_ < delay) return Step::Running;
    // What is left of this frame after the delay already counts toward the tween.
    dt = waited_ - delay;
    begin();
  }
  elapsed_ += dt;
  while (elapsed_ >= duration_) {
    ++loopsDone_;
    if (loops >= 0 && loopsDone_ >= std::max(1, loops)) {
      // Writes the exact end of the lap, however far the frame overshot it. A yoyo of two loops
      // plays its second lap backwards, so it lands on the start value.
      write(valueAt(backwards_ ? 0.0f : duration_));
      if (update) update();
      return Step::Completed;
    }
    if (duration_ <= 0.0f) break;  // an endless loop of nothing: one lap per frame is enough
    elapsed_ -= duration_;
    if (loopType == LoopType::Yoyo) backwards_ = !backwards_;
  }
  write(valueAt(backwards_ ? duration_ - elapsed_ : elapsed_));
  if (update) update();
  return Step::Running;
}

void Tween::begin() {
  started_ = true;
  start_ = property_ == TweenProperty::Value ? fromValue : readCurrent();
  end_ = endValue_;
  switch (property_) {
    case TweenProperty::Rotation:
    case TweenProperty::LocalRotation:
      // Start 350 and target 10 give an end of 370 under Fast, so the blend passes through 360
      // rather than back through 180.
      for (int i = 0; i < 3; ++i) end_[i] = start_[i] + rotationTurn(rotateMode, start_[i], endValue_[i]);
      break;
    case TweenProperty::PunchScale:
      end_ = start_;  // a punch always comes back to where it began
      break;
    default:
      break;
  }
}

Vec4 Tween::readCurrent() const {
  switch (property_) {
    case TweenProperty::Position: return fromVec3(target_.transform->position());
    case TweenProperty::LocalPosition: return fromVec3(target_.transform->localPosition());
    // The axis kinds carry their number in x, the component write() takes back.
    case TweenProperty::PositionAxis: return Vec4(target_.transform->position()[axis]);
    case TweenProperty::LocalPositionAxis: return Vec4(target_.transform->localPosition()[axis]);
    case TweenProperty::Scale:
    case TweenProperty::PunchScale: return fromVec3(target_.transform->localScale());
    case TweenProperty::Rotation: return fromVec3(target_.transform->eulerAngles());
    case TweenProperty::LocalRotation: return fromVec3(target_.transform->localEulerAngles());
    case TweenProperty::Color: return fromColor(target_.renderer->color());
    case TweenProperty::Value: return fromValue;
  }
  return Vec4(0.0f);
}

void Tween::write(Vec4 value) const {
  Transform* t = target_.transform;
  switch (property_) {
    case TweenProperty::Position: t->setPosition(toVec3(value)); break;
    case TweenProperty::LocalPosition: t->setLocalPosition(toVec3(value)); break;
    case TweenProperty::PositionAxis: {
      // Only this axis: the others may be driven by another tween at the same time.
      Vec3 p = t->position();
      p[axis] = value.x;
      t->setPosition(p);
      break;
    }
    case TweenProperty::LocalPositionAxis: {
      Vec3 p = t->localPosition();
      p[axis] = value.x;
      t->setLocalPosition(p);
      break;
    }
    case TweenProperty::Scale:
    case TweenProperty::PunchScale: t->setLocalScale(toVec3(value)); break;
    case TweenProperty::Rotation: t->setEulerAngles(toVec3(value)); break;
    case TweenProperty::LocalRotation: t->setLocalEulerAngles(toVec3(value)); break;
    case TweenProperty::Color: target_.renderer->setColor(toColor(value)); break;
    case TweenProperty::Value:
      if (valueSetter) valueSetter(value.x);
      break;
  }
}

Vec4 Tween::valueAt(float legTime) const {
  const float eased = Easing::evaluate(ease, legTime, duration_, amplitude, period);
  if (property_ == TweenProperty::PunchScale) return start_ + endValue_ * punchOffset(eased);
  return start_ + (end_ - start_) * eased;
}

float Tween::punchOffset(float easedTime) const {
  // A decaying swing around the start: full strength toward the punch, `elasticity` of it on the
  // way back, a whole number of half swings so it ends at rest.
  const int halfSwings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration_));
  // Back and elastic curves can leave 0..1; past 1 the fade factor below would turn negative and
  // start another swing.
  const float t = std::clamp(easedTime, 0.0f, 1.0f);
  // With five half swings, t = 0.1 gives 1 x 0.9 = 0.9 of the punch; t = 0.3 gives -1, which
  // elasticity 0.5 and the fade of 0.7 turn into -0.35.
  float swing = std::sin(std::numbers::pi_v<float> * static_cast<float>(halfSwings) * t);
  if (swing < 0.0f) swing *= std::clamp(elasticity, 0.0f, 1.0f);
  return swing * (1.0f - t);
}

}  // namespace mh
