// Both matching games as scenes of the house: each sets the banner its own way (the shape game
// shows it, the button game hides it), and a quiet visit through the title says nothing but the
// ads manager's start.
#include <gtest/gtest.h>

#include <string>

#include "ads/AdsTestWorld.h"
#include "ads/MobAdsNetwork.h"
#include "platform/ads/BannerView.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"

namespace mh::test {
namespace {

struct Game {
  const char* scene;
  bool banner;
};

class MiniGameScene : public ::testing::TestWithParam<Game> {};

TEST_P(MiniGameScene, SetsTheBannerAsTheGameWantsAndRunsThroughTheTitleWithoutAComplaint) {
  AdsTestWorld t;
  t.manager().InitializeAds();
  t.seconds(1.5f);
  ASSERT_TRUE(MobAdsNetwork::bannerView);
  // The banner the other way round before the game, so the game's own call shows.
  if (GetParam().banner) t.manager().HideBanner();
  else t.manager().showBanner();
  Log::clear();
  t.world().scenes().setReadInBackground(false);
  ASSERT_EQ(t.world().scenes().loadNow(GetParam().scene), std::vector<std::string>{});
  t.seconds(5.0f);
  EXPECT_EQ(MobAdsNetwork::bannerView->isHidden(), !GetParam().banner);
  EXPECT_EQ(t.world().scenes().activeSceneName(), GetParam().scene);
  for (const std::string& line : Log::captured()) ADD_FAILURE() << line;
}

INSTANTIATE_TEST_SUITE_P(Games, MiniGameScene,
                         ::testing::Values(Game{"BedroomMiniGame", true}, Game{"OfficeMiniGame", false},
                                           Game{"KitchenMiniGame", true}),
                         [](const ::testing::TestParamInfo<Game>& param) { return std::string(param.param.scene); });

}  // namespace
}  // namespace mh::test
