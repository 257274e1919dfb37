#pragma once
// The ads port: what the game needs of a mobile-ads SDK. A backend (the offline house ads, the
// scripted one for tests, a real SDK on a phone) implements it. The game calls it on the frame
// thread only; the backend may raise its events on any thread of its own, at any time, by
// posting them to the inbox it was connected to. The runtime hands them to the game on the
// frame thread (see MobileAds), so a backend never calls game code.
#include <cstdint>

#include "platform/ads/AdRequest.h"
#include "platform/ads/AdTypes.h"

namespace mh {

class AdEventInbox;
class World;

class AdsBackend {
 public:
  virtual ~AdsBackend() = default;

  // Where every event goes, from any thread, for as long as the backend lives. Called once,
  // before any other call.
  virtual void connect(AdEventInbox& inbox) = 0;
  // Starts the SDK; posts InitializationComplete with this token when it is ready. Every call
  // is answered, also when the SDK was already started.
  virtual void initialize(std::uint64_t token) = 0;
  // The mediation partner's data-protection consent: true when the player agreed to
  // personalised ads.
  virtual void setMediationConsent(bool consent) = 0;
  // Whether the app pauses while a full-screen ad covers it (only iOS SDKs act on it).
  virtual void setAppPausedWhileFullScreen(bool paused) = 0;

  // Makes an ad; `id` is new and names it in every later call and event.
  virtual void create(AdId id, const AdUnit& unit) = 0;
  // Loads it; posts Loaded or FailedToLoad (with the network's message). A banner shows itself
  // once loaded unless hidden.
  virtual void load(AdId id, const AdRequest& request) = 0;
  // Banners: shows it again. Interstitial and rewarded ads: shows the loaded ad over the game
  // (Opening, then Closed; rewarded ads also EarnedReward, or FailedToShow when it cannot).
  virtual void show(AdId id) = 0;
  // Banners: hides it; it stays loaded.
  virtual void hide(AdId id) = 0;
  // Removes the ad. Events about it still on their way are dropped on the frame thread.
  virtual void destroy(AdId id) = 0;

  // Once a frame, on the frame thread, before the frame's events are handed over: backends
  // that draw their ads with the game's own UI do it here.
  virtual void onFrame(World& /*world*/, float /*dt*/) {}
};

}  // namespace mh
