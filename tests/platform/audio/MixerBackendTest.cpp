/*
 * Runs AudioSource and AudioSystem on the mixer backend instead of silent timing. It checks that
 * the listed sounds load and can play together, that 40 voices can be held at once, and that
 * pausing, hiding and changing the backend keep the voice count right.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/MixerBackend.h"
#include "platform/scene/World.h"
#include "support/TestScene.h"

namespace mh {
namespace {

// The real mixer on SDL's "dummy" driver, which mixes without a sound card. Nothing here waits
// for a sound to end: that depends on the audio thread's real time.
class MixerBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::prepareTestRuntime();
    std::string error;
    std::unique_ptr<AudioBackend> mixer = openMixerBackend("dummy", error);
    // Skipping in SetUp also keeps the test body from running, so a machine without the driver
    // reports no failure.
    if (!mixer) GTEST_SKIP() << "SDL has no dummy audio driver: " << error;
    world.service<AudioSystem>().useBackend(std::move(mixer));
  }
  AudioSource& speaker(const std::string& name) {
    AudioSource& s = world.createObject(name).addComponent<AudioSource>();
    return s;
  }
  static std::shared_ptr<const AudioClip> clip(const std::string& path) {
    std::string error;
    auto c = AudioClip::load(path, error);
    EXPECT_TRUE(c) << error;
    return c;
  }
  World world;
};

TEST_F(MixerBackendTest, EveryGameSoundDecodesAndTheyAllSoundTogether) {
  AudioSystem& audio = world.service<AudioSystem>();
  EXPECT_EQ(audio.backendName(), "mixer");
  AudioSource& s = speaker("Speaker");
  const char* sounds[] = {"Shared/Tap", "Shared/Pop",   "Shared/Place", "Shared/Sparkle",
                          "Shared/Sizzle", "Shared/Music", "Demo/Button"};
  for (const char* name : sounds) s.playOneShot(clip(name));
  // Read before any frame runs, so it counts what was started.
  EXPECT_EQ(audio.voiceCount(), std::size(sounds));
  s.stop();
  EXPECT_EQ(audio.voiceCount(), 0u);
}

TEST_F(MixerBackendTest, MoreVoicesThanTheFirstChannelsGetChannelsOfTheirOwn) {
  AudioSystem& audio = world.service<AudioSystem>();
  std::vector<AudioSource*> loops;
  for (int i = 0; i < 40; ++i) {
    AudioSource& s = speaker("Loop" + std::to_string(i));
    s.clip = clip("Shared/Sizzle");
    // Looping keeps the counts below independent of how far the audio thread has got.
    s.loop = true;
    s.volume = 0.1f;
    s.play();
    loops.push_back(&s);
  }
  EXPECT_EQ(audio.voiceCount(), 40u);
  test::runFrames(world, 3);
  for (AudioSource* s : loops) EXPECT_TRUE(s->isPlaying());

  loops[0]->pause();
  test::runFrames(world, 3);
  EXPECT_FALSE(loops[0]->isPlaying());
  // A paused voice keeps its place in the count.
  EXPECT_EQ(audio.voiceCount(), 40u);
  loops[0]->unPause();
  EXPECT_TRUE(loops[0]->isPlaying());

  audio.setMuted(true);
  // Hiding the object ends its voice, while the muted ones still count: 40 - 1 = 39.
  loops[1]->gameObject().setActive(false);
  EXPECT_EQ(audio.voiceCount(), 39u);
  // Voices do not move to the new backend, so even a loop that nobody stopped is no longer
  // playing.
  audio.useSilent();
  EXPECT_EQ(audio.voiceCount(), 0u);
  EXPECT_FALSE(loops[2]->isPlaying());
}

}  // namespace
}  // namespace mh
