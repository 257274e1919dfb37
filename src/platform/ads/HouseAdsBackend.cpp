/*
 * Keeps each ad's stage under a mutex and raises events through tasks on the SDK thread, which
 * post them to the inbox. A load goes to the subclass through startLoad and comes back through
 * finishLoadLater to finishLoad. Each frame, onFrame copies out what should be visible and passes
 * it to the views, whose taps and countdown call back in here. The inbox pointer starts null, so
 * connect must come before anything that raises an event.
 */
#include "platform/ads/HouseAdsBackend.h"

#include <utility>

#include "platform/ads/AdEventInbox.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/storage/LinkOpener.h"

namespace mh {

HouseAdsBackend::HouseAdsBackend() : self_(std::make_shared<HouseAdsBackend*>(this)) {
  views_.setActions({
      [this](AdId) { closeFullScreenAd(); },
      [this](AdId id) { clickThrough(id); },
      [this](AdId id) { earnReward(id); },
  });
}

HouseAdsBackend::~HouseAdsBackend() = default;

void HouseAdsBackend::connect(AdEventInbox& inbox) { inbox_ = &inbox; }

void HouseAdsBackend::setMediationConsent(bool consent) { consent_ = consent; }

void HouseAdsBackend::setAppPausedWhileFullScreen(bool paused) { paused_ = paused; }

void HouseAdsBackend::create(AdId id, const AdUnit& unit) {
  const std::lock_guard lock(mutex_);
  ads_.insert_or_assign(id, Ad{unit});
}

void HouseAdsBackend::load(AdId id, const AdRequest& request) {
  AdUnit unit;
  std::uint64_t loadNumber = 0;
  {
    const std::lock_guard lock(mutex_);
    const auto it = ads_.find(id);
    // A load for an unknown ad or one on the screen is ignored: it is not recorded and gets no
    // event.
    if (it == ads_.end() || it->second.stage == Stage::Showing) return;
    it->second.stage = Stage::Loading;
    // If load 2 starts while load 1 is under way, the answer to load 1 finds number 2 here and is
    // dropped.
    loadNumber = ++it->second.loadNumber;
    unit = it->second.unit;
  }
  // Works on the copied unit, so the subclass's startLoad runs without the mutex held.
  loads_.push_back({id, unit, request});
  startLoad(id, loadNumber, unit);
}

void HouseAdsBackend::show(AdId id) {
  // Asked before the mutex is taken; a refusal here wins over the two messages below, while a
  // banner ignores it.
  std::optional<std::string> refusal = refuseShow(id);
  {
    const std::lock_guard lock(mutex_);
    const auto it = ads_.find(id);
    if (it == ads_.end()) return;
    Ad& ad = it->second;
    if (ad.unit.format == AdFormat::Banner) {
      ad.hidden = false;
      return;
    }
    if (!refusal && ad.stage != Stage::Loaded) refusal = kNotLoadedMessage;
    // Checked and claimed under the same lock, so two ads cannot both take the screen.
    if (!refusal && fullScreen_ != 0) refusal = kBusyMessage;
    if (!refusal) {
      ad.stage = Stage::Showing;
      fullScreen_ = id;
      // Lets an ad that was loaded and shown again earn its reward again.
      rewarded_ = 0;
    }
  }
  if (refusal)
    emit(AdEventKind::FailedToShow, id, *refusal);
  else
    emit(AdEventKind::Opening, id);
}

void HouseAdsBackend::hide(AdId id) {
  const std::lock_guard lock(mutex_);
  if (const auto it = ads_.find(id); it != ads_.end() && it->second.unit.format == AdFormat::Banner)
    it->second.hidden = true;
}

void HouseAdsBackend::destroy(AdId id) {
  const std::lock_guard lock(mutex_);
  ads_.erase(id);
  // Frees the screen without a Closed event; the next onFrame removes the view.
  if (fullScreen_ == id) fullScreen_ = 0;
}

void HouseAdsBackend::closeFullScreenAd() {
  AdId closed = 0;
  {
    const std::lock_guard lock(mutex_);
    // Taking the id and clearing it in one step means a second close finds 0 and raises nothing.
    closed = std::exchange(fullScreen_, 0);
    if (const auto it = ads_.find(closed); it != ads_.end()) it->second.stage = Stage::Used;
  }
  if (closed != 0) emit(AdEventKind::Closed, closed);
}

void HouseAdsBackend::earnReward(AdId id) {
  {
    const std::lock_guard lock(mutex_);
    // A reward counts only while its ad is on the screen, and once per showing.
    if (fullScreen_ != id || rewarded_ == id) return;
    rewarded_ = id;
  }
  emit(AdEventKind::EarnedReward, id);
}

void HouseAdsBackend::clickThrough(AdId id) {
  LinkOpener::open(kClickThroughLink, [self = std::weak_ptr<HouseAdsBackend*>(self_), id] {
    // The gate may answer long after the tap: only an SDK still running reports it.
    if (const auto backend = self.lock()) (*backend)->emit(AdEventKind::LeftApplication, id);
  });
}

AdId HouseAdsBackend::fullScreenAd() const {
  const std::lock_guard lock(mutex_);
  return fullScreen_;
}

std::size_t HouseAdsBackend::liveAds() const {
  const std::lock_guard lock(mutex_);
  return ads_.size();
}

void HouseAdsBackend::emit(AdEventKind kind, AdId id, std::string message) {
  // Even with no delay the event is raised from the SDK thread, not inside the caller's own call.
  sdk_.post([this, event = AdEvent{kind, id, std::move(message)}] { inbox_->post(event); }, eventDelay());
}

void HouseAdsBackend::finishLoadLater(AdId id, std::uint64_t loadNumber, bool filled, std::string message,
                                      SdkThread::Clock::duration delay) {
  sdk_.post([this, id, loadNumber, filled, message = std::move(message)] { finishLoad(id, loadNumber, filled, message); },
            delay);
}

void HouseAdsBackend::finishInitializeLater(std::uint64_t token, SdkThread::Clock::duration delay) {
  sdk_.post([this, token] { inbox_->post({AdEventKind::InitializationComplete, token, {}}); }, delay);
}

// SDK thread.
void HouseAdsBackend::finishLoad(AdId id, std::uint64_t loadNumber, bool filled, const std::string& message) {
  {
    const std::lock_guard lock(mutex_);
    const auto it = ads_.find(id);
    // The stage check also drops a second answer to the same load.
    if (it == ads_.end() || it->second.loadNumber != loadNumber || it->second.stage != Stage::Loading) return;
    it->second.stage = filled ? Stage::Loaded : Stage::Failed;
  }
  // Posted after the stage is set, so a game that shows the ad on hearing Loaded finds it ready.
  inbox_->post(filled ? AdEvent{AdEventKind::Loaded, id, {}} : AdEvent{AdEventKind::FailedToLoad, id, message});
}

// Like fullScreenToShow, reads the ads without locking: the caller must hold the mutex. A banner
// being loaded again is passed over until it is filled, so an older one may show meanwhile.
std::optional<HouseAdViews::Banner> HouseAdsBackend::bannerToShow() const {
  // The newest loaded banner that is not hidden; there is room for one strip.
  for (auto it = ads_.rbegin(); it != ads_.rend(); ++it) {
    const Ad& ad = it->second;
    if (ad.unit.format == AdFormat::Banner && ad.stage == Stage::Loaded && !ad.hidden)
      return HouseAdViews::Banner{it->first, ad.unit.position};
  }
  return std::nullopt;
}

std::optional<HouseAdViews::FullScreen> HouseAdsBackend::fullScreenToShow() const {
  // While nothing is shown this looks up 0, which is never an ad, and finds none.
  const auto it = ads_.find(fullScreen_);
  if (it == ads_.end()) return std::nullopt;
  return HouseAdViews::FullScreen{it->first, it->second.unit.format, it->second.unit.unitId};
}

void HouseAdsBackend::onFrame(World& world, float dt) {
  std::optional<HouseAdViews::Banner> banner;
  std::optional<HouseAdViews::FullScreen> fullScreen;
  {
    const std::lock_guard lock(mutex_);
    banner = bannerToShow();
    fullScreen = fullScreenToShow();
  }
  // A full-screen ad answers the back key as a phone's SDK does: it closes, and the game under
  // it never sees the press (a room would otherwise be left unseen behind the ad).
  if (fullScreen && world.input().keyDown(Key::Escape)) {
    world.input().swallowKey(Key::Escape);
    closeFullScreenAd();
    // This copy was taken before the close; left set, it would keep the ad on the screen for one
    // more frame.
    fullScreen.reset();
  }
  // Called with the mutex released: the countdown's end calls earnReward, which locks it again,
  // and a std::mutex cannot be locked twice by one thread.
  views_.update(world, banner, fullScreen, dt);
}

}  // namespace mh
