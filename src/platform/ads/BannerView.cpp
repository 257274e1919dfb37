/*
 * Passes show and hide to the live backend; without one, both return and the hidden flag stays
 * unchanged.
 */
#include "platform/ads/BannerView.h"

#include "platform/ads/AdsBackend.h"

namespace mh {

void BannerView::show() {
  AdsBackend* backend = liveBackend();
  if (!backend) return;
  hidden_ = false;
  backend->show(id());
}

void BannerView::hide() {
  AdsBackend* backend = liveBackend();
  if (!backend) return;
  hidden_ = true;
  backend->hide(id());
}

}  // namespace mh
