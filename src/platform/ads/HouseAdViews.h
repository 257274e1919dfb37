#pragma once
// How the house ads look: a strip along the top (or bottom) of the screen for the banner, and
// a full-screen picture for interstitial and rewarded ads, with a big close button and, on
// rewarded ads, a countdown to the reward. They are built from the runtime's UI in an object
// kept across scene loads and drawn above the game's own UI, which they cover while shown.
// Frame thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AdTypes.h"
#include "platform/core/Math.h"
#include "platform/scene/Ref.h"

namespace mh {

class GameObject;
class Text;
class World;

class HouseAdViews {
 public:
  static constexpr int kSortingOrder = 30000;  // above the game's canvases, below the parental gate
  static constexpr float kBannerHeight = 64.0f;
  static constexpr float kCloseButtonSize = 120.0f;
  static constexpr float kMargin = 24.0f;  // between the screen's corners and the buttons
  static constexpr float kRewardSeconds = 5.0f;
  static constexpr int kInterstitialPictures = 3;

  struct Banner {
    AdId id = 0;
    AdPosition position = AdPosition::Top;
  };
  struct FullScreen {
    AdId id = 0;
    AdFormat format = AdFormat::Interstitial;
    std::string unitId;
  };
  // What the player's taps do; each gets the ad's id.
  struct Actions {
    std::function<void(AdId)> close;
    std::function<void(AdId)> clickThrough;
    std::function<void(AdId)> earnReward;
  };

  HouseAdViews();
  ~HouseAdViews();
  HouseAdViews(const HouseAdViews&) = delete;
  HouseAdViews& operator=(const HouseAdViews&) = delete;

  void setActions(Actions actions);
  // Brings the screen in line with what the SDK shows, and runs the reward countdown.
  void update(World& world, const std::optional<Banner>& banner, const std::optional<FullScreen>& fullScreen, float dt);
  // Seconds left before the shown rewarded ad gives its reward (0 once given or when none).
  float rewardSecondsLeft() const { return rewardLeft_; }

  // The centre of a full-screen ad's close button on the logical screen.
  static Vec2 closeButtonCentre();
  // The picture an interstitial unit shows (1 to kInterstitialPictures), the same every run.
  static int interstitialPictureFor(const std::string& unitId);

 private:
  GameObject& root(World& world);
  void buildBanner(World& world, const Banner& banner);
  void buildFullScreen(World& world, const FullScreen& ad);
  void runCountdown(float dt);
  void remove(Ref<GameObject>& object);

  std::shared_ptr<Actions> actions_;
  Ref<GameObject> root_;
  Ref<GameObject> banner_;
  AdId bannerId_ = 0;
  Ref<GameObject> fullScreen_;
  AdId fullScreenId_ = 0;
  bool rewardedShown_ = false;
  float rewardLeft_ = 0;
  Ref<Text> countdownLabel_;
  Ref<GameObject> rewardStar_;
};

}  // namespace mh
