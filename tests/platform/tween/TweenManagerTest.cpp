/*
 * Drives tweens through whole world frames and checks the values, callbacks and handles they leave
 * behind. A test creates objects in the fixture's world, starts tweens on them through the world's
 * manager, then calls run to advance time in fixed steps. Callbacks capture the test's locals by
 * reference, so they may only fire while the test is running. The cases cover timing, loops,
 * control by target, destruction of targets and rotation.
 */
#include "platform/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"

namespace mh {
namespace {

// A renderer with a tint of its own, standing in for a sprite.
class TintedRenderer : public Renderer {
 public:
  Color color() const override { return tint; }
  void setColor(Color c) override { tint = c; }
  // Public, so tests can set a start colour or read the result without going through the tween's
  // own setColor path.
  Color tint{1, 1, 1, 1};
};

// Frames of 1/16 s: exact in binary, so times add up without drift.
constexpr float kStep = 0.0625f;

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::setConsoleEcho(false); }
  // Advances in whole steps, so 0.25 s is 4 frames. The small margin stops rounding in the
  // argument from adding a frame, and a time between steps is rounded up: 0.1 s runs 2 frames.
  void run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += kStep) world.frame(kStep);
  }
  GameObject& object(const char* name = "Thing") { return world.createObject(name); }

  World world;
  // Must stay declared after world, because members are initialised in declaration order and this
  // reference is taken from it.
  TweenManager& tweens = world.tweens();
};

void expectVec(Vec3 got, Vec3 want, float tolerance = 1e-4f) {
  EXPECT_NEAR(got.x, want.x, tolerance);
  EXPECT_NEAR(got.y, want.y, tolerance);
  EXPECT_NEAR(got.z, want.z, tolerance);
}

TEST_F(TweenTest, MoveReachesItsTargetAndCompletesOnce) {
  GameObject& o = object();
  int completions = 0;
  TweenHandle h = tweens.move(o.transform(), {2, 4, 0}, 0.5f).setEase(Ease::Linear).onComplete([&] { ++completions; });
  run(0.25f);
  expectVec(o.transform().position(), {1, 2, 0});
  EXPECT_TRUE(h.isAlive());
  // Runs 0.25 s past the end on purpose, so a tween that overshot or completed again would be
  // caught.
  run(0.5f);
  expectVec(o.transform().position(), {2, 4, 0});
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(h.isAlive());
  h.setDelay(3).pause();  // calls on a finished tween's handle do nothing
  EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenTest, DefaultEasingIsOutQuad) {
  GameObject& o = object();
  tweens.localMove(o.transform(), {4, 0, 0}, 1.0f);
  run(0.5f);
  // Half way through, out-quad has covered 1 - 0.5 * 0.5 = 0.75 of the distance, so 4 becomes 3.
  EXPECT_NEAR(o.transform().localPosition().x, 3.0f, 1e-4f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
  GameObject& o = object();
  tweens.moveX(o.transform(), 10.0f, 0.5f).setEase(Ease::Linear).setDelay(0.25f);
  run(0.125f);
  EXPECT_EQ(o.transform().position().x, 0.0f);
  o.transform().setPosition({6, 1, 0});  // moved during the delay: the tween starts from here
  // The first 0.125 s uses up the delay and the rest is half the tween: 6 + (10 - 6) / 2 = 8. A
  // start read at creation would give 5.
  run(0.125f + 0.25f);
  EXPECT_NEAR(o.transform().position().x, 8.0f, 1e-4f);
  EXPECT_EQ(o.transform().position().y, 1.0f);
}

TEST_F(TweenTest, OneAxisLeavesTheOthersToOtherTweens) {
  GameObject& o = object();
  tweens.moveX(o.transform(), 2.0f, 0.5f).setEase(Ease::Linear);
  // Runs alongside the x tween; if either wrote back a whole position from its start, it would
  // undo the other's axis.
  tweens.localMoveY(o.transform(), -2.0f, 0.5f).setEase(Ease::Linear);
  run(0.5f);
  expectVec(o.transform().position(), {2, -2, 0});
}

struct LoopCase {
  const char* name;
  int loops;
  LoopType type;
  // Expected x after the last loop, for a tween from 1 to 4. An odd number of yoyo plays ends at
  // 4, an even number back at 1.
  float endX;
};

TEST_F(TweenTest, LoopsEndWhereTheirKindSays) {
  const LoopCase cases[] = {
      {"one play", 1, LoopType::Restart, 4},
      {"yoyo pair ends where it began", 2, LoopType::Yoyo, 1},
      {"yoyo three ends at the target", 3, LoopType::Yoyo, 4},
      {"yoyo four ends where it began", 4, LoopType::Yoyo, 1},
      {"restart ends at the target", 3, LoopType::Restart, 4},
  };
  for (const LoopCase& c : cases) {
    GameObject& o = object(c.name);
    o.transform().setPosition({1, 0, 0});
    int completions = 0;
    // The elastic curve swings around the target, so the exact comparison below holds only if the
    // last frame sets the end value itself.
    tweens.moveX(o.transform(), 4.0f, 0.5f).setEase(Ease::OutElastic, 0.5f, 0.5f).setLoops(c.loops, c.type)
        .onComplete([&] { ++completions; });
    // Stops one frame short of the end: three loops of 0.5 s take 24 frames, so 23 run here and
    // the next must complete the tween.
    run(0.5f * static_cast<float>(c.loops) - kStep);
    EXPECT_EQ(completions, 0) << c.name;
    run(kStep);
    EXPECT_EQ(completions, 1) << c.name;
    EXPECT_EQ(o.transform().position().x, c.endX) << c.name;
  }
}

TEST_F(TweenTest, YoyoComesBackThroughTheSamePoints) {
  GameObject& o = object();
  tweens.moveY(o.transform(), -0.2f, 0.5f).setEase(Ease::OutSine).setLoops(-1, LoopType::Yoyo);
  run(0.125f);
  const float forward = o.transform().position().y;
  // In total 0.875 s have passed: 0.5 s out and 0.375 s back leave the curve at 0.5 - 0.375 =
  // 0.125 s, where the first sample was taken.
  run(0.75f);  // 0.375 s into the way back: the same point of the curve
  EXPECT_NEAR(o.transform().position().y, forward, 1e-5f);
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
  GameObject& o = object();
  bool completed = false;
  TweenHandle h = tweens.scale(o.transform(), 1.1f, 0.5f).setLoops(-1, LoopType::Yoyo).onComplete([&] { completed = true; });
  float smallest = 10, largest = 0;
  for (int i = 0; i < 2000; ++i) {
    world.frame(kStep);
    smallest = std::min(smallest, o.transform().localScale().x);
    largest = std::max(largest, o.transform().localScale().x);
  }
  EXPECT_FALSE(completed);
  EXPECT_TRUE(h.isAlive());
  // 2000 frames of 1/16 s are 125 s, or about 250 loops of 0.5 s, so 200 leaves room.
  EXPECT_GT(h.completedLoops(), 200);
  EXPECT_NEAR(smallest, 1.0f, 1e-4f);
  EXPECT_NEAR(largest, 1.1f, 1e-4f);
}

TEST_F(TweenTest, ChainedTweensCompleteInOrder) {
  GameObject& o = object();
  std::vector<std::string> order;
  tweens.localMove(o.transform(), {1, 0, 0}, 0.25f).onComplete([&] {
    order.push_back("right");
    // This tween starts in the middle of an update and must wait for the next frame. Advanced at
    // once, it would end on frame 7, before "turned" on frame 8, and break the expected order.
    tweens.localMove(o.transform(), {1, 1, 0}, 0.25f).onComplete([&] {
      order.push_back("up");
      tweens.scale(o.transform(), 2.0f, 0.25f).onComplete([&] { order.push_back("grow"); });
    });
  });
  tweens.rotate(o.transform(), {0, 0, 90}, 0.5f).onComplete([&] { order.push_back("turned"); });
  run(1.0f);
  EXPECT_EQ(order, (std::vector<std::string>{"right", "turned", "up", "grow"}));
  expectVec(o.transform().localPosition(), {1, 1, 0});
  expectVec(o.transform().localScale(), {2, 2, 2});
}

TEST_F(TweenTest, PauseResumeAndKillByTarget) {
  GameObject& a = object("A");
  GameObject& b = object("B");
  auto& tint = b.addComponent<TintedRenderer>();
  bool aCompleted = false;
  tweens.moveX(a.transform(), 1.0f, 0.5f).setEase(Ease::Linear).onComplete([&] { aCompleted = true; });
  tweens.moveX(b.transform(), 1.0f, 0.5f).setEase(Ease::Linear);
  tweens.color(tint, {1, 0, 0, 0}, 1.0f).setEase(Ease::Linear);

  run(0.125f);
  EXPECT_EQ(tweens.pause(a.transform()), 1);
  run(0.25f);
  EXPECT_NEAR(a.transform().position().x, 0.25f, 1e-5f);
  EXPECT_NEAR(b.transform().position().x, 0.75f, 1e-5f);
  // Paused through its transform and resumed through its object: both name the same tween, and the
  // result counts the tweens affected.
  EXPECT_EQ(tweens.resume(a), 1);
  run(0.125f);
  EXPECT_NEAR(a.transform().position().x, 0.5f, 1e-5f);

  // The renderer's tween only: the move of the same object goes on.
  EXPECT_EQ(tweens.kill(tint), 1);
  const Color frozen = tint.tint;
  run(0.125f);
  EXPECT_EQ(tint.tint, frozen);
  // The other object never paused; its 0.5 s ran out during this last stretch, so it stands
  // exactly at the target.
  EXPECT_EQ(b.transform().position().x, 1.0f);

  EXPECT_NEAR(a.transform().position().x, 0.75f, 1e-5f);
  // Killing leaves the value where it is, at 0.375 s of 0.5 s, and skips the completion callback.
  EXPECT_EQ(tweens.kill(a), 1);
  run(1.0f);
  EXPECT_FALSE(aCompleted);
  EXPECT_NEAR(a.transform().position().x, 0.75f, 1e-5f);
  EXPECT_EQ(tweens.activeCount(), 0);
}

// A room saved while things still glide or fall is saved as they will come to rest.
TEST_F(TweenTest, CompletingByTargetJumpsToTheEndAndRunsTheCompletionsOnce) {
  GameObject& a = object("A");
  GameObject& other = object("Other");
  auto& tint = a.addComponent<TintedRenderer>();
  int completions = 0;
  // Still inside its delay when complete is called, so completing has to skip the wait as well as
  // the motion.
  tweens.moveX(a.transform(), 2.0f, 1.0f).setDelay(0.5f).onComplete([&] { ++completions; });
  tweens.scale(a.transform(), 3.0f, 0.5f).setLoops(3, LoopType::Yoyo);
  tweens.color(tint, {1, 0, 0, 1}, 1.0f);
  // An endless tween has no end to jump to, so complete neither moves it there nor counts it.
  tweens.moveY(a.transform(), 5.0f, 1.0f).setLoops(-1);
  tweens.moveX(other.transform(), 1.0f, 1.0f);
  run(0.25f);

  // Counts the move, the scale and the colour. The colour tween targets the renderer, yet it is
  // found through the object that owns the component.
  EXPECT_EQ(tweens.complete(a), 3) << "the endless one goes on";
  EXPECT_EQ(a.transform().position().x, 2.0f);
  expectVec(a.transform().localScale(), {3, 3, 3});
  EXPECT_EQ(tint.tint, (Color{1, 0, 0, 1}));
  EXPECT_EQ(completions, 1);
  EXPECT_LT(other.transform().position().x, 1.0f) << "another object's tween is not touched";
  run(1.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(tweens.activeCount(a), 1);
}

TEST_F(TweenTest, ColourTweenReachesItsTint) {
  GameObject& o = object();
  auto& tint = o.addComponent<TintedRenderer>();
  tint.tint = {1, 1, 1, 0};
  // Fading writes alpha alone; red, green and blue must still be 1 at the end.
  tweens.fade(tint, 1.0f, 0.5f).setEase(Ease::Linear);
  run(0.25f);
  EXPECT_NEAR(tint.tint.a, 0.5f, 1e-5f);
  run(0.25f);
  EXPECT_EQ(tint.tint, (Color{1, 1, 1, 1}));
}

TEST_F(TweenTest, DestroyedTargetStopsQuietly) {
  GameObject& doomed = object("Doomed");
  GameObject& other = object("Other");
  auto& tint = other.addComponent<TintedRenderer>();
  bool completed = false;
  TweenHandle move = tweens.move(doomed.transform(), {5, 5, 0}, 0.5f).onComplete([&] { completed = true; });
  TweenHandle colour = tweens.color(tint, {0, 0, 0, 1}, 0.5f).onComplete([&] { completed = true; });
  run(0.125f);
  world.destroy(doomed);
  // Destroys only the component. Its object lives on, but the colour tween must end with the
  // renderer it writes to.
  world.destroy(tint);
  run(1.0f);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(move.isAlive());
  EXPECT_FALSE(colour.isAlive());
  EXPECT_EQ(tweens.activeCount(), 0);
  // A handle may outlive its tween, so killing through it again must do nothing.
  move.kill();
}

TEST_F(TweenTest, FastRotationOfTheDrum) {
  GameObject& drum = object("Rolling");
  float lowest = 0;
  float previous = 0;
  TweenHandle h = tweens.localRotate(drum.transform(), {0, 0, -2474.74f}, 3.0f).setEase(Ease::Linear);
  h.onUpdate([&] {
    // Follow the unwrapped angle frame by frame (each step turns far less than half a turn).
    const float z = drum.transform().localEulerAngles().z;
    // Takes the step as the nearest equivalent angle. Each of the 48 frames turns about -44.06
    // degrees; going from 5 to 320.94 reads as +315.94, which the remainder turns back into
    // -44.06.
    float delta = std::remainder(z - previous, 360.0f);
    lowest += delta;
    previous = z;
  });
  run(3.0f);
  EXPECT_NEAR(lowest, -2114.74f, 0.05f);
  // The turn of -2114.74 and the target of -2474.74 differ by one full turn, so both read as
  // 45.26.
  EXPECT_NEAR(drum.transform().localEulerAngles().z, wrapDegrees360(-2474.74f), 1e-2f);
}

TEST_F(TweenTest, BeyondThreeSixtyTurnsTheWholeWay) {
  GameObject& propeller = object("Propeller");
  propeller.transform().setLocalEulerAngles({0, 0, 400});  // reads as 40
  tweens.localRotate(propeller.transform(), {0, 0, 2550}, 1.0f, RotateMode::Beyond360).setEase(Ease::Linear);
  run(0.5f);
  // The start reads as 40, so the turn is 2550 - 40 = 2510. Half of it gives 40 + 1255 = 1295,
  // which reads as 215.
  EXPECT_NEAR(propeller.transform().localEulerAngles().z, wrapDegrees360(40.0f + 2510.0f / 2.0f), 1e-2f);
  run(0.5f);
  EXPECT_NEAR(propeller.transform().localEulerAngles().z, 30.0f, 1e-2f);
}

TEST_F(TweenTest, WorldRotationTurnsTheShortWayAcrossZero) {
  GameObject& o = object();
  o.transform().setEulerAngles({0, 0, 350});
  tweens.rotate(o.transform(), {0, 0, 10}, 1.0f).setEase(Ease::Linear);
  run(0.5f);
  // Half of the 20 degree turn from 350 is 360, read as 0; going the long way round would show 180
  // here.
  EXPECT_NEAR(o.transform().eulerAngles().z, 0.0f, 1e-2f);
}

TEST_F(TweenTest, PunchSwellsAndEndsExactlyAtTheStart) {
  GameObject& o = object();
  o.transform().setLocalScale({0.8f, 0.8f, 1});
  float largest = 0, smallest = 10;
  tweens.punchScale(o.transform(), {0.1f, 0.1f, 0.1f}, 0.5f, 10, 1.0f).onUpdate([&] {
    largest = std::max(largest, o.transform().localScale().x);
    smallest = std::min(smallest, o.transform().localScale().x);
  });
  // Uses finer frames than run: 60 of 1/120 s fill the 0.5 s exactly, while kStep would sample the
  // swings only 8 times and could miss their peaks.
  for (int i = 0; i < 60; ++i) world.frame(1.0f / 120.0f);
  EXPECT_GT(largest, 0.86f);
  EXPECT_LT(smallest, 0.76f);  // elasticity 1 swings past the start too
  // Compared exactly, because any remainder would build up in the scale over repeated punches.
  EXPECT_EQ(o.transform().localScale(), Vec3(0.8f, 0.8f, 1));
}

TEST_F(TweenTest, ValueTweenLivesWithItsOwner) {
  GameObject& owner = object();
  float seen = -1;
  tweens.value(owner, 2.0f, 4.0f, 0.5f, [&](float v) { seen = v; }).setEase(Ease::Linear);
  run(0.25f);
  EXPECT_NEAR(seen, 3.0f, 1e-5f);
  world.destroy(owner);
  run(0.5f);
  // Once the owner is gone the setter must not be called again; otherwise it would have reached 4.
  EXPECT_NEAR(seen, 3.0f, 1e-5f);
}

TEST_F(TweenTest, ZeroDurationAppliesAtOnce) {
  GameObject& o = object();
  bool completed = false;
  tweens.localMove(o.transform(), {3, 0, 0}, 0.0f).onComplete([&] { completed = true; });
  // Nothing is checked before this frame: the value and the completion are both expected after a
  // single update, however short the tween.
  world.frame(kStep);
  EXPECT_TRUE(completed);
  EXPECT_EQ(o.transform().localPosition().x, 3.0f);
}

}  // namespace
}  // namespace mh
