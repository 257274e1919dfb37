/*
 * Plays small JSON clips on a box with a lid and checks the pose, the events and the current state
 * after each stretch of frames. The fixture builds the box inactive, so nothing plays until a test
 * activates it, and time then moves in steps of a sixteenth of a second. The tests outside the
 * fixture sample a clip directly, feed the parser broken clips and name clips from a scene file.
 */
#include "platform/anim/Animator.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "support/TestScene.h"

namespace mh {
namespace {

// Receives the clip's events by method name.
class EventReceiver : public Component {
 public:
  static constexpr const char* kTypeName = "EventReceiver";
  // The name given here must match the "function" of the events in the clips below, since that
  // text is all a clip knows of the method.
  static void describe(Fields<EventReceiver>& f) { f.method("Hit", &EventReceiver::Hit); }
  void Hit(int value) { received.push_back(value); }
  std::vector<int> received;
};

// A clip that does not parse fails the test with the parser's reason, yet null is still returned
// and the test goes on.
std::shared_ptr<const AnimationClip> clip(const std::string& json, const std::string& path) {
  std::string error;
  auto c = AnimationClip::parse(json, path, error);
  EXPECT_TRUE(c) << error;
  return c;
}

// Curves without a path move the box itself, and "Lid" names its child. No length is given, so the
// clip ends with its last key at 1 s. The lid's alpha climbs from 0 to 1, as a colour written with
// six digits is opaque.
const char* const kSlide = R"({
  "curves": [
    {"property": "position", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [2, 4, 0]}]},
    {"property": "rotation", "interpolation": "stepped",
     "keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 90}]},
    {"path": "Lid", "property": "active", "keys": [{"time": 0, "value": true}, {"time": 0.75, "value": false}]},
    {"path": "Lid", "property": "color", "keys": [{"time": 0, "value": [1, 1, 1, 0]}, {"time": 1, "value": "#FFFFFF"}]}
  ],
  "events": [{"time": 0.5, "function": "Hit", "int": 7}]
})";

// One lap takes 0.25 s and doubles the scale, so halfway, at 0.125 s, it is 1.5.
const char* const kSpin = R"({"loop": true, "length": 0.25,
  "curves": [{"property": "scale", "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 0.25, "value": [2, 2, 2]}]}],
  "events": [{"time": 0.0, "function": "Hit", "int": 1}]})";

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::prepareTestRuntime();
    ComponentRegistry::global().add<EventReceiver>();
    GameObject& lid = world.createObject("Lid", &box.transform());
    lidTint = &lid.addComponent<SpriteRenderer>();
    receiver = &box.addComponent<EventReceiver>();
    // The animator starts its first clip when it is enabled, so the box sleeps until the clips
    // below are in place.
    box.setActive(false);
    animator = &box.addComponent<Animator>();
    // The order matters: the first clip is the one that starts by itself. A state is called by the
    // last part of its clip's path, "Slide" for "Test/Slide".
    animator->clips = {clip(kSlide, "Test/Slide"), clip(kSpin, "Test/Spin")};
  }
  // A step of 0.0625 has an exact binary value, so steps add up without drift and land right on
  // key times: 0.4375 s is seven frames. The small margin keeps rounding in the argument from
  // adding another frame.
  void run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.0625f) world.frame(0.0625f);
  }
  GameObject& lid() { return box.transform().find("Lid")->gameObject(); }

  World world;
  // Must stay below world, because members are initialised in the order they are declared and this
  // one is created from it.
  GameObject& box = world.createObject("Box");
  SpriteRenderer* lidTint = nullptr;
  EventReceiver* receiver = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, FirstClipPlaysWhenEnabledWithLinearAndSteppedKeys) {
  box.setActive(true);
  EXPECT_EQ(animator->currentState(), "Slide");
  struct Row {
    float time;
    float x;
    float z;
    bool lidActive;
    float lidAlpha;
  };
  // The rows sit on both sides of the stepped keys. At 0.4375 s x is 2 * 0.4375 = 0.875 and the
  // rotation is still 0; one step later it is 90 at once, with no angle between.
  const Row rows[] = {
      {0.25f, 0.5f, 0, true, 0.25f},
      {0.4375f, 0.875f, 0, true, 0.4375f},
      {0.5f, 1.0f, 90, true, 0.5f},
      {0.75f, 1.5f, 90, false, 0.75f},
      {1.0f, 2.0f, 90, false, 1.0f},
      {1.5f, 2.0f, 90, false, 1.0f},  // not looping: it holds the last frame
  };
  float now = 0;
  for (const Row& r : rows) {
    // The clip plays on from row to row, so only the time since the previous row is run.
    run(r.time - now);
    now = r.time;
    EXPECT_NEAR(box.transform().localPosition().x, r.x, 1e-4f) << "at " << r.time;
    EXPECT_NEAR(box.transform().localPosition().y, r.x * 2, 1e-4f) << "at " << r.time;
    EXPECT_NEAR(box.transform().localEulerAngles().z, r.z, 1e-3f) << "at " << r.time;
    EXPECT_EQ(lid().activeSelf(), r.lidActive) << "at " << r.time;
    EXPECT_NEAR(lidTint->tint.a, r.lidAlpha, 1e-4f) << "at " << r.time;
  }
  EXPECT_FALSE(animator->isPlaying());
}

TEST_F(AnimatorTest, ClipEventCallsTheMethodByNameWithItsArgument) {
  box.setActive(true);
  run(0.4375f);
  EXPECT_TRUE(receiver->received.empty());
  run(0.0625f);
  EXPECT_TRUE(receiver->received.empty());  // the event at 0.5 runs in the step that passes it
  run(0.0625f);
  EXPECT_EQ(receiver->received, std::vector<int>{7});
  // Runs well past the end of the clip, which does not loop, so its event must not come a second
  // time.
  run(2.0f);
  EXPECT_EQ(receiver->received, std::vector<int>{7});
}

TEST_F(AnimatorTest, LoopingClipRunsItsEventEveryLap) {
  box.setActive(true);
  animator->play("Spin");
  EXPECT_EQ(animator->currentState(), "Spin");
  // The event at the start of a lap runs in the step that begins there. The fifth lap starts at
  // exactly 1.0 s, so its event belongs to the next step and four are counted.
  run(1.0f);  // four laps
  EXPECT_EQ(receiver->received, (std::vector<int>{1, 1, 1, 1}));
  EXPECT_TRUE(animator->isPlaying());
}

TEST_F(AnimatorTest, PlaySwitchesAtOnceFromTheStart) {
  box.setActive(true);
  run(0.5f);
  animator->play("Spin");
  EXPECT_EQ(box.transform().localScale(), Vec3(1, 1, 1));  // posed at its first frame already
  run(0.125f);
  EXPECT_NEAR(box.transform().localScale().x, 1.5f, 1e-4f);
  animator->play("Slide");
  // No frame has run since play(), so both the time and the pose are checked exactly.
  EXPECT_EQ(animator->stateTime(), 0.0f);
  EXPECT_EQ(box.transform().localPosition(), Vec3(0, 0, 0));
  // An unknown name leaves the current state as it was.
  animator->play("NoSuchState");
  EXPECT_EQ(animator->currentState(), "Slide");
}

TEST_F(AnimatorTest, DisabledAnimatorLeavesItsObjectAlone) {
  box.setActive(true);
  run(0.25f);
  animator->setEnabled(false);
  box.transform().setLocalPosition({-3, -3, 0});
  run(1.0f);
  EXPECT_EQ(box.transform().localPosition(), Vec3(-3, -3, 0));
  EXPECT_TRUE(receiver->received.empty());
  // The first frame is applied inside this call, with no world step needed to replace the position
  // set by hand.
  animator->setEnabled(true);  // enabling again starts the first state afresh
  EXPECT_EQ(box.transform().localPosition(), Vec3(0, 0, 0));
}

TEST(AnimationClip, SwapsSpritesByResourcePath) {
  test::prepareTestRuntime();
  World world;
  GameObject& door = world.createObject("Door");
  auto& sprite = door.addComponent<SpriteRenderer>();
  auto c = clip(R"({"curves": [{"property": "sprite", "keys": [
      {"time": 0, "value": "MotionDemo/Star"}, {"time": 0.5, "value": "MotionDemo/Ball"}]}]})",
                "Test/Swap");
  // Sprites cannot blend, so the first key holds until the second one's time, and at exactly 0.5 s
  // the second already counts.
  c->sample(door, 0.25f);
  ASSERT_TRUE(sprite.sprite);
  EXPECT_EQ(sprite.sprite->path(), "MotionDemo/Star");
  c->sample(door, 0.5f);
  EXPECT_EQ(sprite.sprite->path(), "MotionDemo/Ball");
}

TEST(AnimationClip, RejectsBrokenClipsWithAReason) {
  const struct {
    const char* json;
    const char* mentions;
  } cases[] = {
      {"[1, 2]", "not a JSON object"},
      {R"({"curves": [{"property": "wobble", "keys": [{"time": 0, "value": 1}]}]})", "\"property\" must be"},
      {R"({"curves": [{"property": "position", "keys": [{"time": 0, "value": "up"}]}]})", "key 0: expected [x, y, z]"},
      {R"({"curves": [{"property": "sprite", "keys": [{"time": 0, "value": "../../etc/passwd"}]}]})", "key 0"},
      {R"({"curves": [{"property": "rotation", "keys": [{"time": -1, "value": 3}]}]})", "not be negative"},
      {R"({"events": [{"time": 0, "function": 3}]})", "event 0"},
  };
  // Each message must say what is wrong and also name the clip, so that a broken file can be found
  // from the log line alone.
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(AnimationClip::parse(c.json, "Test/Broken", error)) << c.json;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    EXPECT_NE(error.find("Test/Broken"), std::string::npos) << error;
  }
}

TEST(AnimationClip, SceneFileNamesClipsByResourcePath) {
  World world;
  const auto errors = test::loadSceneText(world, R"({"objects": [
      {"name": "Sway", "components": [{"type": "Animator", "clips": ["MotionDemo/Sway"]}]},
      {"name": "Broken", "components": [{"type": "Animator", "clips": ["MotionDemo/NoSuchClip"]}]}]})");
  // Only the second object may complain; the first names a clip that exists and must load without
  // an error.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Animator.clips"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("NoSuchClip"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace mh
