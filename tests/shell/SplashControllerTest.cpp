/*
 * Loads small scenes with a curtain and checks that it opens by itself at the start, closes on
 * CloseSplash, and copes without an animator. The tests reach the curtain through the static
 * SplashController::instance, as other code would, and read the result from the animator's state
 * and from the two halves.
 */
#include <gtest/gtest.h>

#include "core/KitchenFixture.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "shell/SplashController.h"
#include "support/LogLines.h"

namespace mh::test {
namespace {

// The curtain as every room holds it: a canvas over the room, two halves and the animator.
const char* kCurtainScene = R"({"objects": [{"name": "Curtain", "components": [
    {"type": "Canvas", "sortingOrder": 100},
    {"type": "Animator", "clips": ["Shared/CurtainOpen", "Shared/CurtainClose"]},
    {"type": "SplashController", "openingAnimation": "Shared/CurtainOpen", "closingAnimation": "Shared/CurtainClose"}],
  "children": [
    {"name": "Left", "components": [{"type": "RectTransform"}, {"type": "Image", "sprite": "Shared/CurtainLeft"}]},
    {"name": "Right", "components": [{"type": "RectTransform"}, {"type": "Image", "sprite": "Shared/CurtainRight"}]}]}]})";

class Curtain : public InteractionTest {
 protected:
  Animator& animator() { return *object("Curtain").getComponent<Animator>(); }
  float leftWidth() { return object("Curtain/Left").transform().localScale().x; }
};

TEST_F(Curtain, OpensWhenTheSceneStartsAndClosesWhenAskedWithinTheDoorsTwoSeconds) {
  loadScene(kCurtainScene);
  ASSERT_NE(SplashController::instance.get(), nullptr);
  EXPECT_EQ(animator().currentState(), "CurtainOpen");
  EXPECT_EQ(leftWidth(), 1.0f) << "the room starts behind the closed curtain";
  // By now the opening clip has ended, and it has switched both halves off rather than only
  // narrowing them.
  wait(1.5f);
  EXPECT_FALSE(object("Curtain/Left").activeSelf()) << "an open curtain covers nothing";
  EXPECT_FALSE(object("Curtain/Right").activeSelf());

  SplashController::instance->CloseSplash();
  EXPECT_EQ(animator().currentState(), "CurtainClose");
  // CloseSplash changes the animator's state at once, but the halves come back only when the clip
  // is applied in a frame.
  world.frame(kFrame);
  EXPECT_TRUE(object("Curtain/Left").activeSelf());
  wait(1.9f);
  EXPECT_EQ(leftWidth(), 1.0f);
  EXPECT_EQ(object("Curtain/Right").transform().localScale().x, 1.0f);
}

TEST_F(Curtain, WithoutAnAnimatorItStaysAsDrawnAndSaysSoOnce) {
  // Lines logged earlier would spoil the count below.
  Log::clear();
  loadScene(R"({"objects": [{"name": "Curtain", "components": [
      {"type": "SplashController", "openingAnimation": "Shared/CurtainOpen", "closingAnimation": "Shared/CurtainClose"}]}]})");
  SplashController::instance->CloseSplash();
  SplashController::instance->CloseSplash();
  // Loading the scene tries to open and logs one line, the first CloseSplash logs another, and the
  // second adds none.
  EXPECT_EQ(countLogged("The curtain has no animator"), 2) << "once for the opening, once for the closing";
}

TEST_F(Curtain, TheNewestCurtainIsTheOneADoorReaches) {
  loadScene(R"({"objects": [
      {"name": "A", "components": [{"type": "SplashController"}]},
      {"name": "B", "components": [{"type": "SplashController"}]}]})");
  // B comes after A in the scene, so it takes over the shared instance.
  EXPECT_EQ(&SplashController::instance->gameObject(), &object("B"));
}

}  // namespace
}  // namespace mh::test
