/*
 * Checks a SwitcherObject in its three ways of working: showing and hiding objects, running
 * looping particles until the next tap, and firing bursts that end by themselves. switcher()
 * builds the switch with its glow and effects, and fields selects the mode. The tests then press
 * the switch and read the glow, the effects, the audio source and the touchCount flag. The sound
 * and the timers advance with simulated time, so the waits between taps matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/KitchenFixture.h"
#include "core/camera/CameraController.h"
#include "objects/SwitcherObject.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider2D.h"

namespace mh::test {
namespace {

// A switch at the origin (a 1 x 1 box), a glow it turns on, and two effects of one second.
std::string switcher(const std::string& fields) {
  // fields must be empty or begin with a comma, as it is appended to the last field. The effects
  // neither loop nor play on awake, so emission seen in a test was started by the switch.
  return R"({"name": "Switch", "components": [
      {"type": "SpriteRenderer", "sprite": "KitchenScene/Apple", "sortingOrder": 5},
      {"type": "BoxCollider2D", "size": [1, 1]},
      {"type": "SwitcherObject", "tappingSound": "Shared/Sizzle",
       "arrayOfToTurnOn": ["Room/Glow"], "arrayOfParticleSystems": ["Room/Steam", "Room/Sparks"])" +
         fields + R"(}]},
    {"name": "Glow", "active": false, "position": [3, 0]},
    {"name": "Steam", "position": [0, 1], "components": [
      {"type": "ParticleSystem", "duration": 1, "looping": false, "playOnAwake": false, "rateOverTime": 20}]},
    {"name": "Sparks", "position": [0, 1], "components": [
      {"type": "ParticleSystem", "duration": 1, "looping": false, "playOnAwake": false, "rateOverTime": 20}]})";
}

class Switchers : public InteractionTest {
 protected:
  SwitcherObject& sw() { return *object("Room/Switch").getComponent<SwitcherObject>(); }
  ParticleSystem& effect(std::string_view path) { return *object(path).getComponent<ParticleSystem>(); }
  AudioSource& source() { return *sw().audioSourceObject; }
  void tap() {
    press({0.2f, 0.2f, 0});
    release();
  }
};

TEST_F(Switchers, WithoutASourceOfItsOwnAQuietLoopingOneIsAddedAndItsBoxBecomesATrigger) {
  loadScene(roomScene(switcher("")));
  // The scene text gives the switch no AudioSource and its box no isTrigger, so both come from the
  // component's own set-up on loading.
  const AudioSource* own = object("Room/Switch").getComponent<AudioSource>();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(sw().audioSourceObject.get(), own);
  EXPECT_FALSE(own->playOnAwake);
  EXPECT_TRUE(own->loop);
  EXPECT_FLOAT_EQ(own->volume, 0.3f);
  EXPECT_TRUE(object("Room/Switch").getComponent<BoxCollider2D>()->isTrigger);
}

TEST_F(Switchers, ObjectModeShowsOnTheFirstTapAndHidesOnTheSecondWhileThePressHoldsTheCamera) {
  loadScene(roomScene(switcher("")));
  // touchCount is a flag here, not a number: true means that the next tap turns things on, and it
  // flips with each tap in this mode.
  EXPECT_TRUE(sw().touchCount);
  press({0.2f, 0.2f, 0});
  EXPECT_TRUE(CameraController::stop);
  EXPECT_TRUE(object("Room/Glow").activeSelf());
  EXPECT_FALSE(sw().touchCount);
  release();
  EXPECT_FALSE(CameraController::stop);
  EXPECT_FALSE(effect("Room/Steam").isEmitting()) << "object mode leaves the effects alone";
  tap();
  EXPECT_FALSE(object("Room/Glow").activeSelf());
  EXPECT_TRUE(sw().touchCount);
  EXPECT_FALSE(source().isPlaying()) << "the switch sound is a one-shot";
}

TEST_F(Switchers, LoopingParticlesRunWithTheirSoundUntilTheNextTap) {
  loadScene(roomScene(switcher(R"(, "isParticleSystemBased": true)")));
  tap();
  EXPECT_FALSE(sw().touchCount);
  EXPECT_TRUE(effect("Room/Steam").isEmitting());
  EXPECT_TRUE(effect("Room/Sparks").isEmitting());
  EXPECT_TRUE(source().isPlaying());
  EXPECT_EQ(source().clip, sw().tappingSound);
  EXPECT_FALSE(object("Room/Glow").activeSelf()) << "particle mode leaves the objects alone";
  // Half a second is well within the effects' one second, so it is the second tap that ends them
  // and not their duration.
  wait(0.5f);
  tap();
  EXPECT_TRUE(sw().touchCount);
  EXPECT_FALSE(effect("Room/Steam").isEmitting());
  EXPECT_FALSE(source().isPlaying());
  // Switching off also clears the clip, so the source keeps no sound that belongs to the effect.
  EXPECT_EQ(source().clip, nullptr);
}

// Each tap starts a one-second timer, and a later tap does not cancel an earlier one. With taps at
// about 0 and 0.3 s, the first timer ends at 1 s and stops the sound both bursts share, though the
// second burst lasts until about 1.3 s.
TEST_F(Switchers, ABurstSwitchStaysReadyAndTheFirstTimerSilencesTheSecondBurst) {
  loadScene(roomScene(switcher(R"(, "isParticleSystemBased": true, "isParticleLoopBased": false)")));
  tap();
  wait(0.3f);
  tap();
  EXPECT_TRUE(sw().touchCount) << "a burst never leaves off";
  wait(0.45f);  // 0.8 s after the first tap
  EXPECT_TRUE(source().isPlaying());
  // The waits now add up to 1.05 s, past the first burst's end but short of the second's.
  wait(0.3f);  // past the first burst's second
  EXPECT_FALSE(source().isPlaying()) << "the first timer stops the sound";
  EXPECT_EQ(source().clip, nullptr);
  EXPECT_TRUE(effect("Room/Steam").isEmitting()) << "while the second burst still runs";
}

}  // namespace
}  // namespace mh::test
