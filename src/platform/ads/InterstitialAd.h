#pragma once
// An interstitial ad: a full-screen ad shown between two screens of the game, once per load.
#include "platform/ads/AdHandle.h"

namespace mh {

class InterstitialAd : public AdHandle {
 public:
  using AdHandle::AdHandle;

  // Shows the loaded ad over the game (opening, then closed when the player closes it); it
  // needs a new load before it can be shown again. Does nothing unless loaded.
  void show();
};

}  // namespace mh
