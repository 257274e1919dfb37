// The ads test panel in its own scene: every button reaches the manager, the two labels count
// the rewarded ad's outcomes, the picture is finished, and the manager outlives the scene.
#include <gtest/gtest.h>

#include <string>

#include "ads/AdsCallingScript.h"
#include "ads/AdsTestWorld.h"
#include "ads/MobAdsNetwork.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/HouseAdViews.h"
#include "platform/input/Input.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/LinkOpener.h"
#include "platform/ui/Text.h"
#include "shell/ParentalGate.h"

namespace mh {
namespace {

// Button centres in canvas coordinates, three columns by two rows. They must follow the layout of
// the AdsTest scene, or the taps miss.
const Vec2 kStartAds{300, 494}, kBannerOn{680, 494}, kBannerOff{1060, 494};
const Vec2 kBigAd{300, 324}, kRewardAd{680, 324}, kRate{1060, 324};

// Starts from a world with no objects and then loads the real AdsTest scene, so the panel and the
// manager under test come from the scene's own data.
class AdsTestScene : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(t_.world().scenes().loadNow("AdsTest").empty());
    t_.frames(1);
    panel_ = t_.world().findComponent<AdsCallingScript>();
    ASSERT_TRUE(panel_);
  }
  // Press and release fall in different frames, so the input sees a down and then an up. The two
  // frames after the release leave time for the click to take effect before a test looks.
  void tap(Vec2 at) {
    t_.world().input().pushPointerDown(at);
    t_.frames(1);
    t_.world().input().pushPointerUp(at);
    t_.frames(2);
  }
  std::string counts() const { return panel_->successCount->text + "/" + panel_->failCOunt->text; }

  test::AdsTestWorld t_{R"({"objects": []})"};
  AdsCallingScript* panel_ = nullptr;
};

TEST_F(AdsTestScene, EveryButtonReachesTheManagerAndTheLabelsCountOutcomes) {
  tap(kRewardAd);
  EXPECT_EQ(counts(), "0/1") << "no ads before they are started";
  // Starting the ads also sets the fail counted above back to zero.
  tap(kStartAds);
  EXPECT_EQ(counts(), "0/0");
  // Gives the start-up and the first ad loads time to finish.
  t_.seconds(1);
  ASSERT_TRUE(MobAdsNetwork::instance->initialized);

  tap(kBannerOff);
  EXPECT_TRUE(MobAdsNetwork::bannerView->isHidden());
  tap(kBannerOn);
  EXPECT_FALSE(MobAdsNetwork::bannerView->isHidden());

  tap(kBigAd);
  // The SDK reports the ad on screen by a number; 0 means there is none.
  EXPECT_NE(t_.sdk().fullScreenAd(), 0u);
  tap(HouseAdViews::closeButtonCentre());
  EXPECT_EQ(t_.sdk().fullScreenAd(), 0u);

  tap(kRewardAd);
  // Half a second past the reward time, so closing the ad now counts as a success.
  t_.seconds(HouseAdViews::kRewardSeconds + 0.5f);
  tap(HouseAdViews::closeButtonCentre());
  EXPECT_EQ(counts(), "1/0");
  tap(kRewardAd);
  EXPECT_EQ(counts(), "1/1") << "the next rewarded ad is still loading";
  // After this second the next rewarded ad is loaded. It is closed without waiting for the reward
  // time, which must change neither count.
  t_.seconds(1);
  tap(kRewardAd);
  tap(HouseAdViews::closeButtonCentre());
  EXPECT_EQ(counts(), "1/1") << "closed early: neither";

  tap(kRate);
  EXPECT_TRUE(ParentalGate::instance->isOpen) << "the store page waits for a grown-up";
  EXPECT_TRUE(LinkOpener::openedLinks().empty());
}

TEST_F(AdsTestScene, ThePanelIsAFinishedPictureAndTheManagerOutlivesItsScene) {
  PixelImage shot;
  ASSERT_EQ(renderScreenshot(t_.world(), shot), "");
  // The button faces (not the sky behind them) and a dark digit in each count.
  for (const Vec2 p : {kStartAds, kBannerOn, kBannerOff, kBigAd, kRewardAd, kRate}) {
    // 120 left of and 30 below or above the centre, to read the button's face rather than its
    // label.
    const Rgba8 face = shot.atCanvas(p.x - 120, p.y - 30);
    EXPECT_NE(face, shot.atCanvas(40, 700)) << p.x << ", " << p.y;
  }
  const auto darkest = [&shot](Vec2 centre) {
    // Starts from white, 3 * 255 = 765, and keeps the smallest channel sum from a grid of 21 by 26
    // points around the centre.
    int least = 255 * 3;
    for (int dx = -20; dx <= 20; dx += 2)
      for (int dy = -25; dy <= 25; dy += 2) {
        const Rgba8 c = shot.atCanvas(centre.x + static_cast<float>(dx), centre.y + static_cast<float>(dy));
        least = std::min(least, c.r + c.g + c.b);
      }
    return least;
  };
  // 300 is an average of 100 a channel, so a label that drew no dark digit fails here.
  EXPECT_LT(darkest({550, 144}), 300) << "the success count";
  EXPECT_LT(darkest({890, 144}), 300) << "the fail count";

  tap(kStartAds);
  t_.seconds(1);
  MobAdsNetwork* manager = MobAdsNetwork::instance.get();
  // Loading the same scene again brings a second manager in its data; the first must remain, and
  // be the only one.
  ASSERT_TRUE(t_.world().scenes().loadNow("AdsTest").empty());
  t_.frames(2);
  EXPECT_EQ(MobAdsNetwork::instance.get(), manager);
  EXPECT_EQ(t_.world().findComponents<MobAdsNetwork>(true).size(), 1u);
  EXPECT_EQ(t_.world().findComponents<ParentalGate>(true).size(), 1u) << "the gate travels with the manager";
  EXPECT_TRUE(LinkOpener::hasGate());
}

}  // namespace
}  // namespace mh
