/*
 * Presses an object that carries an InteractableEventHandler and watches its angle, its particles
 * and the shared loop source while it is held and after the release. The kitchen's meat has a
 * tilt, an effect and a sound; a spoon in a small room has the tilt alone. Timed checks step the
 * clock with wait, while settle serves where just the resting state matters.
 */
#include <gtest/gtest.h>

#include "core/KitchenFixture.h"
#include "core/audio/SoundManager.h"
#include "core/interaction/InteractableEventHandler.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

namespace mh::test {
namespace {

// On the meat's drawing, a little above where it stands on the counter.
const Vec3 kMeat{-3.25f, 0.92f, 0.0f};

class HeldMeat : public InteractionTest {
 protected:
  void SetUp() override {
    InteractionTest::SetUp();
    loadKitchen();
    meat = &object("Kitchen/Cupboard/Point3/Meat");
    sparkles = object("Kitchen/Cupboard/Point3/Meat/Sparkles").getComponent<ParticleSystem>();
    loop = object("GameController/Loop").getComponent<AudioSource>();
  }
  float tilt() const { return meat->transform().eulerAngles().z; }
  // A source without a clip reads as an empty path, so this can also be asked when no loop is set.
  std::string loopClip() const { return loop->clip ? loop->clip->path() : ""; }

  GameObject* meat = nullptr;
  ParticleSystem* sparkles = nullptr;
  AudioSource* loop = nullptr;
};

TEST_F(HeldMeat, TiltsSparklesAndHumsWhileHeldAndStopsAfterTheRelease) {
  ASSERT_EQ(meat->getComponent<InteractableEventHandler>()->rotationAngle, 18.0f);
  ASSERT_FALSE(sparkles->isEmitting());
  press(kMeat);
  wait(0.25f);
  EXPECT_GT(tilt(), 1.0f);
  EXPECT_LT(tilt(), 17.0f) << "on its way";
  wait(0.25f);
  EXPECT_NEAR(tilt(), 18.0f, 1e-3f) << "within 0.5 s";
  // Waiting past the end shows that the tilt stays at 18 and does not run on.
  wait(0.5f);
  EXPECT_NEAR(tilt(), 18.0f, 1e-3f);
  EXPECT_TRUE(sparkles->isEmitting());
  EXPECT_TRUE(loop->isPlaying());
  EXPECT_EQ(loopClip(), "Shared/Sparkle");

  release();
  // 0.05 s pass before the release takes effect, 0.2 s are for the turn back, and one frame is
  // slack.
  wait(0.05f + 0.2f + kFrame);
  EXPECT_NEAR(tilt(), 0.0f, 1e-3f) << "back to its initial angle within 0.2 s of the release";
  EXPECT_FALSE(sparkles->isEmitting());
  EXPECT_FALSE(loop->isPlaying());
  EXPECT_EQ(loop->clip, nullptr);
}

TEST_F(HeldMeat, AQuickTapLeavesItUpright) {
  // Let go before the tilt has finished: the tilt must not carry on after the return.
  for (int heldFrames : {1, 5, 20}) {
    // The meat is not reloaded between rounds, so a press starts from the angle the last release
    // left.
    press(kMeat);
    for (int i = 0; i < heldFrames; ++i) world.frame(kFrame);
    release();
    settle();
    EXPECT_NEAR(tilt(), 0.0f, 1e-3f) << "held " << heldFrames << " frames";
  }
}

TEST_F(HeldMeat, TakesOverTheSingleLoopChannelAndSilencesItWhenLetGo) {
  std::string error;
  SoundManager::instance->PlayLoop(AudioClip::load("Shared/Sizzle", error));
  ASSERT_EQ(loopClip(), "Shared/Sizzle") << error;
  press(kMeat);
  EXPECT_EQ(loopClip(), "Shared/Sparkle");
  EXPECT_TRUE(loop->isPlaying());
  // Letting go empties the channel; the sizzle that was cut off does not come back.
  release();
  settle();
  EXPECT_FALSE(loop->isPlaying());
  EXPECT_EQ(loop->clip, nullptr);
}

class PlainTilt : public InteractionTest {};

TEST_F(PlainTilt, WithoutEffectOrSoundOnlyTheTiltHappens) {
  loadScene(roomScene(R"({"name": "Spoon", "rotation": 10, "components": [
      {"type": "SpriteRenderer", "sprite": "KitchenScene/Apple", "sortingOrder": 5},
      {"type": "BoxCollider2D", "size": [1, 1]}, {"type": "Interactable"},
      {"type": "InteractableEventHandler", "rotationAngle": -30}]})"));
  GameObject& spoon = object("Room/Spoon");
  const AudioSource& loop = *object("GameController/Loop").getComponent<AudioSource>();
  EXPECT_NEAR(spoon.getComponent<InteractableEventHandler>()->initialAngle, 10.0f, 1e-3f);
  press({0, 0, 0});
  wait(0.6f);
  // The angle is absolute and reads as a positive turn: -30 comes out as 330, where a tilt added
  // to the initial 10 would give 340. The release then goes back to 10, not to 0.
  EXPECT_NEAR(spoon.transform().eulerAngles().z, 330.0f, 1e-3f);
  EXPECT_FALSE(loop.isPlaying());
  release();
  settle();
  EXPECT_NEAR(spoon.transform().eulerAngles().z, 10.0f, 1e-3f);
}

}  // namespace
}  // namespace mh::test
