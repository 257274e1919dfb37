// A seeded child let loose on each mini-game: nothing the room audit checks breaks, and at rest
// every piece not yet matched lies where it started, drawn at its own order.
#include <gtest/gtest.h>

#include <string>

#include "app/HeadlessDriver.h"
#include "app/Monkey.h"
#include "core/KitchenFixture.h"
#include "minigames/bedroom_office/MiniGameBedroomDrag.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "support/TempDataFolder.h"

namespace mh::test {
namespace {

class MiniGameMonkey : public InteractionTest, public ::testing::WithParamInterface<const char*> {
 protected:
  TempDataFolder data{std::string("mh-monkey-") + GetParam()};
};

TEST_P(MiniGameMonkey, RandomPlayBreaksNothingAndLeavesEveryLoosePieceAtHome) {
  world.scenes().setReadInBackground(false);
  ASSERT_EQ(world.scenes().loadNow(GetParam()), std::vector<std::string>{});
  world.frame(kFrame);
  app::HeadlessDriver driver(world);
  const app::MonkeyReport report = app::Monkey(world, driver, 21).play(1500);
  EXPECT_EQ(report.breaks, std::vector<std::string>{});
  if (world.scenes().activeSceneName() != GetParam()) return;  // it found its way out
  int loose = 0;
  for (MiniGameBedroomDrag* drag : world.findComponents<MiniGameBedroomDrag>()) {
    ++loose;
    EXPECT_EQ(drag->transform().localPosition(), drag->Pos) << drag->gameObject().name();
    EXPECT_EQ(drag->getComponent<Renderer>()->sortingOrder(), drag->sort) << drag->gameObject().name();
  }
  EXPECT_EQ(loose + world.find("ItemsPick")->transform().childCount(), 6);
}

INSTANTIATE_TEST_SUITE_P(Games, MiniGameMonkey, ::testing::Values("BedroomMiniGame"));

}  // namespace
}  // namespace mh::test
