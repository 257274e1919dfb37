#pragma once
// A banner ad: a strip along the top or bottom of the screen that shows itself once loaded and
// can be hidden and shown again without a new load.
#include "platform/ads/AdHandle.h"

namespace mh {

class BannerView : public AdHandle {
 public:
  using AdHandle::AdHandle;

  // Shows the banner again after hide(); a banner that has not loaded shows once it loads.
  void show();
  // Hides the banner; it stays loaded.
  void hide();
  bool isHidden() const { return hidden_; }

 private:
  bool hidden_ = false;
};

}  // namespace mh
