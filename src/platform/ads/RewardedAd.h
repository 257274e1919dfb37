#pragma once
// A rewarded ad: a full-screen ad the player chooses to watch for a reward. It reports the
// reward when it has been watched long enough, and closed when it goes away (with or without
// the reward), or failed-to-show when it could not be shown at all.
#include "platform/ads/AdHandle.h"

namespace mh {

class RewardedAd : public AdHandle {
 public:
  using AdHandle::AdHandle;

  Event<const std::string&> failedToShow;
  Event<> earnedReward;

  // Shows the ad. One that has not loaded is still handed to the SDK, which answers with
  // failed-to-show, as SDKs do.
  void show();

 protected:
  bool raise(const AdEvent& event) override;
};

}  // namespace mh
