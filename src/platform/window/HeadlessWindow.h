#pragma once
// The window of a headless run: no events come from it (the input script feeds the input
// directly) and frames are not shown; screenshots draw the current frame on demand instead.
#include "platform/window/Window.h"

namespace mh {

class HeadlessWindow final : public Window {
 public:
  bool pumpEvents(Input&) override { return true; }
  void present(World&) override {}
  // The logical screen, unscaled.
  WindowState state() const override;
  bool waitsForRefresh() const override { return false; }
};

}  // namespace mh
