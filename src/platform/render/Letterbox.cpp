/*
 * Fits the project's logical screen into an output of any size and maps output pixels back onto
 * it. Both functions read Project::screen() on each call, so a viewport only matches the screen
 * settings it was computed under.
 */
#include "platform/core/ProjectSettings.h"
#include "platform/render/Letterbox.h"

#include <algorithm>
#include <cmath>


namespace mh {

ViewportRect letterbox(int outputWidth, int outputHeight) {
  if (outputWidth <= 0 || outputHeight <= 0) return {};
  const double aspect = Project::screen().aspect();
  const double w = outputWidth, h = outputHeight;
  ViewportRect r;
  // With an aspect of 2, a 1000x400 output (2.5) gives 800x400 at x = 100.
  if (w / h > aspect) {
    // Wider than the game: bars left and right.
    r.height = outputHeight;
    r.width = static_cast<int>(std::lround(h * aspect));
  } else {
    r.width = outputWidth;
    r.height = static_cast<int>(std::lround(w / aspect));
  }
  r.x = (outputWidth - r.width) / 2;
  r.y = (outputHeight - r.height) / 2;
  return r;
}

Vec2 outputToLogical(const ViewportRect& viewport, Vec2 p) {
  if (viewport.width <= 0 || viewport.height <= 0) return {0, 0};
  const float u = (p.x - static_cast<float>(viewport.x)) / static_cast<float>(viewport.width);
  const float v = (p.y - static_cast<float>(viewport.y)) / static_cast<float>(viewport.height);
  const LogicalScreen& screen = Project::screen();
  // A point on a bar lands on the nearest screen edge; v is flipped because logical y runs up.
  return {std::clamp(u, 0.0f, 1.0f) * screen.width, (1.0f - std::clamp(v, 0.0f, 1.0f)) * screen.height};
}

}  // namespace mh
