// The gaming room as a whole, "PlayGround": what every room of the house keeps (a background
// that pans, floor strips down to the view's bottom, plenty to carry with sounds of its own,
// furniture of every kind, places for the cast), its way to the ball game, and a room that is
// found as it was left whichever way the child went out.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/HeadlessDriver.h"
#include "app/Monkey.h"
#include "core/KitchenFixture.h"
#include "core/input/MainScript.h"
#include "core/interaction/Interactable.h"
#include "core/interaction/PlacingObjectData.h"
#include "characters/CharacterManager.h"
#include "minigames/common/GameAspect.h"
#include "objects/LockerObject.h"
#include "objects/ObjectGenerator.h"
#include "objects/StateChangerObject.h"
#include "objects/SwitcherObject.h"
#include "persistence/StateSaverAndLoader.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ObjectPath.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Storage.h"
#include "support/TempDataFolder.h"

namespace mh::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kRoom = "PlayGround";

class PlayGroundRoom : public InteractionTest {
 protected:
  TempDataFolder saves{"mh-playground"};

  void SetUp() override {
    InteractionTest::SetUp();
    Log::clear();
    enter();
  }
  void enter() {
    ASSERT_EQ(world.scenes().loadNow(kRoom), std::vector<std::string>{});
    world.frame(kFrame);
    wait(kCurtainOpens);
  }
  void lookAt(float x) { world.mainCamera()->transform().setPosition({x, 0, -10}); }
  // Runs frames until `scene` runs (at most `seconds`).
  bool reach(const std::string& scene, float seconds = 4.0f) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame) && world.scenes().activeSceneName() != scene; ++i)
      world.frame(kFrame);
    return world.scenes().activeSceneName() == scene;
  }
  void tapScreen(Vec2 at) {
    pressScreen(at);
    release();
  }
  // The ball game's button: 128 px square, 28 px in from the top-right corner.
  void tapBallGameButton() { tapScreen({1360 - 28 - 64, 768 - 28 - 64}); }
};

TEST_F(PlayGroundRoom, RunsThreeSecondsWithNothingButTheSaversLinesInTheLog) {
  wait(3.0f);
  EXPECT_EQ(world.scenes().activeSceneName(), kRoom);
  for (const std::string& line : Log::captured()) {
    const bool expected = line == "Object is dragged inside an area" || line.rfind("Saving Path Name = ", 0) == 0;
    EXPECT_TRUE(expected) << line;
  }
}

TEST_F(PlayGroundRoom, SetsTheGamesScreenShapeWhateverTheCameraHad) {
  ASSERT_EQ(world.scenes().loadNow(kRoom), std::vector<std::string>{});
  world.mainCamera()->aspect = 1.0f;  // a square screen's camera, before the room's first frame
  world.frame(kFrame);
  EXPECT_FLOAT_EQ(world.mainCamera()->aspect, GameAspect::kAspect);
}

TEST_F(PlayGroundRoom, KeepsWhatEveryRoomOfTheHouseKeeps) {
  // A background about 8 units tall and wider than the view, and floor strips at three depths
  // across all of it, the front one at the view's bottom.
  const Bounds b = MainScript::instance->bgTransform->gameObject().getComponent<Renderer>()->bounds();
  EXPECT_NEAR(b.size.y, 8.0f, 0.3f);
  EXPECT_GT(b.size.x, 2 * world.mainCamera()->halfWidth() + 5.0f);
  std::vector<float> strips;
  for (GameObject* g : world.findAllWithTag("Ground")) {
    strips.push_back(g->transform().position().y);
    EXPECT_NEAR(g->getComponent<Collider2D>()->bounds().size.x, b.size.x, 0.05f) << g->name();
  }
  EXPECT_EQ(strips.size(), 3u);
  EXPECT_LE(*std::min_element(strips.begin(), strips.end()), -2.6f);

  // Plenty to carry, each with its places, a collider a finger finds, and sounds of its own kind.
  std::map<std::string, std::set<std::string>> soundsOfKinds;
  int things = 0;
  for (Interactable* item : world.findComponents<Interactable>(true)) {
    if (item->gameObject().getComponent<CharacterManager>()) continue;
    ++things;
    GameObject& o = item->gameObject();
    ASSERT_TRUE(item->tappingSound) << o.name();
    ASSERT_FALSE(item->arrayOfObjectPlacedSounds.empty()) << o.name();
    EXPECT_FALSE(item->arrayOfAreasToCollideWith.empty()) << o.name();
    const Vec3 size = o.getComponent<Collider2D>()->bounds().size;
    EXPECT_GE(std::max(size.x, size.y), 0.6f) << o.name();
    // Blocks and bouncy balls are one kind each; everything else is a kind of its own.
    std::string kind = o.name();
    kind.erase(std::remove_if(kind.begin(), kind.end(), [](char c) { return std::isdigit(c); }), kind.end());
    soundsOfKinds[kind].insert(item->tappingSound->path());
    // On the floor of the room (not on a point, not in the basket): the depth rule's scale and order.
    const Transform* parent = o.transform().parent();
    if (o.activeInHierarchy() && parent && !parent->parent()) {
      const float y = o.transform().position().y;
      EXPECT_NEAR(o.transform().localScale().x, 0.8f + 0.2f * std::clamp(y / -3.0f, 0.0f, 1.0f), 0.01f) << o.name();
      EXPECT_EQ(o.getComponent<SpriteRenderer>()->sortingOrder(), Interactable::depthOrderFor(y)) << o.name();
    }
  }
  EXPECT_GE(things, 12);
  std::set<std::string> allSounds;
  for (const auto& [kind, sounds] : soundsOfKinds) {
    EXPECT_EQ(sounds.size(), 1u) << kind << ": one kind, one sound";
    allSounds.insert(sounds.begin(), sounds.end());
  }
  EXPECT_EQ(allSounds.size(), soundsOfKinds.size()) << "each kind sounds its own way";

  // Furniture of every kind.
  EXPECT_FALSE(world.findComponents<LockerObject>(true).empty());
  EXPECT_FALSE(world.findComponents<SwitcherObject>(true).empty());
  EXPECT_FALSE(world.findComponents<StateChangerObject>(true).empty());
  EXPECT_FALSE(world.findComponents<ObjectGenerator>(true).empty());

  // The saver knows every thing to carry and every character.
  const StateSaverAndLoader& saver = *StateSaverAndLoader::instance;
  std::set<const GameObject*> listed;
  for (const auto& ref : saver.arrayOfObjectStateToSave)
    if (ref) listed.insert(&ref->gameObject());
  for (Interactable* item : world.findComponents<Interactable>(true))
    EXPECT_TRUE(listed.contains(&item->gameObject())) << item->gameObject().name() << " is not saved";
}

// The cast sits on the desk chair, lies on the couch and stands on the play mat.
TEST_F(PlayGroundRoom, TheCastSitsLiesAndStandsInTheRoomsPlaces) {
  struct Case {
    const char* character;
    Vec3 feetAt;  // where the finger lets go of it, less the height it is held by
    const char* spot;
    const char* pose;
  };
  const Case cases[] = {
      {"Mum", {2.8f, -1.2f, 0}, "Playroom/Couch/Spot", "Lie"},
      {"Dad", {-3.0f, -1.5f, 0}, "Playroom/DeskChair/Spot", "Sit"},
      {"Girl", {5.0f, -2.8f, 0}, "Playroom/PlayMat/Spot", "Wave"},
  };
  lookAt(0);
  tapScreen({78, 70});  // the bar's button, bottom left
  wait(1.2f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.character);
    GameObject* character = world.find(c.character);
    ASSERT_NE(character, nullptr);
    // Taken by the middle of the figure in the bar (which follows the camera).
    lookAt(0);
    const Vec3 hold{0, 0.6f, 0};
    drag(character->transform().position() + hold, c.feetAt + hold, 40);
    settle();
    EXPECT_EQ(character->transform().parent(), &object(c.spot).transform()) << ObjectPath::of(*character);
    EXPECT_EQ(character->getComponent<Animator>()->currentState(), c.pose);
  }
}

TEST_F(PlayGroundRoom, TheBallGameButtonSavesTheRoomAndLeadsToTheBallGame) {
  const fs::path file = Storage::dataFolder() / "PlayGround.dat";
  ASSERT_FALSE(fs::exists(file));
  tapBallGameButton();
  EXPECT_TRUE(fs::exists(file)) << "saved before it leaves";
  EXPECT_TRUE(reach("GamingRoomMiniGame", 0.5f));
}

// Out by the back key, the door or the ball game, and in again: the car where it was pushed,
// the disco ball still on, the lava lamp in its new colour (the saver closes the chest as it
// saves, as it does every locker).
TEST_F(PlayGroundRoom, IsFoundAsItWasLeftWhicheverWayTheChildWentOut) {
  enum class Way { BackKey, Door, BallGame };
  for (Way way : {Way::BackKey, Way::Door, Way::BallGame}) {
    SCOPED_TRACE(static_cast<int>(way));
    fs::remove(Storage::dataFolder() / "PlayGround.dat");
    enter();
    lookAt(-5.0f);
    // Let go on the floor, a thing goes under the floor strip it lands on: found by its name.
    const auto toyCar = [&] { return world.find("ToyCar"); };
    const Vec3 car = toyCar()->transform().position();
    const Vec3 grip = toyCar()->getComponent<Collider2D>()->bounds().center - car;
    drag(car + grip, Vec3{-3.6f, -2.75f, 0} + grip);
    settle();
    const Vec3 pushed = toyCar()->transform().position();
    ASSERT_GT(pushed.x - car.x, 3.0f);
    const auto tapCollider = [&](const char* path) {
      const Vec3 at = object(path).getComponent<Collider2D>()->bounds().center;
      lookAt(std::clamp(at.x, -6.6f, 6.6f));
      press(at);
      release();
      wait(0.8f);
    };
    tapCollider("Playroom/Desk/LavaLamp");
    tapCollider("Playroom/DiscoBall");
    tapCollider("Playroom/ToyChest/Closed");
    ASSERT_TRUE(object("Playroom/DiscoLights").activeSelf());
    ASSERT_TRUE(object("Playroom/ToyChest/Open").activeSelf());
    const auto lamp = object("Playroom/Desk/LavaLamp").getComponent<SpriteRenderer>()->sprite;

    if (way == Way::BackKey) {
      world.input().pushKey(Key::Escape, true);
      world.frame(kFrame);
      world.input().pushKey(Key::Escape, false);
    } else if (way == Way::Door) {
      lookAt(6.6f);
      press({10.95f, 0.5f, 0});
      release();
      wait(0.5f);
      tapScreen({1360 - 36 - 68, 36 + 68});  // the door's Next
    } else {
      tapBallGameButton();
    }
    ASSERT_TRUE(reach(way == Way::BallGame ? "GamingRoomMiniGame" : "Selection", 4.0f));

    enter();
    wait(1.0f);  // the saver puts the room back one second in
    EXPECT_NEAR(toyCar()->transform().position().x, pushed.x, 0.02f);
    EXPECT_TRUE(object("Playroom/DiscoLights").activeSelf());
    EXPECT_EQ(object("Playroom/Desk/LavaLamp").getComponent<SpriteRenderer>()->sprite, lamp);
  }
}

TEST_F(PlayGroundRoom, AMonkeyLetLooseInTheRoomBreaksNothing) {
  app::HeadlessDriver driver(world);
  const app::MonkeyReport report = app::Monkey(world, driver, 19).play(600);
  ASSERT_FALSE(report.scenes.empty());
  EXPECT_EQ(report.scenes.front(), kRoom);
  EXPECT_EQ(report.breaks, std::vector<std::string>{});
}

}  // namespace
}  // namespace mh::test
