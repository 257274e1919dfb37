#pragma once
// The app's one ads manager, kept across scene loads and reached through `instance`: it starts
// the ads SDK once the player's consent choice is known, passes the choice on, keeps a banner at
// the top of the screen, keeps one interstitial loaded while rotating through a list of unit
// identifiers, keeps one rewarded ad loaded and reports its outcome, and opens the app's store
// page. The SDK's events reach its handlers on the frame thread. Failed loads of interstitials
// and rewarded ads are tried again after a delay that doubles from one second to a minute, so a
// phone without a network is not asked to reload in a tight loop.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdRequest.h"
#include "platform/scene/Component.h"

namespace mh {

template <class C>
class Fields;
class BannerView;
class InterstitialAd;
class RewardedAd;

class MobAdsNetwork : public Component {
 public:
  static constexpr const char* kTypeName = "MobAdsNetwork";
  static void describe(Fields<MobAdsNetwork>& f);

  static constexpr const char* kConsentKey = "ConsentSet";
  static constexpr const char* kStoreLinkPrefix = "market://details?id=";
  static constexpr float kFirstRetryDelay = 1.0f;
  static constexpr float kLongestRetryDelay = 60.0f;

  // The ad network's public test units; a real build sets its own in the scene.
  std::string BannerID = "ca-app-pub-3940256099942544/6300978111";
  std::string RewardedVideoId = "ca-app-pub-3940256099942544/5224354917";
  std::string PackageName;
  std::vector<std::string> InterstitialIds;
  bool bannerUsed = true;
  bool intersitialUsed = true;
  bool rewardedAdUsed = true;

  int interstitialCounter = -1;
  bool initialized = false;
  // The wait before the next try after a failed load; back to the first delay once one loads.
  float interstitialRetryDelay = kFirstRetryDelay;
  float rewardedRetryDelay = kFirstRetryDelay;

  static inline std::shared_ptr<BannerView> bannerView;
  static inline std::shared_ptr<InterstitialAd> interstitial;
  static inline std::shared_ptr<RewardedAd> rewardedAd;
  static inline Ref<MobAdsNetwork> instance;

  std::function<void()> successAction;
  std::function<void()> failAction;

  void awake() override;
  void start() override;

  // Reads the consent, passes it on and asks the SDK to start; nothing once it has started.
  void InitializeAds();
  // Shows the banner; nothing before one has been made.
  void showBanner();
  // Hides the banner (it stays loaded); nothing before one has been made.
  void HideBanner();
  // Shows the loaded interstitial; nothing when none has finished loading.
  void ShowInterstitial();
  // Shows the rewarded ad; Success or Fail reports the outcome, neither when the player closes
  // the ad before earning the reward.
  void ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail);
  // Opens the app's page in the store (through the parental gate, when the scene has one).
  void RateUs();

  // A fresh request: the keyword "game", and "npa" = "1" unless the player consented.
  AdRequest CreateAdRequest() const;
  void loadBanner();
  void LoadInterstitial(int id);
  // Moves on to the next identifier (wrapping to the first) and loads it.
  void LoadInterstitial();
  void CreateAndLoadRewardedAd();
  void RemoveRewardedEvents();

  void HandleAdLoaded();
  void HandleAdFailedToLoad(const std::string& message);
  void HandleAdOpened();
  void HandleAdClosed();
  void HandleAdLeftApplication();
  void HandleInterstitialLoaded();
  void HandleInterstitialFailedToLoad(const std::string& message);
  void HandleInterstitialOpened();
  void HandleInterstitialClosed();
  void HandleInterstitialLeftApplication();
  void HandleRewardedAdLoaded();
  void HandleRewardedAdFailedToLoad(const std::string& message);
  void HandleRewardedAdOpening();
  void HandleRewardedAdFailedToShow(const std::string& message);
  void OnSuccess();
  void HandleRewardedAdClosed();

 private:
  void onInitializationComplete();
  void subscribeInterstitial();
  void unsubscribeInterstitial();
  // The delay to wait before the next try, doubling the one after it.
  static float nextRetryDelay(float& delay);

  bool toldEmptyInterstitials_ = false;
};

}  // namespace mh
