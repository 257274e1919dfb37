/*
 * Owns the one ads session and makes every ad through it. The session is created on first need
 * with the scripted backend, or by useBackend with a given one, and each new ad is registered
 * there before the backend is told of it. Once a frame, after input, the backend is advanced first
 * and the events that have arrived are then delivered to the game.
 */
#include "platform/ads/MobileAds.h"

#include <utility>

#include "platform/ads/AdsSession.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"
#include "platform/ads/ScriptedAdsBackend.h"

namespace mh {

namespace {

template <class Handle>
std::shared_ptr<Handle> makeAd(const std::shared_ptr<AdsSession>& session, const AdHandle::Key& key, AdUnit unit) {
  const AdId id = session->newAdId();
  auto handle = std::make_shared<Handle>(key, session, id, unit);
  // Tracked before the backend's create, so the session already knows the handle when the SDK can
  // first raise an event for this id.
  session->track(id, handle);
  session->backend().create(id, unit);
  return handle;
}

}  // namespace

MobileAds::MobileAds(World&) {}

MobileAds::~MobileAds() = default;

void MobileAds::useBackend(std::unique_ptr<AdsBackend> backend) {
  session_.reset();
  // A null backend leaves no session at all; the next call of session() then makes the scripted
  // one.
  if (backend) session_ = std::make_shared<AdsSession>(std::move(backend));
}

AdsSession& MobileAds::session() {
  if (!session_) session_ = std::make_shared<AdsSession>(std::make_unique<ScriptedAdsBackend>());
  return *session_;
}

AdsBackend& MobileAds::backend() { return session().backend(); }

void MobileAds::initialize(std::function<void()> onComplete) {
  // The callback is stored first and the token names it, so even an immediate answer finds it
  // waiting.
  const std::uint64_t token = session().awaitInitialization(std::move(onComplete));
  backend().initialize(token);
}

void MobileAds::setMediationConsent(bool consent) { backend().setMediationConsent(consent); }

void MobileAds::setAppPausedWhileFullScreen(bool paused) { backend().setAppPausedWhileFullScreen(paused); }

std::shared_ptr<BannerView> MobileAds::createBanner(std::string unitId, AdSize size, AdPosition position) {
  // Called for its side effect: session_ may still be null, and makeAd dereferences it.
  session();
  return makeAd<BannerView>(session_, AdHandle::Key{}, {AdFormat::Banner, std::move(unitId), size, position});
}

std::shared_ptr<InterstitialAd> MobileAds::createInterstitial(std::string unitId) {
  session();
  return makeAd<InterstitialAd>(session_, AdHandle::Key{}, {AdFormat::Interstitial, std::move(unitId)});
}

std::shared_ptr<RewardedAd> MobileAds::createRewarded(std::string unitId) {
  session();
  return makeAd<RewardedAd>(session_, AdHandle::Key{}, {AdFormat::Rewarded, std::move(unitId)});
}

std::size_t MobileAds::deliverEvents() { return session_ ? session_->deliverPending() : 0; }

void MobileAds::onFrame(World& world, FramePhase phase, float dt) {
  if (phase != FramePhase::AfterInput || !session_) return;
  // The session may be replaced by a handler; keep this one alive until its frame is done.
  const std::shared_ptr<AdsSession> running = session_;
  // Runs before the delivery so that events raised during this step still reach the game in the
  // same frame.
  running->backend().onFrame(world, dt);
  running->deliverPending();
}

}  // namespace mh
