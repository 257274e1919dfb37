/*
 * Owns the tweens in one list and steps them in the order they were made. The making calls go
 * through add(), which appends the tween and returns a weak handle, and some then adjust the new
 * tween through tweens_.back(). Pausing, resuming and killing by target, like killAll(), only set
 * flags; entries leave the list at the end of advance(), which keeps its indices steady while user
 * actions run. complete() drives chosen tweens to their end outside the frame pass, and
 * activeCount() looks past finished entries still waiting for removal.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace mh {

namespace {

// A transform tween lives by its game object: the weak pointer is the object's, and the transform
// is a raw pointer beside it.
TweenTarget transformTarget(Transform& t) {
  GameObject& o = t.gameObject();
  return TweenTarget{o.weak_from_this(), &o, &t, nullptr};
}

// Here the renderer's own lifetime counts. Its object is recorded as well, so calls by game object
// reach the tween and marking the object for destruction drops it.
TweenTarget rendererTarget(Renderer& r) {
  return TweenTarget{r.weak_from_this(), &r.gameObject(), nullptr, &r};
}

Vec4 fromVec3(Vec3 v) { return {v.x, v.y, v.z, 0.0f}; }

}  // namespace

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

void TweenManager::onFrame(World&, FramePhase phase, float dt) {
  if (phase == FramePhase::Tweens) advance(dt);
}

void TweenManager::advance(float dt) {
  // Tweens made by completions during this pass join at the back and wait for the next frame.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    const std::shared_ptr<Tween> tween = tweens_[i];  // a copy: completions may grow the list
    // An action run earlier in this pass may have killed this tween; it must not move again.
    if (tween->finished) continue;
    switch (tween->advance(dt)) {
      case Tween::Step::Running: break;
      case Tween::Step::Dropped: tween->finished = true; break;
      case Tween::Step::Completed:
        // Set before the action runs, so a handle used inside it already reads as not alive.
        tween->finished = true;
        if (tween->completion) {
          // Moved out first: the action may make new tweens, and must not keep captures alive.
          auto action = std::move(tween->completion);
          action();
        }
        break;
    }
  }
  // The one place where entries are removed. Erasing during the loop would shift the indices it
  // relies on.
  std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return t->finished; });
}

// The new tween must go to the back of the list, because callers set its remaining fields through
// tweens_.back() straight afterwards.
TweenHandle TweenManager::add(TweenProperty property, TweenTarget target, Vec4 endValue, float duration) {
  auto tween = std::make_shared<Tween>(property, std::move(target), endValue, duration);
  TweenHandle handle{tween};
  tweens_.push_back(std::move(tween));
  return handle;
}

TweenHandle TweenManager::move(Transform& target, Vec3 position, float duration) {
  return add(TweenProperty::Position, transformTarget(target), fromVec3(position), duration);
}

TweenHandle TweenManager::localMove(Transform& target, Vec3 localPosition, float duration) {
  return add(TweenProperty::LocalPosition, transformTarget(target), fromVec3(localPosition), duration);
}

TweenHandle TweenManager::moveAxis(Transform& target, int axis, bool local, float value, float duration) {
  TweenHandle h = add(local ? TweenProperty::LocalPositionAxis : TweenProperty::PositionAxis,
                      transformTarget(target), Vec4(value), duration);
  // Set before the tween's first step, which reads the start value of this axis.
  tweens_.back()->axis = axis;
  return h;
}

TweenHandle TweenManager::moveX(Transform& t, float x, float d) { return moveAxis(t, 0, false, x, d); }
TweenHandle TweenManager::moveY(Transform& t, float y, float d) { return moveAxis(t, 1, false, y, d); }
TweenHandle TweenManager::moveZ(Transform& t, float z, float d) { return moveAxis(t, 2, false, z, d); }
TweenHandle TweenManager::localMoveX(Transform& t, float x, float d) { return moveAxis(t, 0, true, x, d); }
TweenHandle TweenManager::localMoveY(Transform& t, float y, float d) { return moveAxis(t, 1, true, y, d); }
TweenHandle TweenManager::localMoveZ(Transform& t, float z, float d) { return moveAxis(t, 2, true, z, d); }

TweenHandle TweenManager::scale(Transform& target, Vec3 s, float duration) {
  return add(TweenProperty::Scale, transformTarget(target), fromVec3(s), duration);
}

TweenHandle TweenManager::scale(Transform& target, float uniformScale, float duration) {
  return scale(target, Vec3(uniformScale), duration);
}

TweenHandle TweenManager::rotate(Transform& target, Vec3 eulerDegrees, float duration, RotateMode mode) {
  TweenHandle h = add(TweenProperty::Rotation, transformTarget(target), fromVec3(eulerDegrees), duration);
  tweens_.back()->rotateMode = mode;
  return h;
}

TweenHandle TweenManager::localRotate(Transform& target, Vec3 eulerDegrees, float duration, RotateMode mode) {
  TweenHandle h = add(TweenProperty::LocalRotation, transformTarget(target), fromVec3(eulerDegrees), duration);
  tweens_.back()->rotateMode = mode;
  return h;
}

TweenHandle TweenManager::color(Renderer& target, Color c, float duration) {
  return add(TweenProperty::Color, rendererTarget(target), Vec4(c.r, c.g, c.b, c.a), duration);
}

TweenHandle TweenManager::fade(Renderer& target, float alpha, float duration) {
  // The tint's colour is read now, the alpha's start when the tween starts; only alpha moves
  // unless something else changes the colour meanwhile.
  Color c = target.color();
  c.a = alpha;
  return color(target, c, duration);
}

TweenHandle TweenManager::punchScale(Transform& target, Vec3 punch, float duration, int vibrato, float elasticity) {
  TweenHandle h = add(TweenProperty::PunchScale, transformTarget(target), fromVec3(punch), duration);
  Tween& t = *tweens_.back();
  // With the default out-quad the swings would be crowded into the early part of the duration;
  // linear time spaces them evenly.
  t.ease = Ease::Linear;
  t.vibrato = vibrato;
  t.elasticity = elasticity;
  return h;
}

TweenHandle TweenManager::value(GameObject& owner, float from, float to, float duration,
                                std::function<void(float)> setter) {
  TweenHandle h = add(TweenProperty::Value, TweenTarget{owner.weak_from_this(), &owner, nullptr, nullptr},
                      Vec4(to), duration);
  Tween& t = *tweens_.back();
  // There is no property to read a start from, so begin() takes it from here.
  t.fromValue = Vec4(from);
  t.valueSetter = std::move(setter);
  return h;
}

// Applies act to each unfinished tween whose target is still there and matches, and returns how
// many there were, including those already in the wanted state. Neither function may add tweens,
// since growing the list would invalidate the iteration.
int TweenManager::forEachOf(const std::function<bool(const TweenTarget&)>& match,
                            const std::function<void(Tween&)>& act) {
  int n = 0;
  for (const auto& t : tweens_) {
    // Expiry is tested before the address match, so a new object placed at a dead one's address
    // does not pick up its tweens.
    if (t->finished || t->target().life.expired() || !match(t->target())) continue;
    act(*t);
    ++n;
  }
  return n;
}

namespace {
// The matchers capture their target by reference and compare addresses only; they are meant to be
// used within the call that makes them.
auto onObject(const GameObject& o) {
  return [&o](const TweenTarget& t) { return t.object == &o; };
}
// Renderer and value tweens hold a null transform, so calls by transform leave them alone, while
// calls by game object include them.
auto onTransform(const Transform& tr) {
  return [&tr](const TweenTarget& t) { return t.transform == &tr; };
}
auto onRenderer(const Renderer& r) {
  return [&r](const TweenTarget& t) { return t.renderer == &r; };
}
void pauseIt(Tween& t) { t.paused = true; }
void resumeIt(Tween& t) { t.paused = false; }
void killIt(Tween& t) { t.finished = true; }
}  // namespace

int TweenManager::pause(const GameObject& target) { return forEachOf(onObject(target), pauseIt); }
int TweenManager::pause(const Transform& target) { return forEachOf(onTransform(target), pauseIt); }
int TweenManager::pause(const Renderer& target) { return forEachOf(onRenderer(target), pauseIt); }
int TweenManager::resume(const GameObject& target) { return forEachOf(onObject(target), resumeIt); }
int TweenManager::resume(const Transform& target) { return forEachOf(onTransform(target), resumeIt); }
int TweenManager::resume(const Renderer& target) { return forEachOf(onRenderer(target), resumeIt); }
int TweenManager::kill(const GameObject& target) { return forEachOf(onObject(target), killIt); }
int TweenManager::kill(const Transform& target) { return forEachOf(onTransform(target), killIt); }
int TweenManager::kill(const Renderer& target) { return forEachOf(onRenderer(target), killIt); }

int TweenManager::complete(const GameObject& target) {
  // Gathered first: completion actions may make or kill tweens.
  std::vector<std::shared_ptr<Tween>> ending;
  for (const auto& t : tweens_)
    if (!t->finished && !t->paused && t->loops >= 0 && onObject(target)(t->target())) ending.push_back(t);
  int n = 0;
  for (const std::shared_ptr<Tween>& tween : ending) {
    // The action of a tween ended earlier in this loop may have killed this one.
    if (tween->finished) continue;
    // Enough time for the delay and all laps in a single step: delay 0.5, duration 2 and three
    // loops give 0.5 + 6 + 1 = 7.5. The spare second keeps rounding from leaving the last lap
    // short, and the final write still lands on the exact end.
    const float rest = tween->delay + tween->duration() * static_cast<float>(std::max(1, tween->loops)) + 1.0f;
    const Tween::Step step = tween->advance(rest);
    // A tween paused by an earlier action does not move; it stays in the list and is not counted.
    if (step == Tween::Step::Running) continue;
    tween->finished = true;
    // A dropped tween is finished and counted too, but its completion action does not run.
    if (step == Tween::Step::Completed && tween->completion) {
      auto action = std::move(tween->completion);
      action();
    }
    ++n;
  }
  return n;
}

void TweenManager::killAll() {
  // The entries stay until the next advance(), so this can be called from a completion action
  // while the pass is walking the list.
  for (const auto& t : tweens_) t->finished = true;
}

int TweenManager::activeCount() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) {
    // A tween whose target has gone stays unfinished until a step drops it, so expiry is tested as
    // well.
    return !t->finished && !t->target().life.expired();
  }));
}

int TweenManager::activeCount(const GameObject& target) const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [&](const auto& t) {
    return !t->finished && !t->target().life.expired() && t->target().object == &target;
  }));
}

}  // namespace mh
