#pragma once
// The ball of the ball game, thrown like a slingshot: while the finger is down the ball hangs
// still and a line of dots shows the flight it would take; letting go launches it away from
// the pull, harder the longer the pull. A release close to where the press began, or at the
// screen's left edge, puts the throw off. One throw per load of the scene.
#include <vector>

#include "core/camera/CameraHold.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace mh {

class Collider2D;
class Renderer;
class Rigidbody2D;
template <class C>
class Fields;

class BallController : public Component {
 public:
  static constexpr const char* kTypeName = "BallController";
  static void describe(Fields<BallController>& f);

  // The scene object whose children are the trajectory dots.
  static constexpr const char* kDotsName = "dots";
  // Screen pixels from the left edge within which a release puts the throw off.
  static constexpr float kLeftEdge = 70.0f;
  // Dot i shows where the ball is i thirtieths of a second after the launch.
  static constexpr float kDotsPerSecond = 30.0f;
  // The depth the dots are drawn at.
  static constexpr float kDotDepth = 1.0f;
  // The physics' smallest body mass.
  static constexpr float kLightestMass = 1e-4f;

  // Scene data: force per screen pixel of pull, and half the side of the square around the press
  // point in which a release puts the throw off.
  float power = 2.0f;
  float deadSense = 25.0f;

  // Run time.
  Vec2 startPosition{0, 0};
  bool shoot = false;
  bool aiming = false;
  Ref<GameObject> Dots;
  std::vector<Ref<GameObject>> Path;
  Ref<Rigidbody2D> rb;
  Ref<Collider2D> coll;

  void awake() override;
  void start() override;
  void update() override { Aim(); }
  void onDisable() override;

  // One frame of the pull: dots while held, the throw (or not) on release.
  void Aim();
  // Places every dot on the flight the current pull would give.
  void CalculatepATH();
  void ShowPath();
  void HidePath();
  // Whether a release at `mouse` (screen pixels) is within the dead zone around the press point.
  bool indeadzone(Vec2 mouse) const;
  // Whether a release at `mouse` is at the screen's left edge.
  bool Inrelease(Vec2 mouse) const;
  // The launch force of a release at `mouse`: away from the pull, `power` per pixel.
  Vec2 OttieniForza(Vec2 mouse) const;
  // Where a body launched from `startP` at `vel` is after `t` seconds under the world's gravity.
  Vec2 PathPoint(Vec2 startP, Vec2 vel, float t) const;

 private:
  Vec2 pointer() const;
  void release();
  void launch(Vec2 force);
  void showDots(bool shown);

  // The renderer of each dot of Path, in the same order, found once at start.
  std::vector<Ref<Renderer>> dotRenderers_;
  // The press under way began on the user interface.
  bool pressOnUi_ = false;
  CameraHold hold_;
};

}  // namespace mh
