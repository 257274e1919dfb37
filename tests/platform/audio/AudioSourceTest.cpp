/*
 * Checks how AudioSource, AudioSystem and World work together on silent timing, where sounds
 * advance by frames and not by a sound card. A test makes a source on a world object, plays it,
 * runs a counted number of frames and then reads the source's state and the system's voice count.
 * Voices cover both a source's own clip and its one-shots, so the count shows sounds that
 * isPlaying does not. One test swaps in a backend that also records gains, to see what volume and
 * mute come to.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/AssetRoot.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "support/TestScene.h"

namespace mh {
namespace {

// The frame length behind the expected times: a half-second clip lasts 30 frames, a fifth of a
// second 12.
constexpr double kFrame = 1.0 / 60.0;

// Silent timing, plus the gain each voice was last given, as the mixer would hear it.
class GainRecordingBackend final : public AudioBackend {
 public:
  // The map belongs to the test, which can go on reading it after the backend itself has been
  // handed over to the AudioSystem.
  explicit GainRecordingBackend(std::map<VoiceId, float>& gains) : gains_(gains) {}
  std::string_view name() const override { return "recording"; }
  bool start(VoiceId id, std::shared_ptr<const AudioClip> clip, float gain, bool loop, long frame) override {
    gains_[id] = gain;
    return silent_.start(id, std::move(clip), gain, loop, frame);
  }
  // Recorded only, not passed on: the silent backend is here for its timing, which does not depend
  // on gain. Stopping a voice leaves its last gain in the map.
  void setGain(VoiceId id, float gain) override { gains_[id] = gain; }
  void setPaused(VoiceId id, bool paused) override { silent_.setPaused(id, paused); }
  void stop(VoiceId id) override { silent_.stop(id); }
  void stopAll() override { silent_.stopAll(); }
  void advance(float dt, long frame, std::vector<VoiceId>& ended) override { silent_.advance(dt, frame, ended); }
  bool isSounding(VoiceId id) const override { return silent_.isSounding(id); }
  double position(VoiceId id) const override { return silent_.position(id); }
  size_t voiceCount() const override { return silent_.voiceCount(); }

 private:
  SilentAudioBackend silent_;
  std::map<VoiceId, float>& gains_;
};

// Plays its source from inside an update, the way game code does.
class PlaysInUpdate : public Component {
 public:
  static constexpr const char* kTypeName = "PlaysInUpdate";
  static void describe(Fields<PlaysInUpdate>&) {}
  bool armed = false;
  void update() override {
    if (!armed) return;
    // Cleared before playing, so each arming starts the clip once and later updates do not restart
    // it.
    armed = false;
    getComponent<AudioSource>()->play();
  }
};

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::prepareTestRuntime();
    ComponentRegistry::global().add<PlaysInUpdate>();
    // The root has to point at the test sounds before a clip is loaded by its short path. The log
    // is emptied so that a test finds only its own messages in it.
    AssetRoot::set(MH_TEST_DATA_DIR "/audio");
    Log::clear();
  }
  // The asset root outlives the fixture, so it is put back for the tests that run after this one.
  void TearDown() override { AssetRoot::set(MH_ASSETS_DIR); }

  static std::shared_ptr<const AudioClip> clip(const std::string& path) {
    std::string error;
    auto c = AudioClip::load(path, error);
    EXPECT_TRUE(c) << error;
    return c;
  }
  // Makes an active object with a source that is fully set up. An empty clipPath leaves the clip
  // null, which still allows one-shots.
  AudioSource& source(const std::string& name, const std::string& clipPath, bool loop = false,
                      bool playOnAwake = false) {
    GameObject& o = world.createObject(name);
    // The object stays inactive while the fields are set, because playOnAwake acts when it is
    // activated and needs the clip and loop in place by then.
    o.setActive(false);
    AudioSource& s = o.addComponent<AudioSource>();
    s.clip = clipPath.empty() ? nullptr : clip(clipPath);
    s.loop = loop;
    s.playOnAwake = playOnAwake;
    o.setActive(true);
    return s;
  }
  void frames(int count) { test::runFrames(world, count); }
  // Loads scene text with the asset root left at the test sounds.
  std::vector<std::string> loadScene(const std::string& json) {
    SceneReadResult read = SceneLoader::parse(json, "test.json", "Test");
    // Parse errors and load errors come back the same way; an empty list means the scene was
    // loaded.
    if (!read.scene) return read.errors;
    return world.scenes().loadDescription(std::move(*read.scene));
  }
  AudioSystem& audio() { return world.service<AudioSystem>(); }

  World world;
};

TEST_F(AudioSourceTest, TheClipStopsPlayingAfterExactlyItsLengthOfFrames) {
  struct Case {
    const char* clip;
    int frames;
    bool startedInUpdate;
  };
  const Case cases[] = {
      {"Test/HalfSecond", 30, false},
      {"Test/FifthSecond", 12, false},
      // Started during a frame, the sound is heard from the next mix on: that frame does not count.
      {"Test/HalfSecond", 30, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.clip) + (c.startedInUpdate ? " started in update" : ""));
    AudioSource& s = source("Speaker", c.clip);
    frames(1);
    if (c.startedInUpdate) {
      // The clip starts inside the next frame's update, and its time is still 0 after that frame.
      // The counting below therefore begins at the same point as for a clip played between frames.
      s.gameObject().addComponent<PlaysInUpdate>().armed = true;
      frames(1);
      EXPECT_EQ(s.time(), 0.0f);
    } else {
      s.play();
    }
    EXPECT_TRUE(s.isPlaying());
    // Stops one frame short of the end: for 30 frames the time is 29 / 60 s and the clip still
    // sounds. The single frame after it must end the clip, which pins the length from both sides.
    frames(c.frames - 1);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), (c.frames - 1) * kFrame, 1e-5);
    frames(1);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.time(), 0.0f);
    EXPECT_EQ(audio().voiceCount(), 0u);
    world.destroy(s.gameObject());
    frames(1);
  }
}

TEST_F(AudioSourceTest, AOneShotAndALoopSoundTogetherAndOnlyTheOneShotEnds) {
  AudioSource& music = source("Music", "Test/FifthSecond", /*loop*/ true, /*playOnAwake*/ true);
  AudioSource& effects = source("Effects", "");
  EXPECT_TRUE(music.isPlaying());
  effects.playOneShot(clip("Test/HalfSecond"));
  effects.playOneShot(clip("Test/FifthSecond"), 0.5f);
  EXPECT_EQ(audio().voiceCount(), 3u);
  // One-shots are not the source's own clip.
  EXPECT_FALSE(effects.isPlaying());

  frames(12);
  EXPECT_EQ(audio().voiceCount(), 2u);  // the short one-shot is over
  frames(18);
  EXPECT_EQ(audio().voiceCount(), 1u);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_NEAR(music.time(), 0.1, 1e-5);  // 0.5 s is two and a half turns of the loop
  // 63 frames are 60, five whole turns of the 12-frame loop, plus 3 more, so the loop stands 3
  // frames past its earlier place.
  frames(63);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_NEAR(music.time(), 0.1 + 3 * kFrame, 1e-5);
}

TEST_F(AudioSourceTest, PauseKeepsThePlaceOfTheClipAndOfItsOneShots) {
  AudioSource& s = source("Speaker", "Test/HalfSecond");
  s.play();
  s.playOneShot(clip("Test/FifthSecond"));
  frames(9);
  s.pause();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(s.isPaused());
  // Two seconds, longer than either sound: both would have ended if pausing did not hold their
  // time. Paused voices still count as voices.
  frames(120);
  EXPECT_NEAR(s.time(), 9 * kFrame, 1e-5);
  EXPECT_EQ(audio().voiceCount(), 2u);

  s.unPause();
  EXPECT_TRUE(s.isPlaying());
  frames(3);
  EXPECT_EQ(audio().voiceCount(), 1u);  // the one-shot had 3 frames left
  // 9 frames before the pause and 3 + 17 after it make 29 of the clip's 30, so the next frame ends
  // it.
  frames(17);
  EXPECT_TRUE(s.isPlaying());
  frames(1);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, PlayResumesAPausedClipAndRestartsOneThatSounds) {
  AudioSource& s = source("Speaker", "Test/HalfSecond");
  s.play();
  frames(10);
  s.pause();
  frames(5);
  s.play();
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.time(), 10 * kFrame, 1e-5);
  frames(5);
  // The clip is sounding now, so this play starts it over rather than resuming it. The count of
  // one shows that the old voice was replaced, not joined by a second.
  s.play();
  EXPECT_EQ(s.time(), 0.0f);
  EXPECT_EQ(audio().voiceCount(), 1u);
}

TEST_F(AudioSourceTest, StopSilencesTheClipAndTheOneShots) {
  AudioSource& s = source("Speaker", "Test/HalfSecond", /*loop*/ true);
  s.play();
  s.playOneShot(clip("Test/HalfSecond"));
  frames(5);
  // Stopping from the paused state shows that stop also forgets the pause; otherwise the later
  // play would resume at frame 5.
  s.pause();
  s.stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_FALSE(s.isPaused());
  EXPECT_EQ(s.time(), 0.0f);
  EXPECT_EQ(audio().voiceCount(), 0u);
  s.play();  // from the start, not resumed
  EXPECT_EQ(s.time(), 0.0f);
  EXPECT_TRUE(s.isPlaying());
}

TEST_F(AudioSourceTest, HidingTheObjectStopsItsSoundAndShowingItReplaysOnlyWithPlayOnAwake) {
  for (const bool playOnAwake : {true, false}) {
    SCOPED_TRACE(playOnAwake ? "play on awake" : "played by hand");
    AudioSource& s = source("Speaker", "Test/HalfSecond", /*loop*/ true, playOnAwake);
    s.play();
    s.playOneShot(clip("Test/HalfSecond"));
    frames(10);
    s.gameObject().setActive(false);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(audio().voiceCount(), 0u);
    frames(10);
    s.gameObject().setActive(true);
    // Only the clip can come back on showing the object; the one-shot is gone in both cases. No
    // frame has run since, so the time is 0 either way.
    EXPECT_EQ(s.isPlaying(), playOnAwake);
    EXPECT_EQ(s.time(), 0.0f);
    // With playOnAwake the clip is sounding again at this point, so disabling just the component
    // has to silence it as well.
    s.setEnabled(false);
    EXPECT_EQ(audio().voiceCount(), 0u);
    world.destroy(s.gameObject());
    frames(1);
  }
}

TEST_F(AudioSourceTest, AnInactiveSourceDoesNotPlayAndSaysWhy) {
  AudioSource& s = source("Quiet", "Test/HalfSecond");
  s.gameObject().setActive(false);
  s.play();
  s.playOneShot(clip("Test/HalfSecond"));
  EXPECT_EQ(audio().voiceCount(), 0u);
  ASSERT_FALSE(Log::captured().empty());
  // The message must name the object in quotes, so that a silent source can be found in a scene.
  EXPECT_NE(Log::captured().back().find("\"Quiet\""), std::string::npos);
}

TEST_F(AudioSourceTest, DestroyedObjectsAndSceneChangesTakeTheirSoundsAlong) {
  AudioSource& kept = source("Music", "Test/HalfSecond", /*loop*/ true, /*playOnAwake*/ true);
  // Marks the object to survive clearScene, which must end the other looping sound without a frame
  // being run.
  world.keepAcrossLoads(kept.gameObject());
  source("Sizzle", "Test/HalfSecond", /*loop*/ true, /*playOnAwake*/ true);
  EXPECT_EQ(audio().voiceCount(), 2u);
  world.clearScene();
  EXPECT_EQ(audio().voiceCount(), 1u);
  EXPECT_TRUE(kept.isPlaying());
}

TEST_F(AudioSourceTest, VolumeMuteAndTheGlobalMuteReachTheBackend) {
  std::map<VoiceId, float> gains;
  // Comes before anything plays, so that both voices start on the recording backend.
  audio().useBackend(std::make_unique<GainRecordingBackend>(gains));
  AudioSource& s = source("Speaker", "Test/HalfSecond", /*loop*/ true);
  s.volume = 0.5f;
  s.play();
  s.playOneShot(clip("Test/HalfSecond"), 0.5f);
  ASSERT_EQ(gains.size(), 2u);
  // The map is ordered by voice id and the clip was started first, so this relies on ids growing
  // with each start.
  const VoiceId clipVoice = gains.begin()->first;
  const VoiceId oneShot = std::next(gains.begin())->first;
  EXPECT_FLOAT_EQ(gains[clipVoice], 0.5f);
  // A one-shot's own volume multiplies the source's: 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(gains[oneShot], 0.25f);

  struct Step {
    const char* what;
    float volume;
    bool mute;
    bool globalMute;
    float clipGain;
    float oneShotGain;
  };
  // The limit applies to the product, not to the source's volume: at volume 3 the one-shot gets 3
  // * 0.5 = 1.5, cut to 1. Limiting the volume first would give 0.5.
  const Step steps[] = {
      {"louder, at the end of the frame", 1.0f, false, false, 1.0f, 0.5f},
      {"above full is full", 3.0f, false, false, 1.0f, 1.0f},
      {"source muted", 1.0f, true, false, 0.0f, 0.0f},
      {"source heard again", 0.8f, false, false, 0.8f, 0.4f},
      {"everything muted", 0.8f, false, true, 0.0f, 0.0f},
      {"everything heard again", 0.8f, false, false, 0.8f, 0.4f},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    s.volume = step.volume;
    s.mute = step.mute;
    audio().setMuted(step.globalMute);
    // Volume and mute are plain fields, so a change reaches voices already sounding when the frame
    // runs, not on assignment.
    frames(1);
    EXPECT_FLOAT_EQ(gains[clipVoice], step.clipGain);
    EXPECT_FLOAT_EQ(gains[oneShot], step.oneShotGain);
  }
  // Muted sounds keep time.
  audio().setMuted(true);
  // The six steps ran one frame each, so 23 more make 29 and the half-second one-shot has one
  // frame left. The frame after that ends it and leaves the loop.
  frames(30 - int(std::size(steps)) - 1);
  EXPECT_EQ(audio().voiceCount(), 2u);
  frames(1);
  EXPECT_EQ(audio().voiceCount(), 1u);
}

TEST_F(AudioSourceTest, ScenesSetSourcesUpAndNameMissingClips) {
  const std::vector<std::string> broken = loadScene(R"({"objects": [
    {"name": "Broken", "components": [{"type": "AudioSource", "clip": "Test/NoSuchSound"}]}]})");
  // One missing clip gives exactly one error, which names both the clip and the object that wanted
  // it.
  ASSERT_EQ(broken.size(), 1u);
  EXPECT_NE(broken[0].find("Test/NoSuchSound"), std::string::npos) << broken[0];
  EXPECT_NE(broken[0].find("Broken"), std::string::npos) << broken[0];

  ASSERT_EQ(loadScene(R"({"objects": [
    {"name": "Radio", "components": [{"type": "AudioSource", "clip": "Test/HalfSecond", "volume": 0.3,
                                      "loop": true, "playOnAwake": true, "mute": false}]}]})"),
            std::vector<std::string>{});
  frames(1);
  GameObject* radio = world.find("Radio");
  ASSERT_TRUE(radio);
  AudioSource* s = radio->getComponent<AudioSource>();
  ASSERT_TRUE(s && s->clip);
  EXPECT_EQ(s->clip->path(), "Test/HalfSecond");
  EXPECT_FLOAT_EQ(s->volume, 0.3f);
  EXPECT_TRUE(s->isPlaying());
  // Calls by name go through the registry and must act like the direct calls: Play after Pause
  // makes the clip sound again.
  EXPECT_TRUE(ComponentRegistry::global().callMethod(*s, "Pause"));
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(ComponentRegistry::global().callMethod(*s, "Play"));
  EXPECT_TRUE(s->isPlaying());
}

}  // namespace
}  // namespace mh
