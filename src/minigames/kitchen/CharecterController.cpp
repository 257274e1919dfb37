#include "minigames/kitchen/CharecterController.h"

#include "platform/anim/Animator.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/time/Clock.h"

namespace mh {

void CharecterController::describe(Fields<CharecterController>& f) {
  f.state("rb", &CharecterController::rb);
  f.classWide("right", &CharecterController::right);
  f.classWide("left", &CharecterController::left);
  f.classWide("up", &CharecterController::up);
  f.classWide("down", &CharecterController::down);
  f.method("RightBtnDown", &CharecterController::RightBtnDown);
  f.method("RightBtnUp", &CharecterController::RightBtnUp);
  f.method("LeftBtnDown", &CharecterController::LeftBtnDown);
  f.method("LeftBtnUp", &CharecterController::LeftBtnUp);
  f.method("UpBtnDown", &CharecterController::UpBtnDown);
  f.method("UpBtnUp", &CharecterController::UpBtnUp);
  f.method("DownBtnDown", &CharecterController::DownBtnDown);
  f.method("DownBtnUp", &CharecterController::DownBtnUp);
}

void CharecterController::clearDirections() { right = left = up = down = false; }

void CharecterController::start() {
  if (Animator* animator = getComponent<Animator>()) animator->play(kStopState);
  if (Rigidbody2D* body = getComponent<Rigidbody2D>()) rb = body->ref<Rigidbody2D>();
  // The flags outlive a scene: a button still held when the last game ended must not walk this one.
  clearDirections();
}

void CharecterController::fixedUpdate() {
  if (right) walk(0.0f, {1, 0});
  else if (left) walk(180.0f, {-1, 0});
  else if (up) walk(90.0f, {0, 1});
  else if (down) walk(-90.0f, {0, -1});
  else stand();
}

void CharecterController::walk(float degrees, Vec2 direction) {
  playState(kWalkState);
  transform().setLocalEulerAngles({0, 0, degrees});
  if (rb) rb->velocity = direction * kSpeed * world().clock().fixedDeltaTime();
}

void CharecterController::stand() {
  playState(kStopState);
  if (rb) rb->velocity = {0, 0};
}

void CharecterController::playState(std::string_view state) {
  // Asked every step, so only a change of state restarts a clip: the walk cycle keeps going
  // while the button stays down instead of showing its first frame for ever.
  Animator* animator = getComponent<Animator>();
  if (animator && animator->currentState() != state) animator->play(state);
}

}  // namespace mh
