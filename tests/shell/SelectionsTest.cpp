// The room selection: a room button locks all five and fills the bar, the full bar leads into
// the room (after an interstitial for every room but the kitchen), the back key goes back to the
// menu even during the fill, and the buttons of rooms not built yet wait without harm.
#include "shell/Selections.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ads/MobAdsNetwork.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/ScriptedAdsBackend.h"
#include "platform/core/AssetRoot.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "shell/RoomButton.h"
#include "shell/WayInFixture.h"
#include "support/LogLines.h"
#include "support/SoundRecorder.h"
#include "support/TempPath.h"

namespace mh::test {
namespace {

namespace fs = std::filesystem;

constexpr float kAdsLoaded = ScriptedAdsBackend::kInitializeSeconds + ScriptedAdsBackend::kLoadSeconds + 0.1f;

std::string button(int room) { return "Selection/Rooms/SelectionBtn" + std::to_string(room + 1); }

class RoomSelection : public WayIn {
 protected:
  // Through the menu, as a child comes: the ads have started there and an interstitial waits.
  void arrive() {
    enter("MainMenu");
    wait(kAdsLoaded);
    world.scenes().loadScene("Selection");
    ASSERT_TRUE(waitFor("Selection"));
  }
  float barWidth() { return object("Selection/Fill/bar").getComponent<SpriteRenderer>()->size.x; }
  bool buttonWorks(int room) { return object(button(room)).getComponent<Button>()->isActiveAndEnabled(); }
  bool interstitialShown() { return countLogged("HandleInterstitialOpened event received") > 0; }
  Selections& selection() { return *object("Selection").getComponent<Selections>(); }
};

// The game's folder with every room there, so each button leads somewhere: the rooms not built
// yet are small empty scenes.
class AllRoomsBuilt : public RoomSelection {
 protected:
  void SetUp() override {
    RoomSelection::SetUp();
    root = processTempPath("mh-all-rooms");
    fs::remove_all(root);
    fs::create_directories(root / "scenes");
    for (const auto& entry : fs::directory_iterator(MH_ASSETS_DIR))
      if (entry.path().filename() != "scenes") fs::create_directory_symlink(entry.path(), root / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(fs::path(MH_ASSETS_DIR) / "scenes"))
      fs::create_symlink(entry.path(), root / "scenes" / entry.path().filename());
    for (const auto& room : Selections::kRooms)
      if (!fs::exists(root / "scenes" / (std::string(room.scene) + ".json")))
        std::ofstream(root / "scenes" / (std::string(room.scene) + ".json")) << R"({"objects": []})";
    AssetRoot::set(root);
  }
  void TearDown() override {
    AssetRoot::set(MH_ASSETS_DIR);
    fs::remove_all(root);
    RoomSelection::TearDown();
  }
  fs::path root;
};

TEST_F(AllRoomsBuilt, EachButtonLeadsToItsRoomAndOnlyTheKitchenComesWithoutAnInterstitial) {
  for (const auto& [number, room] : {std::pair{0, "Bedroom"}, std::pair{1, "WashroomScene"}, std::pair{2, "KitchenScene"},
                                     std::pair{3, "OfficeScene"}, std::pair{4, "PlayGround"}}) {
    SCOPED_TRACE(room);
    arrive();
    EXPECT_FALSE(shown("Selection/Fill")) << "no bar before a choice";
    const int chosen = sounds->count("Selection/Chosen");
    tapUi(button(number));
    EXPECT_EQ(Selections::SceneNumber, number);
    EXPECT_TRUE(shown("Selection/Fill"));
    EXPECT_EQ(sounds->count("Selection/Chosen"), chosen + 1);
    ASSERT_TRUE(waitFor(room, 4.0f));
    EXPECT_EQ(interstitialShown(), number != 2);
    if (interstitialShown()) sdk->closeFullScreenAd();
    world.frame(kFrame);
    Log::clear();
  }
}

TEST_F(AllRoomsBuilt, AChoiceLocksAllFiveButtonsAndTheBarGrowsTwoUnitsASecondUntilFull) {
  arrive();
  tapUi(button(4));
  for (int room = 0; room < Selections::kRoomCount; ++room) EXPECT_FALSE(buttonWorks(room)) << room;
  tapUi(button(2));
  EXPECT_EQ(Selections::SceneNumber, 4) << "a second choice is not taken";
  EXPECT_EQ(sounds->count("Selection/Chosen"), 1);
  const float before = barWidth();
  wait(1.0f);
  EXPECT_NEAR(object("Selection/Fill/bar").getComponent<SpriteRenderer>()->size.y, Selections::kBarHeight, 1e-6f);
  EXPECT_NEAR(barWidth() - before, 2.0f, 0.05f);
  EXPECT_EQ(world.scenes().activeSceneName(), "Selection");
  // On to just past the full width, then the room.
  float last = barWidth();
  const int frames = static_cast<int>((Selections::kFullBarWidth - last) / Selections::kBarGrowth / kFrame);
  int frame = 0;
  for (; world.scenes().activeSceneName() == "Selection" && frame < frames + 5; ++frame) {
    last = barWidth();
    world.frame(kFrame);
  }
  EXPECT_EQ(world.scenes().activeSceneName(), "PlayGround");
  EXPECT_NEAR(frame, frames, 3) << "the room comes as the bar is full";
  EXPECT_GT(last, Selections::kFullBarWidth);
  EXPECT_LT(last, Selections::kFullBarWidth + 0.05f);
}

TEST_F(AllRoomsBuilt, TheBackKeyDuringTheFillStillReturnsToTheMenu) {
  arrive();
  tapUi(button(0));
  wait(0.5f);
  pressBack();
  EXPECT_EQ(world.scenes().activeSceneName(), "MainMenu");
  EXPECT_FALSE(interstitialShown());
}

TEST_F(RoomSelection, TheBackKeyLeadsToTheMenuAndTheBannerStaysHiddenHere) {
  arrive();
  ASSERT_TRUE(MobAdsNetwork::bannerView);
  EXPECT_TRUE(MobAdsNetwork::bannerView->isHidden());
  pressBack();
  EXPECT_EQ(world.scenes().activeSceneName(), "MainMenu");
}

// A phone's back button or a quick finger can press and let go within one frame.
TEST_F(RoomSelection, ABackKeyTappedWithinOneFrameLeadsToTheMenu) {
  arrive();
  world.input().pushKey(Key::Escape, true);
  world.input().pushKey(Key::Escape, false);
  world.frame(kFrame);
  world.frame(kFrame);
  EXPECT_EQ(world.scenes().activeSceneName(), "MainMenu");
}

// A press of the back key in the kitchen goes back to the selection on its first frame; the rest
// of the same press must not go on to the menu.
TEST_F(RoomSelection, APressThatLedHereFromARoomDoesNotGoOnToTheMenu) {
  enter("Selection");
  world.scenes().loadScene("KitchenScene");
  ASSERT_TRUE(waitFor("KitchenScene"));
  world.scenes().loadScene("Selection");
  world.input().pushKey(Key::Escape, true);
  ASSERT_TRUE(waitFor("Selection"));
  wait(0.2f);
  world.input().pushKey(Key::Escape, false);
  world.frame(kFrame);
  EXPECT_EQ(world.scenes().activeSceneName(), "Selection");
  pressBack();
  EXPECT_EQ(world.scenes().activeSceneName(), "MainMenu") << "the next press does";
}

TEST_F(RoomSelection, ARoomNotBuiltYetWaitsWithItsBadgeAndLeavesTheOthersFree) {
  arrive();
  int waiting = 0;
  for (int room = 0; room < Selections::kRoomCount; ++room) {
    const bool built = SceneManager::sceneExists(Selections::kRooms[static_cast<std::size_t>(room)].scene);
    EXPECT_EQ(Selections::isBuilt(room), built);
    EXPECT_EQ(shown(button(room) + "/Soon"), !built) << room;
    if (built) continue;
    ++waiting;
    tapUi(button(room));
    wait(0.5f);
    tapUi(button(room));
    EXPECT_EQ(sounds->count("Selection/NotYet"), 2 * waiting) << "it answers every press";
    const std::string scene(Selections::kRooms[static_cast<std::size_t>(room)].scene);
    EXPECT_EQ(countLogged("The " + scene + " room is not built yet: its button waits"), 1) << "said once";
    EXPECT_FALSE(shown("Selection/Fill")) << "but fills nothing";
    for (int other = 0; other < Selections::kRoomCount; ++other) EXPECT_TRUE(buttonWorks(other));
    wait(1.0f);
    EXPECT_EQ(world.scenes().activeSceneName(), "Selection");
    EXPECT_EQ(object(button(room)).transform().localEulerAngles().z, 0.0f) << "its shake is over";
  }
  // The kitchen is there, and still leads in.
  ASSERT_TRUE(Selections::isBuilt(2));
  tapUi(button(2));
  EXPECT_TRUE(waitFor("KitchenScene", 4.0f));
}

TEST(RoomTable, NumbersOutsideTheTableHaveNoRoom) {
  for (int number : {-1, 5, 1000}) EXPECT_FALSE(Selections::roomFor(number)) << number;
  EXPECT_EQ(Selections::roomFor(2)->scene, "KitchenScene");
  EXPECT_FALSE(Selections::roomFor(2)->interstitialFirst);
}

}  // namespace
}  // namespace mh::test
