#pragma once
// The game's handle on one ad of the SDK: loading it, its loaded state as the frame thread last
// heard it, and the events the game subscribes to. Events reach the handle on the frame thread
// only (MobileAds hands them over). Destroying the handle destroys the ad.
#include <memory>
#include <string>

#include "platform/ads/AdRequest.h"
#include "platform/ads/AdTypes.h"
#include "platform/scene/Event.h"

namespace mh {

class AdsBackend;
class AdsSession;

class AdHandle {
 public:
  // Only MobileAds makes handles.
  class Key {
    Key() = default;
    friend class MobileAds;
  };
  AdHandle(Key, std::weak_ptr<AdsSession> session, AdId id, AdUnit unit);
  virtual ~AdHandle();
  AdHandle(const AdHandle&) = delete;
  AdHandle& operator=(const AdHandle&) = delete;

  Event<> loaded;
  Event<const std::string&> failedToLoad;
  Event<> opening;
  Event<> closed;
  Event<> leftApplication;

  AdId id() const { return id_; }
  const AdUnit& unit() const { return unit_; }
  // From its Loaded event until it is loaded again, destroyed or (full-screen ads) shown.
  bool isLoaded() const { return loaded_; }
  bool isDestroyed() const { return destroyed_; }

  // Loads the ad with a fresh request; whatever it held before is dropped.
  void loadAd(const AdRequest& request);
  // Destroys the ad now; the handle stays, does nothing more and hears no more events.
  void destroy();

 protected:
  // The backend while the ad lives and its session runs, else null.
  AdsBackend* liveBackend() const;
  void markShown() { loaded_ = false; }
  // Raises the event that matches; returns false for kinds this handle has no event for.
  virtual bool raise(const AdEvent& event);

 private:
  friend class AdsSession;
  void deliver(const AdEvent& event);

  std::weak_ptr<AdsSession> session_;
  AdId id_;
  AdUnit unit_;
  bool loaded_ = false;
  bool destroyed_ = false;
};

}  // namespace mh
