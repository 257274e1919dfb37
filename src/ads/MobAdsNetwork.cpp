/*
 * Runs banner, interstitial and rewarded ads through the MobileAds service, from one manager that
 * outlives scene loads. InitializeAds has to come first: its answer reaches
 * onInitializationComplete, which loads the formats switched on. After that the ads' own events
 * drive the work: an interstitial or rewarded ad that closes or fails to load is unsubscribed and
 * replaced, with a growing pause after failed loads. Interstitials and rewarded ads are shown only
 * if already loaded. A rewarded ad's outcome goes back to the caller through two stored actions.
 */
#include "ads/MobAdsNetwork.h"

#include <algorithm>

#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/RewardedAd.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/storage/LinkOpener.h"
#include "platform/storage/Settings.h"
#include "platform/storage/Storage.h"

namespace mh {

void MobAdsNetwork::describe(Fields<MobAdsNetwork>& f) {
  f.field("BannerID", &MobAdsNetwork::BannerID);
  f.field("RewardedVideoId", &MobAdsNetwork::RewardedVideoId);
  f.field("PackageName", &MobAdsNetwork::PackageName);
  f.field("InterstitialIds", &MobAdsNetwork::InterstitialIds);
  f.field("bannerUsed", &MobAdsNetwork::bannerUsed);
  f.field("intersitialUsed", &MobAdsNetwork::intersitialUsed);
  f.field("rewardedAdUsed", &MobAdsNetwork::rewardedAdUsed);
  f.state("interstitialCounter", &MobAdsNetwork::interstitialCounter);
  f.state("initialized", &MobAdsNetwork::initialized);
  f.state("interstitialRetryDelay", &MobAdsNetwork::interstitialRetryDelay);
  f.state("rewardedRetryDelay", &MobAdsNetwork::rewardedRetryDelay);
  f.method("InitializeAds", &MobAdsNetwork::InitializeAds);
  f.method("showBanner", &MobAdsNetwork::showBanner);
  f.method("HideBanner", &MobAdsNetwork::HideBanner);
  f.method("ShowInterstitial", &MobAdsNetwork::ShowInterstitial);
  f.method("RateUs", &MobAdsNetwork::RateUs);
  // The cast picks the overload without arguments, as the name alone would be ambiguous.
  // HandleInterstitialFailedToLoad passes this same name to invoke, so the two strings must stay
  // equal.
  f.method("LoadInterstitial", static_cast<void (MobAdsNetwork::*)()>(&MobAdsNetwork::LoadInterstitial));
  f.method("CreateAndLoadRewardedAd", &MobAdsNetwork::CreateAndLoadRewardedAd);
  f.classWide("instance", &MobAdsNetwork::instance);
  f.classWide("bannerView", &MobAdsNetwork::bannerView);
  f.classWide("interstitial", &MobAdsNetwork::interstitial);
  f.classWide("rewardedAd", &MobAdsNetwork::rewardedAd);
}

void MobAdsNetwork::awake() {
  if (instance && instance.get() != this) {
    // The first manager stays for the whole run; a copy in a scene loaded again goes at once.
    gameObject().setActive(false);
    world().destroy(gameObject());
    return;
  }
  // Reached only when no other manager is registered. Callers such as the test panel find the
  // manager through instance, so its object has to survive the scene it came from.
  instance = ref<MobAdsNetwork>();
  world().keepAcrossLoads(gameObject());
}

// Only checks and logs the package name; the ads wait for a call to InitializeAds.
void MobAdsNetwork::start() {
  if (instance && instance->initialized) return;
  if (PackageName.empty()) {
    Log::error("Enter a valid package name in inspector view!");
    return;
  }
  Log::info("Package Name IS :" + PackageName);
}

void MobAdsNetwork::InitializeAds() {
  if (initialized) return;
  // Only a stored 1 counts as consent; a setting never written reads as 0, so it means no.
  const bool consent = Storage::settings().getInt(kConsentKey, 0) == 1;
  MobileAds& ads = world().service<MobileAds>();
  // Passed on before initialize, so that the service knows the choice when it starts.
  ads.setMediationConsent(consent);
  // Every call before the answer asks again; the answer that comes first starts the ads.
  ads.initialize([self = ref<MobAdsNetwork>()] {
    // The answer may come after the manager has gone, so the callback holds a Ref and checks it
    // instead of capturing this.
    if (MobAdsNetwork* manager = self.get()) manager->onInitializationComplete();
  });
}

void MobAdsNetwork::onInitializationComplete() {
  // Later answers to the calls made while waiting would load everything a second time.
  if (initialized) return;
  initialized = true;
  if (intersitialUsed) LoadInterstitial(0);
  if (bannerUsed) loadBanner();
  if (rewardedAdUsed) CreateAndLoadRewardedAd();
  // Matches the identifier loaded above: LoadInterstitial(0) leaves the counter alone, and the
  // rotation counts on from here.
  interstitialCounter = 0;
  world().service<MobileAds>().setAppPausedWhileFullScreen(true);
}

void MobAdsNetwork::showBanner() {
  if (bannerView) bannerView->show();
}

void MobAdsNetwork::HideBanner() {
  if (bannerView) bannerView->hide();
}

void MobAdsNetwork::ShowInterstitial() {
  // An ad that isn't ready is skipped silently. The following one is loaded by
  // HandleInterstitialClosed, not here.
  if (interstitial && interstitial->isLoaded()) interstitial->show();
}

// Either action may be empty. With no ad object Fail runs directly and the stored actions stay as
// they were; otherwise both are stored first, because the outcome arrives later through OnSuccess
// or HandleRewardedAdFailedToShow.
void MobAdsNetwork::ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail) {
  if (!rewardedAd) {
    if (Fail) Fail();
    return;
  }
  successAction = std::move(Success);
  failAction = std::move(Fail);
  if (rewardedAd->isLoaded()) {
    rewardedAd->show();
    return;
  }
  // A copy: the action may ask for another ad, which replaces failAction while it runs.
  if (const auto fail = failAction) fail();
  Log::info("Rewarded ad is not ready yet");
}

void MobAdsNetwork::RateUs() { LinkOpener::open(kStoreLinkPrefix + PackageName); }

AdRequest MobAdsNetwork::CreateAdRequest() const {
  AdRequest request;
  request.addKeyword("game");
  // Consent is read again for each request, so a changed setting takes effect with the next ad
  // loaded.
  if (Storage::settings().getInt(kConsentKey, 0) != 1) request.addExtra("npa", "1");
  return request;
}

// Returns the current delay and doubles the stored one up to the cap: a delay of 4 returns 4 and
// leaves 8, or the cap if that is lower. The caller passes its own format's delay, so failing
// interstitials don't slow the rewarded ads.
float MobAdsNetwork::nextRetryDelay(float& delay) {
  const float wait = delay;
  delay = std::min(delay * 2.0f, kLongestRetryDelay);
  return wait;
}

// --- banner ---

void MobAdsNetwork::loadBanner() {
  // The old view is destroyed before its only handle here is overwritten.
  if (bannerView) bannerView->destroy();
  bannerView = world().service<MobileAds>().createBanner(BannerID, AdSize::SmartBanner, AdPosition::Top);
  // Subscribed before loadAd, so no outcome of the load can be missed. The banner's handlers only
  // log; nothing here retries a banner.
  bannerView->loaded.subscribe(*this, &MobAdsNetwork::HandleAdLoaded);
  bannerView->failedToLoad.subscribe(*this, &MobAdsNetwork::HandleAdFailedToLoad);
  bannerView->opening.subscribe(*this, &MobAdsNetwork::HandleAdOpened);
  bannerView->closed.subscribe(*this, &MobAdsNetwork::HandleAdClosed);
  bannerView->leftApplication.subscribe(*this, &MobAdsNetwork::HandleAdLeftApplication);
  bannerView->loadAd(CreateAdRequest());
}

void MobAdsNetwork::HandleAdLoaded() { Log::info("HandleAdLoaded event received"); }

void MobAdsNetwork::HandleAdFailedToLoad(const std::string& message) {
  Log::info("HandleFailedToReceiveAd event received with message: " + message);
}

void MobAdsNetwork::HandleAdOpened() { Log::info("HandleAdOpened event received"); }

void MobAdsNetwork::HandleAdClosed() { Log::info("HandleAdClosed event received"); }

void MobAdsNetwork::HandleAdLeftApplication() { Log::info("HandleAdLeftApplication event received"); }

// --- interstitial rotation ---

void MobAdsNetwork::LoadInterstitial(int id) {
  if (InterstitialIds.empty()) {
    // Nothing to rotate through: without this the rotation would call itself for ever.
    if (!toldEmptyInterstitials_) Log::info("No interstitial is loaded: InterstitialIds is empty");
    // Keeps the message to one line in the log, however often a load is asked for.
    toldEmptyInterstitials_ = true;
    return;
  }
  // An identifier out of range moves on to the next in the rotation. The two overloads call each
  // other, and this ends because the list isn't empty and the rotation arrives at a valid index.
  if (id < 0 || id >= static_cast<int>(InterstitialIds.size())) {
    LoadInterstitial();
    return;
  }
  if (interstitial) interstitial->destroy();
  interstitial = world().service<MobileAds>().createInterstitial(InterstitialIds[static_cast<size_t>(id)]);
  // The handlers belong to this one ad object, so each new ad needs them again, and before its
  // load begins.
  subscribeInterstitial();
  interstitial->loadAd(CreateAdRequest());
}

// Steps to the next identifier and wraps round. With three, a counter of 0 becomes 1 and then 2,
// loading those; the next step gives 3, which is past the end, so it returns to 0. With one
// identifier, that one is loaded again each time.
void MobAdsNetwork::LoadInterstitial() {
  ++interstitialCounter;
  if (interstitialCounter < static_cast<int>(InterstitialIds.size())) {
    LoadInterstitial(interstitialCounter);
  } else {
    interstitialCounter = 0;
    LoadInterstitial(0);
  }
}

void MobAdsNetwork::subscribeInterstitial() {
  interstitial->loaded.subscribe(*this, &MobAdsNetwork::HandleInterstitialLoaded);
  interstitial->failedToLoad.subscribe(*this, &MobAdsNetwork::HandleInterstitialFailedToLoad);
  interstitial->opening.subscribe(*this, &MobAdsNetwork::HandleInterstitialOpened);
  interstitial->closed.subscribe(*this, &MobAdsNetwork::HandleInterstitialClosed);
  interstitial->leftApplication.subscribe(*this, &MobAdsNetwork::HandleInterstitialLeftApplication);
}

// Must mirror subscribeInterstitial: a handler left out here would go on receiving events from an
// ad already finished with.
void MobAdsNetwork::unsubscribeInterstitial() {
  if (!interstitial) return;
  interstitial->loaded.unsubscribe(*this, &MobAdsNetwork::HandleInterstitialLoaded);
  interstitial->failedToLoad.unsubscribe(*this, &MobAdsNetwork::HandleInterstitialFailedToLoad);
  interstitial->opening.unsubscribe(*this, &MobAdsNetwork::HandleInterstitialOpened);
  interstitial->closed.unsubscribe(*this, &MobAdsNetwork::HandleInterstitialClosed);
  interstitial->leftApplication.unsubscribe(*this, &MobAdsNetwork::HandleInterstitialLeftApplication);
}

void MobAdsNetwork::HandleInterstitialLoaded() {
  Log::info("HandleInterstitialLoaded event received");
  // A success ends the row of failures, so the next failure waits the shortest time again.
  interstitialRetryDelay = kFirstRetryDelay;
}

void MobAdsNetwork::HandleInterstitialFailedToLoad(const std::string& message) {
  Log::info("HandleInterstitialFailedToLoad event received with message: " + message);
  // The failed ad stays in interstitial until the retry replaces it; unsubscribed, it can't
  // schedule a second retry in the meantime.
  unsubscribeInterstitial();
  // The next identifier, after a pause that grows with every failure in a row.
  invoke("LoadInterstitial", nextRetryDelay(interstitialRetryDelay));
}

void MobAdsNetwork::HandleInterstitialOpened() { Log::info("HandleInterstitialOpened event received"); }

void MobAdsNetwork::HandleInterstitialClosed() {
  Log::info("HandleInterstitialClosed event received");
  unsubscribeInterstitial();
  // Loads the next identifier at once, with no pause, since closing isn't a failure.
  LoadInterstitial();
}

void MobAdsNetwork::HandleInterstitialLeftApplication() { Log::info("HandleInterstitialLeftApplication event received"); }

// --- rewarded ad ---

void MobAdsNetwork::CreateAndLoadRewardedAd() {
  rewardedAd = world().service<MobileAds>().createRewarded(RewardedVideoId);
  rewardedAd->loaded.subscribe(*this, &MobAdsNetwork::HandleRewardedAdLoaded);
  rewardedAd->failedToLoad.subscribe(*this, &MobAdsNetwork::HandleRewardedAdFailedToLoad);
  rewardedAd->opening.subscribe(*this, &MobAdsNetwork::HandleRewardedAdOpening);
  rewardedAd->failedToShow.subscribe(*this, &MobAdsNetwork::HandleRewardedAdFailedToShow);
  // The reward has its own event, apart from closing: OnSuccess pays out, while
  // HandleRewardedAdClosed fetches the next ad.
  rewardedAd->earnedReward.subscribe(*this, &MobAdsNetwork::OnSuccess);
  rewardedAd->closed.subscribe(*this, &MobAdsNetwork::HandleRewardedAdClosed);
  rewardedAd->loadAd(CreateAdRequest());
}

// The counterpart of the subscriptions in CreateAndLoadRewardedAd; a handler added there has to be
// added here too.
void MobAdsNetwork::RemoveRewardedEvents() {
  if (!rewardedAd) return;
  rewardedAd->loaded.unsubscribe(*this, &MobAdsNetwork::HandleRewardedAdLoaded);
  rewardedAd->failedToLoad.unsubscribe(*this, &MobAdsNetwork::HandleRewardedAdFailedToLoad);
  rewardedAd->opening.unsubscribe(*this, &MobAdsNetwork::HandleRewardedAdOpening);
  rewardedAd->failedToShow.unsubscribe(*this, &MobAdsNetwork::HandleRewardedAdFailedToShow);
  rewardedAd->earnedReward.unsubscribe(*this, &MobAdsNetwork::OnSuccess);
  rewardedAd->closed.unsubscribe(*this, &MobAdsNetwork::HandleRewardedAdClosed);
}

void MobAdsNetwork::HandleRewardedAdLoaded() {
  Log::info("RewardedAdLoaded event received");
  rewardedRetryDelay = kFirstRetryDelay;
}

void MobAdsNetwork::HandleRewardedAdFailedToLoad(const std::string& message) {
  RemoveRewardedEvents();
  // Asks for the same RewardedVideoId again, as there is no rotation here. The method is found by
  // the name given in describe.
  invoke("CreateAndLoadRewardedAd", nextRetryDelay(rewardedRetryDelay));
  Log::info("RewardedAdFailedToLoad event received with message: " + message);
}

void MobAdsNetwork::HandleRewardedAdOpening() { Log::info("RewardedAdOpening event received"); }

void MobAdsNetwork::HandleRewardedAdFailedToShow(const std::string& message) {
  RemoveRewardedEvents();
  // Tells the caller of ShowRewardedAd that no reward is coming. The copy keeps the action intact
  // should it ask for another ad and so replace failAction.
  if (const auto fail = failAction) fail();
  // No pause here: the ad had loaded and only its showing failed, so the retry delay is left
  // alone.
  CreateAndLoadRewardedAd();
  Log::info("RewardedAdFailedToShow event received with message: " + message);
}

void MobAdsNetwork::OnSuccess() {
  // Copied for the same reason as failAction: the reward may lead straight to another
  // ShowRewardedAd, which assigns successAction while it runs.
  if (const auto success = successAction) success();
}

void MobAdsNetwork::HandleRewardedAdClosed() {
  RemoveRewardedEvents();
  // Replaces the ad whether or not a reward was earned, so that one can be ready for the next
  // request.
  CreateAndLoadRewardedAd();
  Log::info("RewardedAdClosed event received");
}

}  // namespace mh
