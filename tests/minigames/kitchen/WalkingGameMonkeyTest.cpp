// A seeded child let loose on the walking game: nothing the room audit checks breaks, and
// wherever the taps, holds and flings take it, the walker stays on the garden path.
#include <gtest/gtest.h>

#include <string>

#include "app/HeadlessDriver.h"
#include "app/Monkey.h"
#include "core/KitchenFixture.h"
#include "platform/scene/SceneManager.h"

namespace mh::test {
namespace {

// The path's corridors (x0, y0, x1, y1), as the game's layout draws them.
constexpr float kCorridors[][4] = {
    {-4.85f, -1.65f, -1.05f, -0.35f}, {-2.35f, -1.65f, -1.05f, 1.95f}, {-2.35f, 0.65f, 1.75f, 1.95f},
    {0.45f, -1.65f, 1.75f, 1.95f},    {0.45f, -1.65f, 4.15f, -0.35f},  {2.85f, -1.65f, 4.15f, 2.2f},
};

bool onThePath(Vec3 at) {
  for (const auto& c : kCorridors)
    if (at.x >= c[0] && at.x <= c[2] && at.y >= c[1] && at.y <= c[3]) return true;
  return false;
}

class WalkingGameMonkey : public InteractionTest, public ::testing::WithParamInterface<int> {};

TEST_P(WalkingGameMonkey, RandomPlayBreaksNothingAndKeepsTheWalkerOnThePath) {
  ASSERT_EQ(world.scenes().loadNow("KitchenMiniGame"), std::vector<std::string>{});
  world.frame(kFrame);
  app::HeadlessDriver driver(world);
  const app::MonkeyReport report = app::Monkey(world, driver, static_cast<std::uint64_t>(GetParam())).play(1500);
  EXPECT_EQ(report.breaks, std::vector<std::string>{});
  if (world.scenes().activeSceneName() != "KitchenMiniGame") return;  // it found its way out
  EXPECT_TRUE(onThePath(world.find("Stand")->transform().position()));
}

INSTANTIATE_TEST_SUITE_P(Seeds, WalkingGameMonkey, ::testing::Values(3, 21));

}  // namespace
}  // namespace mh::test
