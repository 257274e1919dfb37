// A child let loose in the washroom with its ways out taken away (the door, the back key, the
// laundry button), so the room's own toys get all the touches: the game's monkey finds nothing
// held, lost or doubled up at any rest.
#include <gtest/gtest.h>

#include "app/HeadlessDriver.h"
#include "app/Monkey.h"
#include "minigames/laundry/WashroomFixture.h"

namespace mh::test {
namespace {

class WashroomMonkey : public WashroomTest, public ::testing::WithParamInterface<int> {};

TEST_P(WashroomMonkey, BreaksNothing) {
  for (const char* way : {"Door", "BackKey", "LaundryCanvas"}) world.destroy(object(way));
  world.frame(kFrame);
  app::HeadlessDriver driver(world);
  const app::MonkeyReport report = app::Monkey(world, driver, static_cast<std::uint64_t>(GetParam())).play(400);
  EXPECT_EQ(report.scenes, std::vector<std::string>{"WashroomScene"});
  EXPECT_EQ(report.breaks, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Seeds, WashroomMonkey, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace mh::test
