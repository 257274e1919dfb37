/*
 * Shows a loaded interstitial, marking it shown before the backend is asked.
 */
#include "platform/ads/InterstitialAd.h"

#include "platform/ads/AdsBackend.h"

namespace mh {

void InterstitialAd::show() {
  AdsBackend* backend = liveBackend();
  if (!backend || !isLoaded()) return;
  markShown();
  backend->show(id());
}

}  // namespace mh
