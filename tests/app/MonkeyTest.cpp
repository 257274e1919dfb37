// The monkey run: seeded play that is the same every time, and that reports what a room breaks.
#include "app/Monkey.h"

#include <gtest/gtest.h>

#include "app/HeadlessDriver.h"
#include "app/StateDump.h"
#include "core/KitchenFixture.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Random.h"
#include "platform/scene/World.h"

namespace mh::test {
namespace {

class MonkeyTest : public InteractionTest {
 protected:
  app::MonkeyReport play(std::uint64_t seed, int events) {
    app::HeadlessDriver driver(world);
    return app::Monkey(world, driver, seed).play(events);
  }
};

TEST_F(MonkeyTest, PlaysTheKitchenWithoutBreakingIt) {
  loadKitchen();
  const app::MonkeyReport report = play(11, 400);
  EXPECT_EQ(report.events, 400);
  EXPECT_GT(report.settles, 50);
  // The kitchen's door and back key lead on, and the monkey follows wherever they go.
  ASSERT_FALSE(report.scenes.empty());
  EXPECT_EQ(report.scenes.front(), "KitchenScene");
  EXPECT_EQ(report.breaks, std::vector<std::string>{});
  std::string visited;
  for (const std::string& scene : report.scenes) visited += (visited.empty() ? "" : ", ") + scene;
  EXPECT_EQ(report.summary(), "monkey: seed 11, 400 events, " + std::to_string(report.settles) + " settles, " +
                                  std::to_string(report.scenes.size()) + " scene" +
                                  (report.scenes.size() == 1 ? "" : "s") + " visited (" + visited +
                                  "), 0 invariant breaks" +
                                  (report.quits == 0 ? std::string()
                                                     : ", left the game " + std::to_string(report.quits) +
                                                           (report.quits == 1 ? " time" : " times")));
}

// Told to stay, the monkey looks at where a door or the back key led, then comes back, so a long
// run plays its own scene instead of wandering the game.
TEST_F(MonkeyTest, ToldToStayItComesBackToItsFirstSceneAfterEachWayOut) {
  TempDataFolder noSaves("mh-monkey-stay");
  loadKitchen();
  app::HeadlessDriver driver(world);
  app::Monkey monkey(world, driver, 11);
  monkey.stayInFirstScene(true);
  const app::MonkeyReport report = monkey.play(400);
  EXPECT_EQ(report.events, 400);
  EXPECT_GE(report.returns, 1) << report.summary();
  EXPECT_GE(report.scenes.size(), 2u) << "the scenes it was led to are still visited";
  EXPECT_EQ(world.scenes().activeSceneName(), "KitchenScene");
  EXPECT_EQ(report.breaks, std::vector<std::string>{});
  EXPECT_NE(report.summary().find(", brought back "), std::string::npos) << report.summary();
}

// A child may leave through the menu's exit question; the run opens the game again where it
// began and plays every event.
TEST_F(MonkeyTest, AChildWhoLeavesTheGameFindsItOpenAgainAndPlaysOn) {
  world.scenes().setReadInBackground(false);
  ASSERT_EQ(world.scenes().loadNow("MainMenu"), std::vector<std::string>{});
  world.frame(kFrame);
  world.scenes().loadScene("Selection");
  world.quit();
  const app::MonkeyReport report = play(2, 60);
  EXPECT_EQ(report.events, 60);
  EXPECT_GE(report.quits, 1);
  EXPECT_FALSE(world.quitRequested());
  EXPECT_NE(report.summary().find(", left the game "), std::string::npos) << report.summary();
  EXPECT_EQ(report.breaks, std::vector<std::string>{});
}

// The way in under a child's hands: from the menu and from the selection the monkey reaches the
// rooms, the farm and back, leaves the game and comes again, and no screen it meets breaks a rule.
TEST_F(MonkeyTest, TheWayInKeepsTheRoomsWholeWhereverTheMonkeyGoes) {
  TempDataFolder noSaves("mh-monkey-way-in");
  world.scenes().setReadInBackground(false);
  for (const char* start : {"MainMenu", "Selection"}) {
    SCOPED_TRACE(start);
    ASSERT_EQ(world.scenes().loadNow(start), std::vector<std::string>{});
    const app::MonkeyReport report = play(7, 2000);
    EXPECT_EQ(report.events, 2000);
    EXPECT_EQ(report.breaks, std::vector<std::string>{});
    EXPECT_GE(report.scenes.size(), 3u) << report.summary();
  }
}

TEST_F(MonkeyTest, TheSameSeedPlaysTheSameGame) {
  // Each run in a world of its own, from a clean slate and without the saves of the run before,
  // as two runs of the game on a new device would be.
  auto playInANewWorld = [](std::uint64_t seed) {
    TempDataFolder noSaves("mh-monkey-run");
    resetInteractionStatics();
    Random::seed(1);
    Log::clear();
    World fresh;
    // Scenes the monkey leads to are read at once, as in a headless run of the game.
    fresh.scenes().setReadInBackground(false);
    EXPECT_EQ(fresh.scenes().loadNow("KitchenScene"), std::vector<std::string>{});
    app::HeadlessDriver driver(fresh);
    const std::string summary = app::Monkey(fresh, driver, seed).play(150).summary();
    return summary + "\n" + app::stateDumpText(fresh);
  };
  const std::string first = playInANewWorld(5);
  EXPECT_TRUE(first == playInANewWorld(5)) << "two runs of seed 5 differ";
  EXPECT_FALSE(first == playInANewWorld(6)) << "another seed plays another game";
}

TEST_F(MonkeyTest, ABrokenRoomIsReportedAtEachSettle) {
  loadKitchen();
  // Out of every finger's reach, so nothing the monkey does can bring it back.
  object("Kitchen/Cupboard/Point3/Meat").transform().setPosition({60, 0, 0});
  // And no way out of the room, so every settle is one in the broken kitchen, whichever way the
  // seed's taps fall on this platform.
  for (const char* wayOut : {"Kitchen/GardenPicture", "Door", "BackKey"}) object(wayOut).setActive(false);
  const app::MonkeyReport report = play(3, 20);
  ASSERT_FALSE(report.breaks.empty()) << report.summary();
  EXPECT_EQ(report.breaks.size(), static_cast<std::size_t>(report.settles));
  EXPECT_NE(report.breaks.front().find("KitchenScene: Kitchen/Cupboard/Point3/Meat: left the room"), std::string::npos)
      << report.breaks.front();
  EXPECT_NE(report.summary().find(std::to_string(report.breaks.size()) + " invariant break"), std::string::npos);
}

}  // namespace
}  // namespace mh::test
