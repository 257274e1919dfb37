#pragma once
// The logical screen inside a window of any shape: the largest centred rectangle of its aspect,
// and the mapping from window pixels to logical screen pixels (y up).
#include "platform/core/Math.h"

namespace mh {

struct ViewportRect {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const ViewportRect&, const ViewportRect&) = default;
};

// Output pixels, origin top-left as windows have it.
ViewportRect letterbox(int outputWidth, int outputHeight);
// An output pixel (origin top-left, y down) to logical pixels, clamped to the viewport.
Vec2 outputToLogical(const ViewportRect& viewport, Vec2 outputPixel);

}  // namespace mh
