/*
 * Plays effects and loops through the SoundManager of a loaded room and judges the result by the
 * AudioSystem's voice count and the state of the one loop source. The second half loads scenes in
 * turn and checks which BgSoundController outlives the change, what it plays and from where.
 * Sounds are started first and a frame is run before voices are counted. Both managers are reached
 * through static instances, so a test with several rounds has to clear kept objects and statics
 * between them.
 */
#include <gtest/gtest.h>

#include "core/KitchenFixture.h"
#include "core/audio/BgSoundController.h"
#include "core/audio/SoundManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "support/TestScene.h"

namespace mh::test {
namespace {

// A failed load is reported with the loader's message but does not end the test, which goes on
// with a null clip.
std::shared_ptr<const AudioClip> clip(const std::string& path) {
  std::string error;
  auto c = AudioClip::load(path, error);
  EXPECT_TRUE(c) << error;
  return c;
}

class Sounds : public InteractionTest {
 protected:
  // The room is loaded before the instance is read. If that is null, the fatal assertion makes
  // gtest skip the test body, so the tests use sounds unchecked.
  void SetUp() override {
    InteractionTest::SetUp();
    loadScene(roomScene(""));
    sounds = SoundManager::instance.get();
    ASSERT_NE(sounds, nullptr);
  }
  size_t voices() { return world.service<AudioSystem>().voiceCount(); }
  SoundManager* sounds = nullptr;
};

TEST_F(Sounds, TwoEffectsInOneFrameBothSound) {
  ASSERT_EQ(voices(), 0u);
  sounds->PlayEffect(clip("Shared/Tap"));
  sounds->PlayEffect(clip("Shared/Place"));
  world.frame(kFrame);
  EXPECT_EQ(voices(), 2u);
}

TEST_F(Sounds, ASecondLoopReplacesTheFirst) {
  // The reference is taken before the first loop and used to the end, so both clips have to go
  // through the same source.
  AudioSource& loop = *sounds->loopSource;
  sounds->PlayLoop(clip("Shared/Sizzle"));
  world.frame(kFrame);
  sounds->PlayLoop(clip("Shared/Sparkle"));
  world.frame(kFrame);
  EXPECT_TRUE(loop.isPlaying());
  EXPECT_EQ(loop.clip->path(), "Shared/Sparkle");
  EXPECT_EQ(voices(), 1u) << "only the second is heard";
  sounds->StopLoop();
  world.frame(kFrame);
  EXPECT_FALSE(loop.isPlaying());
  EXPECT_EQ(loop.clip, nullptr);
  EXPECT_EQ(voices(), 0u);
}

TEST_F(Sounds, StoppingWithNothingLoopingAndPlayingNothingAreHarmless) {
  sounds->StopLoop();
  sounds->StopLoop();
  sounds->PlayEffect(nullptr);
  sounds->PlayLoop(nullptr);
  world.frame(kFrame);
  EXPECT_FALSE(sounds->loopSource->isPlaying());
  EXPECT_EQ(voices(), 0u);
}

TEST_F(Sounds, EffectsSoundOverALoop) {
  sounds->PlayLoop(clip("Shared/Sizzle"));
  sounds->PlayEffect(clip("Shared/Pop"));
  world.frame(kFrame);
  EXPECT_EQ(voices(), 2u);
  EXPECT_TRUE(sounds->loopSource->isPlaying());
}

// --- background music across scenes ---------------------------------------------------------

const char* kWithMusic = R"({"objects": [{"name": "Music", "components": [
    {"type": "AudioSource", "clip": "Shared/Music", "loop": true}, {"type": "BgSoundController"}]}]})";
const char* kWithoutMusic = R"({"objects": [{"name": "Hall"}]})";

class Music : public InteractionTest {
 protected:
  void go(const char* scene, const std::string& name) {
    ASSERT_EQ(loadSceneText(world, scene, name), std::vector<std::string>{});
    world.frame(kFrame);
  }
  std::vector<BgSoundController*> musicObjects() const { return world.findComponents<BgSoundController>(true); }
};

TEST_F(Music, ComingBackToTheFirstSceneLeavesExactlyOneMusicObject) {
  struct Case {
    const char* second;
  } cases[] = {{kWithoutMusic}, {kWithMusic}};
  // Back to the menu by way of a silent scene, then of one with its own music object. Either way
  // the survivor must be the object of the first visit, not just some single object.
  for (const Case& c : cases) {
    go(kWithMusic, "Menu");
    BgSoundController* first = BgSoundController::Instance();
    ASSERT_NE(first, nullptr);
    go(c.second, "Selection");
    go(kWithMusic, "Menu");
    ASSERT_EQ(musicObjects().size(), 1u);
    EXPECT_EQ(musicObjects()[0], first);
    EXPECT_EQ(BgSoundController::Instance(), first);
    EXPECT_TRUE(first->getComponent<AudioSource>()->isPlaying());
    EXPECT_EQ(world.service<AudioSystem>().voiceCount(), 1u) << "one track, not two";
    // Kept objects outlive a scene load, so the first round's music would reach the second. They
    // are destroyed and a frame is run before the statics are reset.
    for (GameObject* o : world.allObjects())
      if (o->keptAcrossLoads()) world.destroy(*o);
    world.frame(kFrame);
    resetInteractionStatics();
  }
}

// The menu replaces its music on each visit: while the kept object is on its way out, the copy
// of the new scene takes its place instead of removing itself, so the scene is not silent.
TEST_F(Music, AKeptMusicObjectBeingDestroyedHandsItsPlaceToTheNextOne) {
  go(kWithMusic, "Menu");
  // A Ref can be asked after the destruction whether its object is still there. No frame is run
  // between the destroy and the next load, so the new copy arrives while the old object is still
  // leaving.
  const Ref<BgSoundController> first = BgSoundController::instance;
  ASSERT_TRUE(first);
  world.destroy(first->gameObject());
  go(kWithMusic, "Menu");
  EXPECT_FALSE(first);
  ASSERT_EQ(musicObjects().size(), 1u);
  BgSoundController* second = musicObjects()[0];
  EXPECT_EQ(BgSoundController::Instance(), second);
  EXPECT_TRUE(second->gameObject().keptAcrossLoads());
  EXPECT_TRUE(second->getComponent<AudioSource>()->isPlaying());
}

// Each room has a tune of its own: the kept music object plays the tune of the scene it enters,
// and a scene with the tune already playing carries on without a restart.
TEST_F(Music, TheKeptMusicPlaysEachScenesOwnTuneAndCarriesOnThroughTheSameOne) {
  const char* kFarmTune = R"({"objects": [{"name": "Music", "components": [
      {"type": "AudioSource", "clip": "Farm/Music", "loop": true, "volume": 0.5}, {"type": "BgSoundController"}]}]})";
  go(kWithMusic, "Menu");
  BgSoundController* kept = BgSoundController::Instance();
  ASSERT_NE(kept, nullptr);
  AudioSource& source = *kept->getComponent<AudioSource>();
  // Lets the menu tune get past its start; otherwise the check for a time below 0.1 would also
  // pass if the position had been carried over.
  for (int i = 0; i < 30; ++i) world.frame(kFrame);
  go(kFarmTune, "Farm");
  ASSERT_EQ(musicObjects().size(), 1u);
  EXPECT_EQ(BgSoundController::Instance(), kept);
  EXPECT_EQ(source.clip->path(), "Farm/Music");
  EXPECT_FLOAT_EQ(source.volume, 0.5f);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_LT(source.time(), 0.1f) << "a new tune starts from its beginning";
  for (int i = 0; i < 30; ++i) world.frame(kFrame);
  // The way back leads through a scene without music. A restart on the second entry would put the
  // time near zero, below this mark.
  const float into = source.time();
  go(kWithoutMusic, "Hall");
  go(kFarmTune, "Farm");
  EXPECT_EQ(source.clip->path(), "Farm/Music");
  EXPECT_GE(source.time(), into) << "the same tune carries on";
  EXPECT_EQ(world.service<AudioSystem>().voiceCount(), 1u) << "one tune at a time";
}

}  // namespace
}  // namespace mh::test
