/*
 * Passes a show request to the live backend, if there is one, and raises the two events particular
 * to rewarded ads, leaving other kinds to AdHandle.
 */
#include "platform/ads/RewardedAd.h"

#include "platform/ads/AdsBackend.h"

namespace mh {

void RewardedAd::show() {
  AdsBackend* backend = liveBackend();
  if (!backend) return;
  markShown();
  backend->show(id());
}

bool RewardedAd::raise(const AdEvent& event) {
  switch (event.kind) {
    case AdEventKind::FailedToShow: failedToShow.raise(event.message); return true;
    case AdEventKind::EarnedReward: earnedReward.raise(); return true;
    default: return AdHandle::raise(event);
  }
}

}  // namespace mh
