#pragma once
// Runs every tween of the world; advanced once per frame after the timed routines. Completion
// actions run inside advance(), on the frame thread; tweens made during advance() (in a
// completion, say) take their first step in the next frame.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/WorldService.h"
#include "platform/tween/TweenHandle.h"

namespace mh {

class GameObject;
class Renderer;
class Transform;

class TweenManager final : public WorldService {
 public:
  TweenManager();
  ~TweenManager() override;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  void advance(float dt);
  // Advances at the frame's tween point, after the timed routines.
  void onFrame(World& world, FramePhase phase, float dt) override;

  // --- making tweens (each starts at once, or after its delay; default easing out-quad) ---
  TweenHandle move(Transform& target, Vec3 position, float duration);
  TweenHandle localMove(Transform& target, Vec3 localPosition, float duration);
  // One axis of the world (or local) position; the other two are left to whoever moves them.
  TweenHandle moveX(Transform& target, float x, float duration);
  TweenHandle moveY(Transform& target, float y, float duration);
  TweenHandle moveZ(Transform& target, float z, float duration);
  TweenHandle localMoveX(Transform& target, float x, float duration);
  TweenHandle localMoveY(Transform& target, float y, float duration);
  TweenHandle localMoveZ(Transform& target, float z, float duration);
  // Local scale.
  TweenHandle scale(Transform& target, Vec3 scale, float duration);
  TweenHandle scale(Transform& target, float uniformScale, float duration);
  // Euler angles in degrees, per axis by the rotate mode (default RotateMode::Fast).
  TweenHandle rotate(Transform& target, Vec3 eulerDegrees, float duration, RotateMode mode = RotateMode::Fast);
  TweenHandle localRotate(Transform& target, Vec3 eulerDegrees, float duration, RotateMode mode = RotateMode::Fast);
  // The renderer's tint (a sprite's colour), or only its alpha.
  TweenHandle color(Renderer& target, Color color, float duration);
  TweenHandle fade(Renderer& target, float alpha, float duration);
  // Swells the local scale by `punch` and shakes back to where it was; vibrato is swings per
  // second, elasticity (0..1) how far the back swings go past the start. Linear unless eased.
  TweenHandle punchScale(Transform& target, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
  // A plain number handed to `setter` each step; it lives as long as `owner`.
  TweenHandle value(GameObject& owner, float from, float to, float duration, std::function<void(float)> setter);

  // --- by target: the object's own tweens and those of its transform and renderers ---
  int pause(const GameObject& target);
  int pause(const Transform& target);
  int pause(const Renderer& target);
  int resume(const GameObject& target);
  int resume(const Transform& target);
  int resume(const Renderer& target);
  // Stops them where they are, without their completion actions.
  int kill(const GameObject& target);
  int kill(const Transform& target);
  int kill(const Renderer& target);
  void killAll();
  // Jumps the object's tweens (its own, its transform's and its renderers') to their end now and
  // runs their completion actions, as if their time had passed; tweens that loop for ever and
  // paused ones are left as they are. Returns how many ended.
  int complete(const GameObject& target);

  // Tweens that have not completed or been killed (paused ones too).
  int activeCount() const;
  int activeCount(const GameObject& target) const;

 private:
  TweenHandle add(TweenProperty property, TweenTarget target, Vec4 endValue, float duration);
  TweenHandle moveAxis(Transform& target, int axis, bool local, float value, float duration);
  int forEachOf(const std::function<bool(const TweenTarget&)>& match, const std::function<void(Tween&)>& act);

  std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace mh
