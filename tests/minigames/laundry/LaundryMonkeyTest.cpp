// A child let loose in the washroom (its ways out taken away: the door, the back key, the laundry
// button, so the room's own toys get all the touches) and in the laundry game: the game's monkey
// finds nothing held, lost or doubled up at any rest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/HeadlessDriver.h"
#include "app/Monkey.h"
#include "core/KitchenFixture.h"
#include "platform/scene/SceneManager.h"

namespace mh::test {
namespace {

struct Playground {
  const char* scene;
  std::vector<const char*> waysOut;
  int seed;
};

class LaundryMonkey : public InteractionTest, public ::testing::WithParamInterface<Playground> {};

TEST_P(LaundryMonkey, BreaksNothing) {
  const Playground& p = GetParam();
  ASSERT_EQ(world.scenes().loadNow(p.scene), std::vector<std::string>{});
  world.frame(kFrame);
  for (const char* way : p.waysOut) world.destroy(object(way));
  world.frame(kFrame);
  app::HeadlessDriver driver(world);
  const app::MonkeyReport report = app::Monkey(world, driver, static_cast<std::uint64_t>(p.seed)).play(400);
  EXPECT_EQ(report.scenes, std::vector<std::string>{p.scene});
  EXPECT_EQ(report.breaks, std::vector<std::string>{});
}

const Playground kPlaygrounds[] = {
    {"WashroomScene", {"Door", "BackKey", "LaundryCanvas"}, 1},
    {"WashroomScene", {"Door", "BackKey", "LaundryCanvas"}, 2},
    {"WashroomScene", {"Door", "BackKey", "LaundryCanvas"}, 3},
    {"ClothWash", {}, 1},
    {"ClothWash", {}, 2},
};

INSTANTIATE_TEST_SUITE_P(Rooms, LaundryMonkey, ::testing::ValuesIn(kPlaygrounds),
                         [](const ::testing::TestParamInfo<Playground>& param) {
                           return std::string(param.param.scene) + std::to_string(param.param.seed);
                         });

}  // namespace
}  // namespace mh::test
