// A seeded child let loose on each mini-game: nothing the room audit checks breaks, and at rest
// every piece not yet matched lies where it started, drawn at its own order.
#include <gtest/gtest.h>

#include <string>

#include "app/HeadlessDriver.h"
#include "app/Monkey.h"
#include "core/KitchenFixture.h"
#include "minigames/bedroom_office/MiniGameBedroomDrag.h"
#include "minigames/bedroom_office/OfficeMiniGameDrag.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "support/TempDataFolder.h"

namespace mh::test {
namespace {

struct Game {
  const char* scene;
  int pieces;
};

// Every piece still loose, with where it rests (each game keeps that in a field of its own).
template <class Drag>
std::vector<std::pair<Drag*, Vec3>> loosePieces(World& world, Vec3 Drag::*rest) {
  std::vector<std::pair<Drag*, Vec3>> out;
  for (Drag* drag : world.findComponents<Drag>()) out.emplace_back(drag, drag->*rest);
  return out;
}

class MiniGameMonkey : public InteractionTest, public ::testing::WithParamInterface<Game> {
 protected:
  TempDataFolder data{std::string("mh-monkey-") + GetParam().scene};

  template <class Drag>
  int checkLoose(Vec3 Drag::*rest) {
    int loose = 0;
    for (auto [drag, home] : loosePieces(world, rest)) {
      ++loose;
      EXPECT_EQ(drag->transform().localPosition(), home) << drag->gameObject().name();
      EXPECT_EQ(drag->template getComponent<Renderer>()->sortingOrder(), drag->sort) << drag->gameObject().name();
    }
    return loose;
  }
};

TEST_P(MiniGameMonkey, RandomPlayBreaksNothingAndLeavesEveryLoosePieceAtHome) {
  world.scenes().setReadInBackground(false);
  const std::string scene = GetParam().scene;
  ASSERT_EQ(world.scenes().loadNow(scene), std::vector<std::string>{});
  world.frame(kFrame);
  app::HeadlessDriver driver(world);
  const app::MonkeyReport report = app::Monkey(world, driver, 21).play(1500);
  EXPECT_EQ(report.breaks, std::vector<std::string>{});
  if (world.scenes().activeSceneName() != scene) return;  // it found its way out
  const int loose = checkLoose(&MiniGameBedroomDrag::Pos) + checkLoose(&OfficeMiniGameDrag::pos);
  EXPECT_EQ(loose + world.find("ItemsPick")->transform().childCount(), GetParam().pieces);
}

INSTANTIATE_TEST_SUITE_P(Games, MiniGameMonkey,
                         ::testing::Values(Game{"BedroomMiniGame", 6}, Game{"OfficeMiniGame", 13}),
                         [](const ::testing::TestParamInfo<Game>& param) { return std::string(param.param.scene); });

}  // namespace
}  // namespace mh::test
