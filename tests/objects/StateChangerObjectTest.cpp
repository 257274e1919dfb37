/*
 * Checks how a StateChangerObject steps through its list of looks, either sprites or animator
 * states, one per press. changer() builds the object, the tests press it through the finger or by
 * HandlePress(), and the shown sprite or the animator's current state is compared with the
 * expected order. touchCount carries the position from press to press, and CameraController::stop
 * shows whether a press still holds the camera.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/KitchenFixture.h"
#include "core/camera/CameraController.h"
#include "objects/StateChangerObject.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace mh::test {
namespace {

// sprites must be a complete JSON array. The starting sprite, Egg, is not among kThreeLooks, so an
// untouched look can be told from each look in that list.
std::string changer(bool spriteBased, const std::string& sprites) {
  return R"({"name": "Towel", "components": [
      {"type": "SpriteRenderer", "sprite": "KitchenScene/Egg", "sortingOrder": 5},
      {"type": "BoxCollider2D", "size": [1, 1]},
      {"type": "Animator"},
      {"type": "StateChangerObject", "isSpriteBased": )" +
         std::string(spriteBased ? "true" : "false") + R"(, "arrayOfSpritesToChangeWith": )" + sprites + "}]}";
}

const std::string kThreeLooks = R"(["KitchenScene/Apple", "KitchenScene/Pear", "KitchenScene/Banana"])";

// A parse failure is reported through EXPECT_TRUE, which does not stop the test, so the caller may
// then receive a null clip.
std::shared_ptr<const AnimationClip> clip(const std::string& name) {
  std::string error;
  auto c = AnimationClip::parse(R"({"name": ")" + name + R"(", "loop": true,
      "curves": [{"property": "rotation", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 10}]}]})",
                                "Test/" + name, error);
  EXPECT_TRUE(c) << error;
  return c;
}

class StateChangers : public InteractionTest {
 protected:
  StateChangerObject& sc() { return *object("Room/Towel").getComponent<StateChangerObject>(); }
  std::string shownSprite() { return object("Room/Towel").getComponent<SpriteRenderer>()->sprite->path(); }
  void tap() {
    press({0.2f, 0.2f, 0});
    release();
    wait(0.1f);
  }
};

TEST_F(StateChangers, SpritesStepFromTheFirstLookAndStartAgainAfterTheLast) {
  loadScene(roomScene(changer(true, kThreeLooks)));
  const char* expected[] = {"KitchenScene/Apple", "KitchenScene/Pear", "KitchenScene/Banana", "KitchenScene/Apple",
                            "KitchenScene/Pear"};
  for (const char* look : expected) {
    press({0.2f, 0.2f, 0});
    EXPECT_TRUE(CameraController::stop);
    EXPECT_EQ(shownSprite(), look);
    release();
    EXPECT_FALSE(CameraController::stop);
    // The drag controller lets go of every touch 0.05 s after it ends, camera hold included.
    wait(0.1f);
  }
  // The counter is 3 after the third press. The fourth starts again at the first look and leaves
  // 1, and the fifth leaves 2.
  EXPECT_EQ(sc().touchCount, 2);
}

TEST_F(StateChangers, AnimatorStatesArePlayedByClipNameAndOnlyTheListInUseBoundsTheCounter) {
  loadScene(roomScene(changer(false, kThreeLooks)));
  Animator& animator = *object("Room/Towel").getComponent<Animator>();
  animator.clips = {clip("Idle"), clip("Wave"), clip("Fold")};
  // Two clips against three sprites make the lists distinguishable: the third tap must wrap to
  // Wave and leave 1, whereas a counter bounded by the sprite list would go on to 3.
  sc().arrayOfAnimatioinClips = {clip("Wave"), clip("Fold")};
  const char* expected[] = {"Wave", "Fold", "Wave"};
  for (const char* state : expected) {
    tap();
    EXPECT_EQ(animator.currentState(), state);
  }
  EXPECT_EQ(shownSprite(), "KitchenScene/Egg") << "the sprite list is not in use";
  EXPECT_EQ(sc().touchCount, 1);
}

TEST_F(StateChangers, AnEmptyListChangesNothingButThePressStillHoldsTheCamera) {
  loadScene(roomScene(changer(true, "[]")));
  press({0.2f, 0.2f, 0});
  EXPECT_TRUE(CameraController::stop);
  EXPECT_EQ(shownSprite(), "KitchenScene/Egg");
  EXPECT_EQ(sc().touchCount, 0);
  release();
}

TEST_F(StateChangers, ReplayingTheSavedCountOfPressesShowsTheLastLookAndABadCountStartsAgain) {
  loadScene(roomScene(changer(true, kThreeLooks)));
  // Direct calls need no finger, release or frames between them. Five presses over three looks end
  // on index (5 - 1) % 3 = 1, which is Pear.
  for (int i = 0; i < 5; ++i) sc().HandlePress();
  EXPECT_EQ(shownSprite(), "KitchenScene/Pear");
  // A negative count is treated as 0, so the press shows the first look and leaves 1.
  sc().touchCount = -4;  // a damaged save
  sc().HandlePress();
  EXPECT_EQ(shownSprite(), "KitchenScene/Apple");
  EXPECT_EQ(sc().touchCount, 1);
}

}  // namespace
}  // namespace mh::test
