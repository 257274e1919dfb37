// The gaming room's own toys in the real room: the plane, the rod toys and the boxing bag swing
// and come back to where they began, the computer screen steps through its pictures, and the
// speaker swaps the room's music for its own song and back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/KitchenFixture.h"
#include "core/camera/CameraController.h"
#include "minigames/gaming_room/GamingRoom.h"
#include "minigames/gaming_room/SpeakerSound.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/RotationTurn.h"
#include "support/TempDataFolder.h"

namespace mh::test {
namespace {

// An angle about the screen axis in -180..180.
float signedAngle(const Transform& t) {
  const float z = wrapDegrees360(t.localEulerAngles().z);
  return z > 180.0f ? z - 360.0f : z;
}

class GamingRoomToys : public InteractionTest {
 protected:
  TempDataFolder noSaves{"mh-gaming-room-toys"};

  void SetUp() override {
    InteractionTest::SetUp();
    ASSERT_EQ(world.scenes().loadNow("PlayGround"), std::vector<std::string>{});
    world.frame(kFrame);
    wait(kCurtainOpens);
  }

  // Brings `path` into the view and taps the middle of its collider.
  void tapToy(const std::string& path) {
    GameObject& toy = object(path);
    const Vec3 at = toy.getComponent<Collider2D>()->bounds().center;
    world.mainCamera()->transform().setPosition({std::clamp(at.x, -6.6f, 6.6f), 0, -10});
    world.physics().syncTransforms();
    press(at);
    release();
  }
  bool pressable(const std::string& path) { return object(path).getComponent<Collider2D>()->enabled(); }
  AudioSource& source(const std::string& name) { return *world.find(name)->getComponent<AudioSource>(); }
  ParticleSystem& notes(const std::string& name) { return *world.find(name)->getComponent<ParticleSystem>(); }
};

struct SwingCase {
  const char* toy;        // the object pressed
  const char* swinging;   // what turns
  const char* sound;      // the object whose audio source answers
  // (seconds after the press, local angle) along the swing.
  std::vector<std::pair<float, float>> path;
  float seconds;  // the whole swing
};

const SwingCase kSwings[] = {
    {"Playroom/PlaneString/Plane", "Playroom/PlaneString", "BtnsS",
     {{0.5f, -25.0f}, {1.0f, -50.0f}, {2.0f, 0.0f}, {3.0f, 50.0f}, {4.0f, 0.0f}, {5.0f, -50.0f}, {5.5f, -25.0f}},
     6.0f},
    {"Playroom/RodPicker1", "Playroom/RodPicker1", "Click", {{1.0f, -20.0f}, {2.0f, -2.5f}, {3.0f, 15.0f}}, 4.0f},
    {"Playroom/RodPicker2", "Playroom/RodPicker2", "Click", {{0.5f, -10.0f}, {3.0f, 15.0f}, {3.5f, 7.5f}}, 4.0f},
    {"Playroom/BoxingBag", "Playroom/BoxingBag", "Hitter", {{1.0f, -5.0f}, {2.0f, 0.0f}, {3.0f, 5.0f}}, 4.0f},
};

TEST_F(GamingRoomToys, EachSwingIgnoresPressesUntilItEndsWhereItBegan) {
  for (const SwingCase& c : kSwings) {
    SCOPED_TRACE(c.toy);
    Transform& swinging = object(c.swinging).transform();
    const float start = signedAngle(swinging);
    ASSERT_NEAR(start, 0.0f, 1e-3f);
    tapToy(c.toy);
    const double pressed = now() - kFrame;  // the press came a frame before the release
    EXPECT_TRUE(source(c.sound).isPlaying()) << "its sound answers the press";
    EXPECT_FALSE(CameraController::stop) << "let go of the camera on release";
    EXPECT_FALSE(pressable(c.toy)) << "no presses during the swing";
    for (const auto& [at, angle] : c.path) {
      while (now() < pressed + at - 1e-6) world.frame(kFrame);
      // A leg starts in the frame after the one before ends, so later rows allow a frame's turn.
      EXPECT_NEAR(signedAngle(swinging), angle, 3.0f) << "at " << at << " s";
      tapToy(c.toy);  // ignored: the swing keeps its own time
    }
    while (now() < pressed + c.seconds + 4 * kFrame) world.frame(kFrame);
    EXPECT_NEAR(signedAngle(swinging), start, 1e-3f) << "ends where it began";
    EXPECT_TRUE(pressable(c.toy)) << "presses count again";
    wait(0.3f);
    EXPECT_NEAR(signedAngle(swinging), start, 1e-3f) << "a press during the swing did not start another";
  }
}

TEST_F(GamingRoomToys, ThePropellerSpinsWholeTurnsFromWhereItIsAndStopsAtItsRestingAngle) {
  Transform& propeller = object("Playroom/PlaneString/Plane/Propeller").transform();
  const float rest = wrapDegrees360(propeller.localEulerAngles().z);
  EXPECT_NEAR(rest, std::fmod(GamingRoom::kPropellerTurn, 360.0f), 1e-3f) << "it rests where every spin ends";
  for (int press = 0; press < 2; ++press) {
    tapToy("Playroom/PlaneString/Plane");
    // Seven turns in a tenth of a second: half way through it is at neither end.
    EXPECT_GT(std::abs(wrapDegrees360(propeller.localEulerAngles().z) - rest), 1.0f);
    wait(0.2f);
    EXPECT_NEAR(wrapDegrees360(propeller.localEulerAngles().z), rest, 1e-3f);
    wait(6.0f);  // the swing ends and the plane takes presses again
  }
}

TEST_F(GamingRoomToys, TheComputerScreenStepsThroughItsFivePicturesAndStaysPressable) {
  const std::string screen = "Playroom/Desk/Monitor/CamputerScreen1";
  const GamingRoom& toy = *object(screen).getComponent<GamingRoom>();
  const SpriteRenderer& picture = *object(screen).getComponent<SpriteRenderer>();
  ASSERT_EQ(toy.ScreenImages.size(), 5u);
  EXPECT_EQ(toy.PicturesCount, 0);
  for (int index : {0, 1, 2, 3, 4, 0, 1}) {
    tapToy(screen);
    EXPECT_EQ(picture.sprite, toy.ScreenImages[static_cast<std::size_t>(index)]) << index;
    EXPECT_EQ(toy.PicturesCount, (index + 1) % 5);
    EXPECT_TRUE(pressable(screen));
    EXPECT_TRUE(source("Hitter").isPlaying());
  }
}

TEST_F(GamingRoomToys, AScreenGivenFewerPicturesKeepsThePictureItShowsForTheMissingOnes) {
  const std::string screen = "Playroom/Desk/Monitor/CamputerScreen1";
  GamingRoom& toy = *object(screen).getComponent<GamingRoom>();
  const SpriteRenderer& picture = *object(screen).getComponent<SpriteRenderer>();
  toy.ScreenImages.resize(2);
  std::vector<std::string> shown;
  for (int i = 0; i < 6; ++i) {
    tapToy(screen);
    shown.push_back(picture.sprite ? picture.sprite->path() : "");
  }
  const std::string a = toy.ScreenImages[0]->path(), b = toy.ScreenImages[1]->path();
  EXPECT_EQ(shown, (std::vector<std::string>{a, b, b, b, b, a}));
}

TEST_F(GamingRoomToys, TwoPressesOnTheSpeakerSwapTheMusicForItsSongAndBack) {
  const std::string speaker = "Playroom/Speaker";
  AudioSource& background = source(SpeakerSound::kBackgroundMusic);
  AudioSource& song = source(SpeakerSound::kOwnMusic);
  ASSERT_TRUE(background.isPlaying());
  tapToy(speaker);
  EXPECT_EQ(object(speaker).getComponent<SpeakerSound>()->SoundStp, 1);
  EXPECT_TRUE(background.isPaused());
  wait(0.5f);
  EXPECT_TRUE(song.isPlaying());
  EXPECT_GT(notes(SpeakerSound::kNotes1).particleCount() + notes(SpeakerSound::kNotes2).particleCount(), 0);
  const float pausedAt = background.time();

  tapToy(speaker);
  EXPECT_EQ(object(speaker).getComponent<SpeakerSound>()->SoundStp, 0);
  EXPECT_FALSE(song.isPlaying());
  wait(0.1f);
  EXPECT_TRUE(background.isPlaying());
  EXPECT_GE(background.time(), pausedAt) << "the room's music goes on from where it paused";
  EXPECT_FALSE(notes(SpeakerSound::kNotes1).isEmitting());
  EXPECT_FALSE(notes(SpeakerSound::kNotes2).isEmitting());
}

TEST_F(GamingRoomToys, WithTheMusicOffTheFirstPressOnlySwitchesOnAndTheSecondStartsTheMusic) {
  const std::string speaker = "Playroom/Speaker";
  AudioSource& background = source(SpeakerSound::kBackgroundMusic);
  background.stop();
  tapToy(speaker);
  EXPECT_EQ(object(speaker).getComponent<SpeakerSound>()->SoundStp, 1);
  wait(0.2f);
  EXPECT_FALSE(source(SpeakerSound::kOwnMusic).isPlaying()) << "nothing plays";
  EXPECT_FALSE(notes(SpeakerSound::kNotes1).isPlaying());
  tapToy(speaker);
  EXPECT_EQ(object(speaker).getComponent<SpeakerSound>()->SoundStp, 0);
  wait(0.1f);
  EXPECT_TRUE(background.isPlaying());
}

TEST_F(GamingRoomToys, TheNotesEndWithTheSongAndTheRoomStaysQuietUntilTheNextPress) {
  AudioSource& background = source(SpeakerSound::kBackgroundMusic);
  AudioSource& song = source(SpeakerSound::kOwnMusic);
  tapToy("Playroom/Speaker");
  wait(1.0f);
  ASSERT_TRUE(song.isPlaying());
  for (int i = 0; i < 60 * 60 && song.isPlaying(); ++i) world.frame(kFrame);
  ASSERT_FALSE(song.isPlaying()) << "the song ends by itself";
  world.frame(kFrame);
  EXPECT_FALSE(notes(SpeakerSound::kNotes1).isEmitting());
  EXPECT_FALSE(notes(SpeakerSound::kNotes2).isEmitting());
  wait(3.0f);
  EXPECT_TRUE(background.isPaused()) << "the speaker stays on; the room's music waits for the next press";
  tapToy("Playroom/Speaker");
  wait(0.1f);
  EXPECT_TRUE(background.isPlaying());
}

TEST_F(GamingRoomToys, LeavingWithTheSpeakerOnGivesTheMusicBackToTheScenesAfter) {
  tapToy("Playroom/Speaker");
  ASSERT_TRUE(source(SpeakerSound::kBackgroundMusic).isPaused());
  // The room selection brings no tune of its own: the music kept across scenes plays on there
  // instead of staying paused for good.
  ASSERT_TRUE(world.scenes().loadNow("Selection").empty());
  world.frame(kFrame);
  wait(0.1f);
  EXPECT_TRUE(source(SpeakerSound::kBackgroundMusic).isPlaying());
}

}  // namespace
}  // namespace mh::test
