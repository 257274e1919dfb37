/*
 * Plays through the door that ends a room: it starts closed, a tap opens it and shows the Next
 * button, and Next saves, draws the curtain and leads to the menu scene after two seconds. Touches
 * go in as world points for the door and as screen pixels for the button. Results are read from
 * which objects are active, the recorded sounds, the log and the save folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/KitchenFixture.h"
#include "core/audio/SoundManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"
#include "shell/DoorScripts.h"
#include "shell/SplashController.h"
#include "support/SoundRecorder.h"
#include "support/LogLines.h"
#include "support/TestScene.h"

namespace mh::test {
namespace {

namespace fs = std::filesystem;

// The shared door at the origin (its closed picture covers about 1.8 x 3 units), leading to the
// thin menu scene, in a small room with or without a saver and a curtain.
std::string roomWithDoor(bool withSaverAndCurtain) {
  std::string objects = R"({"template": "Shell/Door", "overrides": {"DoorScripts": {"nextSceneName": "1.MainScene"}}})";
  if (withSaverAndCurtain)
    objects += R"(, {"template": "Shell/Saver"}, {"template": "Shell/Curtain"})";
  return roomScene(objects);
}

// The Next button's middle, in screen pixels.
constexpr Vec2 kNext{1360 - 36 - 68, 36 + 68};

class RoomDoor : public InteractionTest {
 protected:
  void SetUp() override {
    InteractionTest::SetUp();
    Log::clear();
    // The recorder goes in before the scene is loaded, so the closing sound a room makes on
    // arrival is counted too.
    sounds = &SoundRecorder::install(world);
  }

  // Into the room, and on until its curtain is open: the closed curtain keeps touches off it.
  void enter(bool withSaverAndCurtain = true) {
    ASSERT_EQ(loadSceneText(world, roomWithDoor(withSaverAndCurtain), "Room"), std::vector<std::string>{});
    world.frame(kFrame);
    wait(1.3f);
  }
  // Reads the object's own active flag, so a hidden parent would not show up here.
  bool shown(std::string_view path) { return object(path).activeSelf(); }
  void tapWorld(Vec3 at) {
    press(at);
    release();
  }
  void tapScreen(Vec2 at) {
    pressScreen(at);
    release();
  }
  static int logged(const std::string& part) { return countLogged(part); }

  const fs::path& folder = data.path();
  SoundRecorder* sounds = nullptr;
};

TEST_F(RoomDoor, EveryVisitStartsAtAClosedDoorWithItsClosingSound) {
  enter();
  EXPECT_TRUE(shown("Room/Door/Closed"));
  EXPECT_FALSE(shown("Room/Door/Open"));
  EXPECT_FALSE(shown("Room/Door/Canvas/Next"));
  EXPECT_EQ(sounds->count("Shared/DoorClose"), 1);
  EXPECT_EQ(sounds->count("Shared/DoorOpen"), 0);
}

// The closed picture reaches about 0.9 to each side and 1.5 up and down, so (0.3, 0.5) hits it and
// (4, 0.5) misses. The closing sound ends at two because the first one came with the room.
TEST_F(RoomDoor, ATapOnTheDoorOpensItAndATapOnTheOpenDoorClosesItWhileTapsElsewhereChangeNothing) {
  enter();
  tapWorld({0.3f, 0.5f, 0});
  EXPECT_FALSE(shown("Room/Door/Closed"));
  EXPECT_TRUE(shown("Room/Door/Open"));
  EXPECT_TRUE(shown("Room/Door/Canvas/Next"));
  EXPECT_EQ(sounds->count("Shared/DoorOpen"), 1);

  tapWorld({4, 0.5f, 0});
  EXPECT_TRUE(shown("Room/Door/Open")) << "a tap beside the door leaves it open";
  EXPECT_EQ(sounds->count("Shared/DoorClose"), 1);

  tapWorld({-0.3f, -1.0f, 0});
  EXPECT_TRUE(shown("Room/Door/Closed"));
  EXPECT_FALSE(shown("Room/Door/Open"));
  EXPECT_FALSE(shown("Room/Door/Canvas/Next"));
  EXPECT_EQ(sounds->count("Shared/DoorClose"), 2);
}

TEST_F(RoomDoor, NextSavesClosesTheCurtainAndTwoSecondsLaterLeadsOnOnceHoweverOftenItIsPressed) {
  enter();
  std::string error;
  // The click needs a clip before it can be counted, so the test sets one by hand.
  SoundManager::instance->buttonClick = AudioClip::load("Shared/Pop", error);
  tapWorld({0, 0, 0});
  tapScreen(kNext);
  EXPECT_EQ(logged("State is Saving,..."), 1);
  EXPECT_TRUE(fs::exists(folder / "Room.dat"));
  EXPECT_EQ(sounds->count("Shared/Pop"), 1) << "the button's click";
  EXPECT_EQ(SplashController::instance->myAnimator->currentState(), "CurtainClose");
  wait(0.5f);
  tapScreen(kNext);
  EXPECT_EQ(logged("State is Saving,..."), 1) << "the second press saves nothing";
  EXPECT_EQ(sounds->count("Shared/Pop"), 1);
  // With the half second before it this makes 1.8 seconds of waiting, just short of the two the
  // curtain has. The 0.2 that follows completes them.
  wait(1.3f);
  EXPECT_EQ(world.scenes().activeSceneName(), "Room") << "the curtain has its two seconds";
  wait(0.2f);
  ASSERT_EQ(world.scenes().activeSceneName(), "1.MainScene");
  // The pointer serves as an identity: a second load of the scene would build its objects anew.
  // Three more seconds leave room for a late load from the second press.
  GameObject* backdrop = world.find("Backdrop");
  wait(3.0f);
  EXPECT_EQ(world.find("Backdrop"), backdrop) << "the next scene came once and stays";
}

// The delay is waited out here without a curtain as well, and each lacking part is logged once.
// With no saver in the room, no save file may appear.
TEST_F(RoomDoor, ARoomWithoutSaverOrCurtainStillLeadsOnAndSaysWhatItSkipped) {
  enter(false);
  tapWorld({0, 0, 0});
  tapScreen(kNext);
  wait(2.1f);
  EXPECT_EQ(world.scenes().activeSceneName(), "1.MainScene");
  EXPECT_EQ(logged("The door leads on without saving: this room has no state saver"), 1);
  EXPECT_EQ(logged("The door leads on without a curtain: this room has none"), 1);
  EXPECT_FALSE(fs::exists(folder / "Room.dat"));
}

}  // namespace
}  // namespace mh::test
