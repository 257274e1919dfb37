// The farm's scenes as a child meets them: each loads whole, runs without a complaint in the
// log, and keeps the rules every scene of the house keeps (a background that pans, floor strips
// down to the bottom of the view, things to carry that a small finger finds, each with its own
// sounds, standing at the scale and draw order of their height).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/KitchenFixture.h"
#include "core/input/MainScript.h"
#include "core/interaction/Interactable.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "support/TempDataFolder.h"

namespace mh::test {
namespace {

const char* const kFarmScenes[] = {"3.CropFieldScene", "4.FarmHouseScene",   "5.CowBarnScene",
                                   "6.HorseStableScene", "7.HenShedIndoor", "8.HenShedOutdoorScene"};

class FarmScene : public InteractionTest, public ::testing::WithParamInterface<const char*> {
 protected:
  // Before the scene loads, so its saver finds no file of an earlier run.
  TempDataFolder data{std::string("mh-farm-") + (GetParam() + 2)};

  void SetUp() override {
    InteractionTest::SetUp();
    world.scenes().setReadInBackground(false);
    Log::clear();
    ASSERT_EQ(world.scenes().loadNow(GetParam()), std::vector<std::string>{});
    world.frame(kFrame);
  }
};

TEST_P(FarmScene, RunsThreeSecondsWithoutAComplaint) {
  wait(3.0f);
  EXPECT_EQ(world.scenes().activeSceneName(), GetParam());
  // The log keeps no levels, so the lines a quiet first visit writes are listed: the saver's
  // file and the first visit settling what stands on the areas. Anything else (a missing
  // sprite, a method that is not there, a saver that could not read) is a complaint.
  for (const std::string& line : Log::captured()) {
    const bool expected = line == "Object is dragged inside an area" || line.rfind("Saving Path Name = ", 0) == 0;
    EXPECT_TRUE(expected) << line;
  }
}

TEST_P(FarmScene, TheBackgroundPansAndTheFloorReachesTheBottomOfTheView) {
  const Transform& background = *MainScript::instance->bgTransform;
  const Bounds b = background.gameObject().getComponent<Renderer>()->bounds();
  EXPECT_NEAR(b.size.y, 8.0f, 0.5f);
  EXPECT_GT(b.size.x, 10.6f + 1.0f) << "wider than the view, so the camera pans";
  std::vector<float> floors;
  for (GameObject* g : world.findAllWithTag("Ground")) {
    floors.push_back(g->transform().position().y);
    const Bounds strip = g->getComponent<Collider2D>()->bounds();
    EXPECT_NEAR(strip.size.x, b.size.x, 0.05f) << g->name() << ": as wide as the background, so nothing lands off it";
  }
  ASSERT_GE(floors.size(), 2u);
  EXPECT_LE(*std::min_element(floors.begin(), floors.end()), -2.6f) << "the front strip reaches the view's bottom";
}

TEST_P(FarmScene, ThingsToCarryAreBigEnoughHaveTheirSoundsAndStandByTheirHeight) {
  int count = 0;
  for (Interactable* item : world.findComponents<Interactable>(true)) {
    ++count;
    GameObject& o = item->gameObject();
    EXPECT_TRUE(item->tappingSound) << o.name() << ": a tap sound";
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
      EXPECT_EQ(o.getComponent<SpriteRenderer>()->sortingOrder(), Interactable::depthOrderFor(y)) << o.name();
    }
  }
  EXPECT_GE(count, 12) << "a scene to play in holds plenty to carry";
}

TEST_P(FarmScene, TheBackKeyKeepsTheSceneAsLeftForTheNextVisit) {
  wait(1.5f);  // the first visit settles and the curtain opens
  // Carry the first thing on the floor somewhere else on the floor, then leave by the back key.
  Interactable* moved = nullptr;
  for (Interactable* item : world.findComponents<Interactable>()) {
    const Transform* parent = item->transform().parent();
    if (item->isAllowToDrag && parent && !parent->parent()) moved = item;
  }
  ASSERT_NE(moved, nullptr);
  const std::string path = moved->gameObject().name();
  const Vec3 from = moved->transform().position();
  const Vec3 to{from.x > 0 ? from.x - 1.0f : from.x + 1.0f, -2.75f, 0};
  world.mainCamera()->transform().setPosition({std::clamp(from.x, -2.5f, 2.5f), 0, -10});
  const Vec3 grip = moved->gameObject().getComponent<Collider2D>()->bounds().center - from;
  drag(from + grip, to + grip);
  settle();
  const Vec3 left = moved->transform().position();
  ASSERT_GT(std::abs(left.x - from.x), 0.5f) << path << " was carried";
  world.input().pushKey(Key::Escape, true);
  world.frame(kFrame);
  world.input().pushKey(Key::Escape, false);
  for (int i = 0; i < 300 && world.scenes().activeSceneName() == GetParam(); ++i) world.frame(kFrame);
  ASSERT_EQ(world.scenes().activeSceneName(), "2.SelectionScene");

  ASSERT_EQ(world.scenes().loadNow(GetParam()), std::vector<std::string>{});
  wait(1.5f);  // the saver puts things back one second in
  GameObject* back = nullptr;
  for (Interactable* item : world.findComponents<Interactable>())
    if (item->gameObject().name() == path) back = &item->gameObject();
  ASSERT_NE(back, nullptr);
  EXPECT_NEAR(back->transform().position().x, left.x, 0.02f) << path;
  EXPECT_NEAR(back->transform().position().y, left.y, 0.02f) << path;
}

INSTANTIATE_TEST_SUITE_P(Farm, FarmScene, ::testing::ValuesIn(kFarmScenes),
                         [](const auto& p) { return std::string(p.param).substr(2); });

}  // namespace
}  // namespace mh::test
