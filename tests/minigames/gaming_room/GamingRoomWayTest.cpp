// The gaming room's way through the game, as a child goes: from the room selection into the
// room (no banner while playing), on to the ball game (the banner shows), five baskets, and Next
// back to the room selection, through the real scenes on the scripted ads SDK.
#include <gtest/gtest.h>

#include "ads/MobAdsNetwork.h"
#include "minigames/gaming_room/BallCollision.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/ScriptedAdsBackend.h"
#include "platform/scene/SceneManager.h"
#include "shell/WayInFixture.h"

namespace mh::test {
namespace {

constexpr float kAdsLoaded = ScriptedAdsBackend::kInitializeSeconds + ScriptedAdsBackend::kLoadSeconds + 0.1f;

class GamingRoomWay : public WayIn {
 protected:
  void tapScreen(Vec2 at) {
    pressScreen(at);
    release();
  }
  void throwIntoTheHoop() {
    pressScreen({600, 300});
    for (int i = 1; i <= 4; ++i) moveScreen(Vec2{600, 300} + (Vec2{400, 50} - Vec2{600, 300}) * (static_cast<float>(i) / 4.0f));
    release();
  }
};

TEST_F(GamingRoomWay, FromTheRoomSelectionThroughTheRoomAndItsBallGameBackToTheRoomSelection) {
  enter("MainMenu");
  wait(kAdsLoaded);
  world.scenes().loadScene("Selection");
  ASSERT_TRUE(waitFor("Selection"));
  tapUi("Selection/Rooms/SelectionBtn5");
  for (int i = 0; i < 600 && sdk->fullScreenAd() == 0; ++i) world.frame(kFrame);
  sdk->closeFullScreenAd();
  ASSERT_TRUE(waitFor("PlayGround", 4.0f));
  wait(1.5f);
  ASSERT_TRUE(MobAdsNetwork::bannerView);
  EXPECT_TRUE(MobAdsNetwork::bannerView->isHidden()) << "no banner over the room";

  tapScreen({1360 - 28 - 64, 768 - 28 - 64});  // the ball game's button, top right
  ASSERT_TRUE(waitFor("GamingRoomMiniGame"));
  world.frame(kFrame);
  EXPECT_FALSE(MobAdsNetwork::bannerView->isHidden()) << "the ball game shows the banner";

  wait(3.5f);  // the title
  for (int point = 1; point <= BallCollision::kPointsToWin; ++point) {
    throwIntoTheHoop();
    wait(4.0f);
  }
  ASSERT_EQ(BallCollision::COunt, BallCollision::kPointsToWin);
  tapScreen({1360 - 36 - 68, 36 + 68});  // Next, bottom right
  EXPECT_TRUE(waitFor("Selection"));
  EXPECT_EQ(BallCollision::COunt, 0);
}

}  // namespace
}  // namespace mh::test
