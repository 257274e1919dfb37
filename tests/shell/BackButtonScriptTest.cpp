/*
 * Drives the back key in a small room built from templates and follows what one press does: the
 * room is saved, then the scene named in the key's settings takes over. Outcomes are read from the
 * log, the save folder and the active scene's name. The log is cleared before each test, so its
 * counts cover that test alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/KitchenFixture.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "support/LogLines.h"
#include "support/TestScene.h"

namespace mh::test {
namespace {

namespace fs = std::filesystem;

// The scene name is pasted into the JSON as it is, so it must hold no quotes or backslashes. The
// saver's piece brings its own leading comma.
std::string roomWithBackKey(const std::string& goTo, bool withSaver) {
  std::string objects = R"({"template": "Shell/BackKey", "overrides": {"BackButtonScript": {"goToSceneName": ")" + goTo +
                        R"("}}})";
  if (withSaver) objects += R"(, {"template": "Shell/Saver"})";
  return roomScene(objects);
}

class BackKey : public InteractionTest {
 protected:
  void SetUp() override {
    InteractionTest::SetUp();
    Log::clear();
  }

  void enter(const std::string& goTo, bool withSaver = true) {
    ASSERT_EQ(loadSceneText(world, roomWithBackKey(goTo, withSaver), "Room"), std::vector<std::string>{});
    world.frame(kFrame);
  }
  // The key is down for one frame and up for the next, so each call is a fresh press and not a
  // longer hold.
  void pressBack() {
    world.input().pushKey(Key::Escape, true);
    world.frame(kFrame);
    world.input().pushKey(Key::Escape, false);
    world.frame(kFrame);
  }
  static int logged(const std::string& part) { return countLogged(part); }

  const fs::path& folder = data.path();
};

TEST_F(BackKey, SavesTheRoomAndGoesBack) {
  enter("1.MainScene");
  pressBack();
  EXPECT_EQ(logged("State is Saving,..."), 1);
  // The save file takes its name from the scene, which enter loads as "Room".
  EXPECT_TRUE(fs::exists(folder / "Room.dat"));
  EXPECT_EQ(world.scenes().activeSceneName(), "1.MainScene");
}

// A room whose way back cannot be loaded stays where it is, so the key can be pressed again
// while the room is still there: only the first press counts.
TEST_F(BackKey, FurtherPressesWhileTheWayBackLoadsDoNothing) {
  enter("NoSuchRoom");
  pressBack();
  wait(0.5f);
  pressBack();
  pressBack();
  EXPECT_EQ(world.scenes().activeSceneName(), "Room");
  EXPECT_EQ(logged("State is Saving,..."), 1);
  EXPECT_EQ(logged("Scene NoSuchRoom could not be loaded"), 1);
}

// A missing saver costs the save but not the way out; the room only logs that nothing was kept.
TEST_F(BackKey, WithoutASaverItStillGoesBackAndSaysSoOnce) {
  enter("1.MainScene", false);
  pressBack();
  EXPECT_EQ(world.scenes().activeSceneName(), "1.MainScene");
  EXPECT_EQ(logged("The back key leaves without saving: this room has no state saver"), 1);
}

}  // namespace
}  // namespace mh::test
