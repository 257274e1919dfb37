// The bedroom and the office as a child meets them: each loads whole and runs without a
// complaint, keeps the rules every room of the house keeps (a background that pans, floor strips
// from the wall's foot to the bottom of the view, plenty to carry that a small finger finds,
// each thing with its own sounds and somewhere to go, standing at the scale and order of its
// height), lists everything it must remember, keeps what the child left across a visit, and
// stands up to a seeded child's random play.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/HeadlessDriver.h"
#include "app/Monkey.h"
#include "core/KitchenFixture.h"
#include "core/input/MainScript.h"
#include "core/interaction/Interactable.h"
#include "minigames/bedroom_office/TapControl.h"
#include "persistence/StateSaverAndLoader.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include "support/TempDataFolder.h"

namespace mh::test {
namespace {

const char* const kRooms[] = {"Bedroom", "OfficeScene"};

class RoomScene : public InteractionTest, public ::testing::WithParamInterface<const char*> {
 protected:
  // Before the scene loads, so its saver finds no file of an earlier run.
  TempDataFolder data{std::string("mh-room-") + GetParam()};

  void SetUp() override {
    InteractionTest::SetUp();
    Log::clear();
    ASSERT_EQ(world.scenes().loadNow(GetParam()), std::vector<std::string>{});
    world.frame(kFrame);
  }
  // The things a child carries that belong to the room (the cast is the bar's).
  std::vector<Interactable*> roomThings() {
    std::vector<Interactable*> out;
    for (Interactable* item : world.findComponents<Interactable>(true))
      if (item->gameObject().tag() != "Character") out.push_back(item);
    return out;
  }
  static const Transform* roomRoot(const Transform& t) {
    const Transform* r = &t;
    while (r->parent()) r = r->parent();
    return r;
  }
};

TEST_P(RoomScene, RunsThreeSecondsWithoutAComplaint) {
  wait(3.0f);
  EXPECT_EQ(world.scenes().activeSceneName(), GetParam());
  EXPECT_NEAR(world.mainCamera()->aspect, 1.7708334f, 1e-6f);
  for (const std::string& line : Log::captured()) {
    EXPECT_EQ(line.find("[error]"), std::string::npos) << line;
    EXPECT_EQ(line.find("[warn"), std::string::npos) << line;
  }
}

TEST_P(RoomScene, TheBackgroundPansAndTheFloorRunsFromTheWallToTheBottomOfTheView) {
  const Transform& background = *MainScript::instance->bgTransform;
  const Bounds b = background.gameObject().getComponent<Renderer>()->bounds();
  EXPECT_NEAR(b.size.y, 8.0f, 0.5f);
  EXPECT_GT(b.size.x, 10.6f + 1.0f) << "wider than the view, so the camera pans";
  std::vector<std::pair<float, float>> strips;  // (top, bottom)
  for (GameObject* g : world.findAllWithTag("Ground")) {
    const Bounds strip = g->getComponent<Collider2D>()->bounds();
    strips.emplace_back(strip.center.y + strip.size.y / 2, strip.center.y - strip.size.y / 2);
    EXPECT_NEAR(strip.size.x, b.size.x, 0.05f) << g->name() << ": as wide as the room, so nothing lands off it";
  }
  ASSERT_GE(strips.size(), 2u);
  std::sort(strips.begin(), strips.end(), [](auto a, auto c) { return a.first > c.first; });
  for (size_t i = 1; i < strips.size(); ++i)
    EXPECT_NEAR(strips[i].first, strips[i - 1].second, 0.01f) << "strip " << i << " meets the one behind it";
  EXPECT_LE(strips.back().second, -2.99f) << "the front strip reaches the bottom of the view";
}

TEST_P(RoomScene, PlentyToCarryEachWithItsOwnSoundsSomewhereToGoAndStandingByItsHeight) {
  std::set<std::string> tapSounds;
  const std::vector<Interactable*> things = roomThings();
  for (Interactable* item : things) {
    GameObject& o = item->gameObject();
    ASSERT_TRUE(item->tappingSound) << o.name() << ": a tap sound";
    tapSounds.insert(item->tappingSound->path());
    EXPECT_FALSE(item->arrayOfObjectPlacedSounds.empty()) << o.name() << ": a placed sound";
    EXPECT_FALSE(item->arrayOfAreasToCollideWith.empty()) << o.name() << ": somewhere to go";
    const Collider2D* collider = o.getComponent<Collider2D>();
    ASSERT_NE(collider, nullptr) << o.name();
    const Vec3 size = collider->bounds().size;
    EXPECT_GE(std::max(size.x, size.y), 0.6f) << o.name() << ": a finger finds it";
    // Standing on the floor (not on a point, not held by a generator): scaled and ordered by height.
    const Transform* parent = o.transform().parent();
    if (o.activeInHierarchy() && parent && !parent->parent()) {
      const float y = o.transform().position().y;
      const float scale = 0.8f + 0.2f * std::clamp(y / -3.0f, 0.0f, 1.0f);
      EXPECT_NEAR(o.transform().localScale().x, scale, 0.01f) << o.name();
      EXPECT_EQ(o.getComponentInChildren<SpriteRenderer>()->sortingOrder(), Interactable::depthOrderFor(y)) << o.name();
    }
  }
  EXPECT_GE(things.size(), 12u) << "a room to play in holds plenty to carry";
  EXPECT_GE(tapSounds.size(), 6u) << "each kind of thing answers with a sound of its own";
}

// Leaving and coming back shows the room as left only if the saver lists every carried thing and
// every transform one of them may hang from.
TEST_P(RoomScene, TheSaverListsEveryCarriedThingAndEveryPlaceOneMayHangFrom) {
  const StateSaverAndLoader& saver = *StateSaverAndLoader::instance;
  std::set<const GameObject*> saved, transforms;
  for (const auto& item : saver.arrayOfObjectStateToSave)
    if (item) saved.insert(&item->gameObject());
  for (const auto& t : saver.arrayOfAllObjects)
    if (t) transforms.insert(&t->gameObject());
  for (Interactable* item : world.findComponents<Interactable>(true)) {
    GameObject& o = item->gameObject();
    EXPECT_TRUE(saved.count(&o)) << o.name() << " is not saved";
    EXPECT_TRUE(transforms.count(&o)) << o.name() << " has no place in the saved parent links";
    for (const auto& area : item->arrayOfAreasToCollideWith) {
      if (!area) continue;
      EXPECT_TRUE(transforms.count(&area->gameObject())) << o.name() << " may go into " << area->gameObject().name();
    }
  }
  EXPECT_EQ(saver.arrayOfObjectStateToSave.size(), saved.size()) << "every listed thing is there, once";
}

TEST_P(RoomScene, TheBackKeyKeepsTheRoomAsLeftForTheNextVisit) {
  wait(1.5f);  // the first visit settles and the curtain opens
  // Carry the first thing on the floor somewhere else on the floor, then leave by the back key.
  Interactable* moved = nullptr;
  for (Interactable* item : roomThings()) {
    const Transform* parent = item->transform().parent();
    if (item->isAllowToDrag && item->gameObject().activeInHierarchy() && parent && !parent->parent()) moved = item;
  }
  ASSERT_NE(moved, nullptr);
  const std::string name = moved->gameObject().name();
  const Vec3 from = moved->transform().position();
  const Vec3 to{from.x > 0 ? from.x - 1.5f : from.x + 1.5f, -2.75f, 0};
  world.mainCamera()->transform().setPosition({from.x, 0, -10});
  drag(from + Vec3(0, 0.25f, 0), to + Vec3(0, 0.25f, 0));
  settle();
  const Vec3 left = moved->transform().position();
  ASSERT_GT(std::abs(left.x - from.x), 0.5f) << name << " was carried";
  world.input().pushKey(Key::Escape, true);
  world.frame(kFrame);
  world.input().pushKey(Key::Escape, false);
  for (int i = 0; i < 300 && world.scenes().activeSceneName() == GetParam(); ++i) world.frame(kFrame);
  ASSERT_EQ(world.scenes().activeSceneName(), "Selection");

  ASSERT_EQ(world.scenes().loadNow(GetParam()), std::vector<std::string>{});
  wait(1.5f);  // the saver puts things back one second in
  const GameObject* back = nullptr;
  for (Interactable* item : roomThings())
    if (item->gameObject().name() == name) back = &item->gameObject();
  ASSERT_NE(back, nullptr);
  EXPECT_NEAR(back->transform().position().x, left.x, 0.02f) << name;
  EXPECT_NEAR(back->transform().position().y, left.y, 0.02f) << name;
}

// The game's own monkey at every rest asks the room audit what must hold (nothing held, nothing
// drawn as held, no point holding two things, everything over the room). This child stays in the
// room: the ways out (the door, the back key, the mini-game's control) are taken away, since the
// monkey would follow them to other scenes.
TEST_P(RoomScene, RandomPlayBreaksNoInvariant) {
  world.destroy(object("Door"));
  world.destroy(object("BackKey"));
  for (TapControl* control : world.findComponents<TapControl>())
    if (control->method == "Next" || control->method == "NextScene") world.destroy(*control);
  world.frame(kFrame);
  app::HeadlessDriver driver(world);
  const app::MonkeyReport report = app::Monkey(world, driver, 31).play(800);
  EXPECT_EQ(report.events, 800);
  EXPECT_EQ(report.scenes, std::vector<std::string>{GetParam()});
  EXPECT_EQ(report.breaks, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(House, RoomScene, ::testing::ValuesIn(kRooms), [](const auto& p) { return std::string(p.param); });

}  // namespace
}  // namespace mh::test
