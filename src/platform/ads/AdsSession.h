#pragma once
// One run of an ads SDK behind the port: the backend, the inbox its events arrive in, the ads
// made through it and the initialize calls still waiting for their answer. MobileAds owns it;
// ad handles keep it only weakly, so a handle that outlives its world does nothing.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "platform/ads/AdEventInbox.h"
#include "platform/ads/AdsBackend.h"

namespace mh {

class AdHandle;

class AdsSession {
 public:
  explicit AdsSession(std::unique_ptr<AdsBackend> backend);
  ~AdsSession();
  AdsSession(const AdsSession&) = delete;
  AdsSession& operator=(const AdsSession&) = delete;

  // The SDK behind the port, and where it leaves its events.
  AdsBackend& backend() { return *backend_; }
  AdEventInbox& inbox() { return inbox_; }

  // A new token for an initialize call; the callback runs once its answer is handed over.
  std::uint64_t awaitInitialization(std::function<void()> onComplete);
  // An id no ad of this session has had.
  AdId newAdId() { return nextAdId_++; }
  // Events for `id` go to `handle` while it lives and until the ad is forgotten.
  void track(AdId id, std::weak_ptr<AdHandle> handle);
  void forget(AdId id);

  // Frame thread: hands every event posted so far to the handle or callback it is for, in the
  // order they were posted; events about ads that are gone are dropped. Returns how many
  // events were taken.
  std::size_t deliverPending();

 private:
  void deliver(const AdEvent& event);

  // Declared before the backend so that it outlives the backend's threads.
  AdEventInbox inbox_;
  std::unique_ptr<AdsBackend> backend_;
  std::map<AdId, std::weak_ptr<AdHandle>> ads_;
  std::map<std::uint64_t, std::function<void()>> initializeCallbacks_;
  std::uint64_t nextToken_ = 1;
  AdId nextAdId_ = 1;
};

}  // namespace mh
