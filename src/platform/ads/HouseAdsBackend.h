#pragma once
// What the game's own ads SDKs share (the offline one of the desktop and the scripted one of
// tests): they serve friendly "house ads" drawn with the game's UI, keep the state of every ad,
// remember what was asked of them, and raise every event on an SDK thread of their own. When a
// load or the start-up is over is left to the subclass.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdsBackend.h"
#include "platform/ads/HouseAdViews.h"
#include "platform/ads/SdkThread.h"

namespace mh {

class HouseAdsBackend : public AdsBackend {
 public:
  // Where a player who taps a house ad is sent (after the parental gate): the studio's page.
  static constexpr const char* kClickThroughLink = "market://search?q=pub:Meadow+House";
  static constexpr const char* kNotLoadedMessage = "The ad has not loaded yet";
  static constexpr const char* kBusyMessage = "Another ad is on the screen";

  HouseAdsBackend();
  ~HouseAdsBackend() override;

  void connect(AdEventInbox& inbox) override;
  void setMediationConsent(bool consent) override;
  void setAppPausedWhileFullScreen(bool paused) override;
  void create(AdId id, const AdUnit& unit) override;
  void load(AdId id, const AdRequest& request) override;
  void show(AdId id) override;
  void hide(AdId id) override;
  void destroy(AdId id) override;
  void onFrame(World& world, float dt) override;

  // What a player does with the ad on the screen; the views call these, tests may too.
  // Closes the full-screen ad (no reward if the countdown has not ended).
  void closeFullScreenAd();
  // Follows an ad out of the game: the link opens once the parental gate lets it.
  void clickThrough(AdId id);
  // The full-screen ad being shown, or 0.
  AdId fullScreenAd() const;

  // What the SDK was asked, for tests and the dump.
  struct LoadRecord {
    AdId id = 0;
    AdUnit unit;
    AdRequest request;
  };
  const std::vector<LoadRecord>& loads() const { return loads_; }
  std::optional<bool> mediationConsent() const { return consent_; }
  bool appPausedWhileFullScreen() const { return paused_; }
  int initializeCalls() const { return initializeCalls_; }
  // Ads the SDK holds now.
  std::size_t liveAds() const;
  // Blocks until every event that is due by now has been raised (tests of the SDK thread).
  void waitForEvents() { sdk_.waitIdle(); }

 protected:
  // A load has started (frame thread); the subclass answers it later with finishLoad.
  virtual void startLoad(AdId id, std::uint64_t loadNumber, const AdUnit& unit) = 0;
  // Whether a show should fail on purpose (the scripted SDK); the message when it does.
  virtual std::optional<std::string> refuseShow(AdId /*id*/) { return std::nullopt; }
  // How long the SDK takes to raise an event about something the player did.
  virtual SdkThread::Clock::duration eventDelay() { return SdkThread::Clock::duration::zero(); }

  // On the SDK thread after `delay`: the load ends, filled or with the network's message. An
  // answer to a load that has been replaced or destroyed since is dropped.
  void finishLoadLater(AdId id, std::uint64_t loadNumber, bool filled, std::string message,
                       SdkThread::Clock::duration delay);
  // On the SDK thread after `delay`: the answer to an initialize call.
  void finishInitializeLater(std::uint64_t token, SdkThread::Clock::duration delay);
  void countInitializeCall() { ++initializeCalls_; }

 private:
  enum class Stage { Created, Loading, Loaded, Failed, Showing, Used };
  struct Ad {
    AdUnit unit;
    Stage stage = Stage::Created;
    std::uint64_t loadNumber = 0;
    bool hidden = false;
  };
  void emit(AdEventKind kind, AdId id, std::string message = {});
  void finishLoad(AdId id, std::uint64_t loadNumber, bool filled, const std::string& message);
  void earnReward(AdId id);
  std::optional<HouseAdViews::Banner> bannerToShow() const;
  std::optional<HouseAdViews::FullScreen> fullScreenToShow() const;

  AdEventInbox* inbox_ = nullptr;
  // The ads' state is shared with the SDK thread, which finishes loads.
  mutable std::mutex mutex_;
  std::map<AdId, Ad> ads_;
  AdId fullScreen_ = 0;
  AdId rewarded_ = 0;  // the shown ad whose reward has been earned

  // Frame thread only.
  std::vector<LoadRecord> loads_;
  std::optional<bool> consent_;
  bool paused_ = false;
  int initializeCalls_ = 0;
  HouseAdViews views_;
  // Lets callbacks that outlive the backend (a link waiting for the parental gate) see that.
  std::shared_ptr<HouseAdsBackend*> self_;
  SdkThread sdk_;  // last: stops before anything its tasks touch is gone
};

}  // namespace mh
