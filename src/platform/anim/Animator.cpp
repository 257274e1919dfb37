/*
 * Plays one clip at a time on its object. Enabling registers the component with AnimatorSystem and
 * starts the first clip, unless play was called while it was disabled. Each advance moves the time
 * on, poses the object and then calls the events passed. A handler may start another clip or
 * disable the animator, so fireEvents tells its caller when to stop.
 */
#include "platform/anim/Animator.h"

#include <cmath>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

namespace mh {

void Animator::describe(Fields<Animator>& f) {
  f.field("clips", &Animator::clips);
  f.field("speed", &Animator::speed);
  f.method("PlayDefault", &Animator::playDefault);
}

const std::shared_ptr<const AnimationClip>* Animator::findClip(std::string_view name) const {
  for (const auto& c : clips)
    if (c && c->name() == name) return &c;
  return nullptr;
}

void Animator::play(std::string_view stateName) {
  const auto* clip = findClip(stateName);
  if (!clip) {
    Log::warn("Animator on " + gameObject().name() + " has no state '" + std::string(stateName) + "'");
    return;
  }
  startClip(*clip);
  // Makes onEnable keep this clip instead of starting the default one.
  if (!isActiveAndEnabled()) requestedWhileDisabled_ = true;
}

void Animator::playDefault() {
  for (const auto& c : clips)
    if (c) {
      startClip(c);
      return;
    }
}

void Animator::startClip(const std::shared_ptr<const AnimationClip>& clip) {
  // Lets fireEvents notice a restart, even of the same clip, which comparing clip pointers would
  // miss.
  ++generation_;
  clip_ = clip;
  state_ = clip->name();
  time_ = 0;
  finished_ = false;
  // While inactive, the pose is left to onEnable.
  if (isActiveAndEnabled()) clip_->sample(gameObject(), 0);
}

bool Animator::isPlaying() const { return clip_ && !finished_; }

void Animator::onEnable() {
  world().service<AnimatorSystem>().animators().add(*this);
  if (requestedWhileDisabled_ && clip_) {
    requestedWhileDisabled_ = false;
    clip_->sample(gameObject(), time_);
    return;
  }
  playDefault();
}

void Animator::onDisable() {
  if (World::hasCurrent()) world().service<AnimatorSystem>().animators().remove(*this);
}

void Animator::advance(float dt) {
  if (!clip_ || finished_ || !isActiveAndEnabled()) return;
  const std::shared_ptr<const AnimationClip> clip = clip_;  // an event may switch states
  const float length = clip->length();
  const float from = time_;
  float to = time_ + dt * speed;
  // A looping clip of zero length is handled here too, because the lap loop below would never end
  // when subtracting 0.
  if (!clip->loop() || length <= 0) {
    if (to >= length) {
      to = length;
      finished_ = true;
    }
    // Time and pose are set before the events, so handlers see the new pose and a clip they start
    // is not overwritten afterwards.
    time_ = to;
    clip->sample(gameObject(), to);
    fireEvents(from, to, finished_);
    return;
  }
  // Looping: run the events of every lap passed, then pose at where we are in the last one.
  float lapStart = from;
  // With length 1, from 0.9 and to 2.2, events run for 0.9 to 1 and then 0 to 1; the rest, 0 to
  // 0.2, follows after the pose at 0.2.
  while (to >= length) {
    // A handler changed the state, so its time and pose must stay as they are.
    if (!fireEvents(lapStart, length, false)) return;
    to -= length;
    lapStart = 0;
  }
  time_ = to;
  clip->sample(gameObject(), to);
  fireEvents(lapStart, to, false);
}

bool Animator::fireEvents(float from, float to, bool includeEnd) {
  const unsigned generation = generation_;
  for (const ClipEvent& e : clip_->events()) {
    // The end is normally left out, so an event lying exactly there fires in the next step and not
    // twice. The final step has no successor and includes it.
    const bool inside = e.time >= from && (e.time < to || (includeEnd && e.time <= to));
    if (!inside) continue;
    sendEvent(e.function, e.argument);
    // Leaves before the loop touches the event list again: clip_ may now be another clip, and only
    // advance's own pointer keeps the old list alive.
    if (generation != generation_ || !isActiveAndEnabled()) return false;
  }
  return true;
}

void Animator::sendEvent(const std::string& function, int argument) {
  // Every component of the object that has the method gets the call, in component order.
  bool received = false;
  const auto components = gameObject().components();
  for (const auto& c : components)
    if (!c->isMarkedForDestroy() && ComponentRegistry::global().callMethod(*c, function, argument)) received = true;
  if (!received)
    Log::warn("Animation event '" + function + "' of " + state_ + " has no receiver on " + gameObject().name());
}

}  // namespace mh
