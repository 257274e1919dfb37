/*
 * Reads single pixels by image position or by canvas point; anything outside the image comes back
 * as all zeros, alpha included.
 */
#include "platform/render/PixelImage.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ProjectSettings.h"

namespace mh {

Rgba8 PixelImage::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {};
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

Rgba8 PixelImage::atCanvas(float x, float y) const {
  const LogicalScreen& screen = Project::screen();
  const float sx = static_cast<float>(width) / screen.width, sy = static_cast<float>(height) / screen.height;
  // Rows run from the top, so y is flipped. Flooring keeps slightly negative points outside
  // instead of truncating them to pixel 0.
  return at(static_cast<int>(std::floor(x * sx)), static_cast<int>(std::floor((screen.height - y) * sy)));
}

}  // namespace mh
