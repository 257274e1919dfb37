#pragma once
// The ads SDK as the game sees it: one per world, reached through world.service<MobileAds>().
// It starts the SDK, passes on the consent, makes banner, interstitial and rewarded ads, and
// hands the SDK's events to the game. SDKs raise their events on threads of their own; this
// service collects them and delivers them on the frame thread, at the start of each frame
// before any game code runs, so handlers may touch the scene, the log and the game's state.
//
//   auto& ads = world().service<MobileAds>();
//   ads.initialize([self = ref<MyComponent>()] { if (self) self->onAdsReady(); });
//   auto banner = ads.createBanner(id, AdSize::SmartBanner, AdPosition::Top);
//   banner->loaded.subscribe(*this, &MyComponent::onBannerLoaded);
//   banner->loadAd(AdRequest().addKeyword("game"));
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdTypes.h"
#include "platform/scene/WorldService.h"

namespace mh {

class AdsBackend;
class AdsSession;
class BannerView;
class InterstitialAd;
class RewardedAd;

class MobileAds : public WorldService {
 public:
  explicit MobileAds(World& world);
  ~MobileAds() override;

  // Puts an SDK behind the port (the app chooses it at start). Ads made before keep their
  // handles but are gone from the SDK and hear nothing more. Without a choice, the scripted
  // backend fills every load on the frame clock.
  void useBackend(std::unique_ptr<AdsBackend> backend);
  AdsBackend& backend();

  // Asks the SDK to start; onComplete runs on the frame thread when it answers. Every call is
  // answered, also after the SDK has started.
  void initialize(std::function<void()> onComplete);
  // The mediation partner's data-protection consent flag.
  void setMediationConsent(bool consent);
  // Whether the app pauses while a full-screen ad covers it (iOS only).
  void setAppPausedWhileFullScreen(bool paused);

  // New ads of the SDK; they load when asked.
  std::shared_ptr<BannerView> createBanner(std::string unitId, AdSize size, AdPosition position);
  std::shared_ptr<InterstitialAd> createInterstitial(std::string unitId);
  std::shared_ptr<RewardedAd> createRewarded(std::string unitId);

  // Hands every event that has arrived to the game now (the frame does this after input).
  // Returns how many there were.
  std::size_t deliverEvents();

  void onFrame(World& world, FramePhase phase, float dt) override;

 private:
  AdsSession& session();

  std::shared_ptr<AdsSession> session_;
};

}  // namespace mh
