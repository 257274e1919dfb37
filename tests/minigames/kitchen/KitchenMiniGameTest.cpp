// The kitchen's walking game as a child plays it: the real scene, the direction buttons pressed
// and held through the input, the walker stepped by the physics.
#include "minigames/kitchen/KitchenMiniGame.h"

#include <gtest/gtest.h>

#include <string>

#include "core/KitchenFixture.h"
#include "minigames/bedroom_office/MiniGameTestSupport.h"
#include "minigames/common/GameAspect.h"
#include "minigames/common/TaskCelebration.h"
#include "minigames/kitchen/CharecterController.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"

namespace mh::test {
namespace {

using C = CharecterController;

// The middles of the direction buttons, in screen pixels: left and right at the bottom left,
// down and up (above it) at the bottom right.
constexpr Vec2 kLeft{86, 86}, kRight{226, 86}, kDown{1274, 86}, kUp{1274, 226};
// Seconds from the start of the scene after which the tests expect the direction buttons; a test
// that steers the walker waits this long first.
constexpr float kTitle = 3.1f;

// Loads the real scene for each test and drives it by screen presses. The direction flags are
// static, so they outlast a scene and a test; a test that sets one by hand also clears it or
// reloads the scene.
class WalkingGame : public InteractionTest {
 public:
  void SetUp() override {
    InteractionTest::SetUp();
    ASSERT_EQ(world.scenes().loadNow("KitchenMiniGame"), std::vector<std::string>{});
    world.frame(kFrame);
  }

  GameObject& walker() { return *world.find("Stand"); }
  Vec3 at() { return walker().transform().position(); }
  float facing() { return walker().transform().localEulerAngles().z; }
  Vec2 velocity() { return walker().getComponent<Rigidbody2D>()->velocity; }
  std::string state() { return walker().getComponent<Animator>()->currentState(); }
  KitchenMiniGame& game() { return *world.findComponent<KitchenMiniGame>(); }
  // The four buttons must appear and vanish together, so a count of one to three fails the running
  // test as well as returning false.
  bool buttonsShown() {
    int shown = 0;
    for (const Ref<GameObject>& b : game().ControllerBtns) shown += b->activeSelf();
    EXPECT_TRUE(shown == 0 || shown == 4) << shown << " of the four";
    return shown == 4;
  }
  // Takes screen pixels, not a world point. The frame lets the game handle the press before the
  // caller goes on, and the button stays down until lift().
  void hold(Vec2 button) {
    world.input().pushPointerDown(button);
    world.frame(kFrame);
    pointer = button;
  }
  void lift() { release(); }
  // Counts the celebration bursts emitting at this moment, so 1 means a single celebration is
  // running and 0 that it has ended or never began.
  int bursting() {
    int n = 0;
    for (int k = 1; k <= TaskCelebration::kBursts; ++k)
      n += world.find(TaskCelebration::nameOf("TaskP", k))->getComponent<ParticleSystem>()->isEmitting();
    return n;
  }
  // Walks with `button` held for `seconds`.
  void walk(Vec2 button, float seconds) {
    hold(button);
    wait(seconds);
    lift();
  }
};

// Normalised to -180..180, as the table gives the angles.
float degrees(float z) { return z > 180.0f ? z - 360.0f : z; }

TEST_F(WalkingGame, TheTitleComesFirstAndTheButtonsOnlyOnceItHasGone) {
  EXPECT_FLOAT_EQ(world.mainCamera()->aspect, GameAspect::kAspect);
  EXPECT_FALSE(buttonsShown());
  EXPECT_FALSE(game().NextBtn->activeSelf());
  EXPECT_EQ(state(), C::kStopState);
  const Vec3 start = at();
  hold(kRight);
  wait(1.0f);
  lift();
  EXPECT_EQ(at(), start) << "a press where a button will be does nothing yet";
  // Together with the second already spent holding the button, this reaches kTitle counted from
  // the start.
  wait(kTitle - 1.0f);
  EXPECT_TRUE(buttonsShown());
  EXPECT_FALSE(game().NextBtn->activeSelf());
}

TEST_F(WalkingGame, AHeldButtonWalksTheChildAndLettingGoStopsItAtOnceFacingTheSameWay) {
  wait(kTitle);
  const Vec3 start = at();
  hold(kRight);
  wait(1.0f);
  // The tolerance leaves room for the frame that hold() runs before the wait: the walker may have
  // covered slightly more than one second's way.
  EXPECT_NEAR(at().x - start.x, 1.0f, 0.06f) << "one unit a second: 50 x the 0.02 s step";
  EXPECT_NEAR(at().y, start.y, 1e-3f);
  EXPECT_EQ(state(), C::kWalkState);
  EXPECT_TRUE(C::right);
  EXPECT_NEAR(velocity().x, 1.0f, 1e-4f);
  lift();
  // The release clears the flag, but the walker and then the physics still have to act on it, so
  // the speed is checked two frames later.
  wait(2 * kFrame);
  EXPECT_FALSE(C::right);
  EXPECT_EQ(velocity(), Vec2(0, 0));
  EXPECT_EQ(state(), C::kStopState);
  const Vec3 stopped = at();
  wait(0.5f);
  EXPECT_EQ(at(), stopped);
  // Facing up, then let go: the walker still faces up.
  walk(kUp, 0.3f);
  wait(0.1f);
  EXPECT_NEAR(degrees(facing()), 90.0f, 0.01f);
}

// Each case sets the flags directly, because one pointer cannot hold several buttons. With left,
// up and down all set and right clear, left is the first in the order, so the walker faces 180 and
// moves by (-1, 0).
TEST_F(WalkingGame, TheFirstFlagInTheOrderRightLeftUpDownDecidesTheWay) {
  wait(kTitle);
  struct Case {
    bool right, left, up, down;
    float angle;
    Vec2 way;
  } cases[] = {
      {true, false, false, false, 0, {1, 0}},   {false, true, false, false, 180, {-1, 0}},
      {false, false, true, false, 90, {0, 1}},  {false, false, false, true, -90, {0, -1}},
      {true, false, true, false, 0, {1, 0}},    {false, true, true, true, 180, {-1, 0}},
      {false, false, true, true, 90, {0, 1}},   {true, true, true, true, 0, {1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.right << c.left << c.up << c.down);
    C::right = c.right;
    C::left = c.left;
    C::up = c.up;
    C::down = c.down;
    wait(2 * kFrame);
    // The walker's angle may be read as 270 when it faces down; degrees() turns that into 270 -
    // 360 = -90, the value in the table.
    EXPECT_NEAR(degrees(facing()), c.angle, 0.01f);
    EXPECT_EQ(velocity(), c.way * 1.0f);
    EXPECT_EQ(state(), C::kWalkState);
    // Clearing between cases makes the walker stop, so the next case cannot pass on a direction
    // left from this one.
    C::clearDirections();
    wait(2 * kFrame);
  }
}

TEST_F(WalkingGame, HoldingRightAndUpWalksRightOnlyAndLettingRightGoWalksUp) {
  wait(kTitle);
  const Vec3 start = at();
  C::up = true;  // the up button held (the pointer holds only one)
  hold(kRight);
  wait(0.5f);
  EXPECT_NEAR(at().y, start.y, 1e-3f) << "up is ignored while right is held";
  EXPECT_GT(at().x, start.x + 0.4f);
  lift();
  const Vec3 turned = at();
  // At one unit a second this is about 0.15 units up, enough for the 0.1 asked for below yet short
  // of the hedge.
  wait(0.15f);
  EXPECT_NEAR(at().x, turned.x, 1e-3f);
  EXPECT_GT(at().y, turned.y + 0.1f) << "then up, until the hedge over the first stretch";
  EXPECT_NEAR(degrees(facing()), 90.0f, 0.01f);
  // Nothing releases this flag through the input, since it was set by hand, so it is cleared here
  // for whatever runs next.
  C::up = false;
}

TEST_F(WalkingGame, TheHedgesStopTheWalkerWhereverAButtonIsHeld) {
  wait(kTitle);
  for (Vec2 button : {kLeft, kDown, kUp, kRight}) {
    // Four seconds would carry a free walker about 4 units, more than the 3.8 by 3.6 box checked
    // below, so only the hedges can keep it inside.
    walk(button, 4.0f);
    EXPECT_EQ(velocity(), Vec2(0, 0));
  }
  // Still on the first stretch of the path, whatever was held into which hedge.
  EXPECT_GT(at().x, -4.85f);
  EXPECT_LT(at().x, -1.05f);
  EXPECT_GT(at().y, -1.65f);
  EXPECT_LT(at().y, 1.95f);
}

TEST_F(WalkingGame, ReachingTheBlanketWithAButtonHeldEndsTheGameOnce) {
  wait(kTitle);
  // Along the path, each button held until the hedge stops the walker.
  walk(kRight, 3.0f);
  walk(kUp, 3.0f);
  // The walker goes from one corridor's right-hand hedge to the next one's, from x = -1.05 to
  // 1.75. That is 2.8 units, so 3.2 seconds bring it to the hedge with time to spare.
  walk(kRight, 3.2f);
  walk(kDown, 3.0f);
  walk(kRight, 3.0f);
  EXPECT_FALSE(game().NextBtn->activeSelf());
  // Held and not walked: the button must still be down on arrival, to show that the goal itself
  // stops the walker and not the release.
  hold(kUp);
  wait(2.0f);
  EXPECT_FALSE(C::up) << "the goal cleared the flag with the button still down";
  EXPECT_EQ(velocity(), Vec2(0, 0));
  EXPECT_FALSE(buttonsShown());
  EXPECT_TRUE(game().NextBtn->activeSelf());
  EXPECT_EQ(bursting(), 1) << "one celebration";
  int cheering = 0;
  for (int k = 1; k <= TaskCelebration::kCheers; ++k)
    cheering += world.find(TaskCelebration::nameOf("Front", k))->getComponent<AudioSource>()->isPlaying();
  EXPECT_EQ(cheering, 1);
  const Vec3 arrived = at();
  lift();
  EXPECT_FALSE(C::up) << "the late release clears a flag already clear";
  wait(3.0f);
  EXPECT_EQ(at(), arrived);
  EXPECT_EQ(bursting(), 0) << "staying on the blanket plays nothing more";
  expectNextLeadsToTheRoomSelection(world, "KitchenMiniGame");
}

TEST_F(WalkingGame, OnlyTheWalkerReachesTheGoal) {
  wait(kTitle);
  GameObject& ball = world.createObject("Ball");
  // The ball starts 1.5 below the goal's middle and rises at 2 units a second, so it is level with
  // it after 0.75 s and 1.5 above after the full wait.
  ball.transform().setPosition(world.find("FinalPoint")->transform().position() + Vec3{0, -1.5f, 0});
  ball.addComponent<CircleCollider2D>().radius = 0.2f;
  Rigidbody2D& body = ball.addComponent<Rigidbody2D>();
  // With gravity on, the ball would slow down and might never cross the goal, and the test would
  // then pass without proving anything.
  body.gravityScale = 0;
  body.velocity = {0, 2};
  wait(1.5f);
  EXPECT_FALSE(game().NextBtn->activeSelf()) << "something else crossing the blanket ends nothing";
  EXPECT_EQ(bursting(), 0);
}

TEST_F(WalkingGame, FlagsLeftSetByAnEarlierGameAreClearedWhenTheWalkerStarts) {
  // Loading a scene does not reset static members, so these stay set until the new walker clears
  // them in its first frame.
  C::right = C::up = true;
  ASSERT_EQ(world.scenes().loadNow("KitchenMiniGame"), std::vector<std::string>{});
  world.frame(kFrame);
  EXPECT_FALSE(C::right);
  EXPECT_FALSE(C::up);
  const Vec3 start = at();
  wait(0.5f);
  EXPECT_EQ(at(), start);
}

}  // namespace
}  // namespace mh::test
