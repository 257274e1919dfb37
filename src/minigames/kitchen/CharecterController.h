#pragma once
// The walking game's character: four direction flags, one set while its button is held, steer
// it every physics step. The first set flag in the order right, left, up, down wins; the body's
// velocity is set (not pushed) toward it and the character turns to face it, walking; with none
// set it stops at once and stands. The flags belong to the class, not to one character: the
// scene's buttons set them, and the goal clears them.
#include <string_view>

#include "platform/scene/Component.h"

namespace mh {

class Rigidbody2D;
template <class C>
class Fields;

class CharecterController : public Component {
 public:
  static constexpr const char* kTypeName = "CharecterController";
  static void describe(Fields<CharecterController>& f);

  static constexpr const char* kWalkState = "WalkAnim";
  static constexpr const char* kStopState = "WalkStop";
  // World units per second are this times the physics step in seconds.
  static constexpr float kSpeed = 50.0f;

  static inline bool right = false;
  static inline bool left = false;
  static inline bool up = false;
  static inline bool down = false;

  Ref<Rigidbody2D> rb;

  void start() override;
  void fixedUpdate() override;

  // Bound in the scene to the press and release of the four direction buttons.
  void RightBtnDown() { right = true; }
  void RightBtnUp() { right = false; }
  void LeftBtnDown() { left = true; }
  void LeftBtnUp() { left = false; }
  void UpBtnDown() { up = true; }
  void UpBtnUp() { up = false; }
  void DownBtnDown() { down = true; }
  void DownBtnUp() { down = false; }

  static void clearDirections();

 private:
  void walk(float degrees, Vec2 direction);
  void stand();
  void playState(std::string_view state);
};

}  // namespace mh
