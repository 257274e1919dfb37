#pragma once
// Pixels in memory: four bytes (r, g, b, a) a pixel, rows from the top. What a screenshot is read
// into and what art is rasterised into before it becomes a texture.
#include <cstdint>
#include <vector>

namespace mh {

struct Rgba8 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const Rgba8&, const Rgba8&) = default;
};

struct PixelImage {
  int width = 0;
  int height = 0;
  // Rows from the top, four bytes (r, g, b, a) a pixel.
  std::vector<std::uint8_t> rgba;
  // x from the left, y from the top, channels 0..255.
  Rgba8 at(int x, int y) const;
  // At a canvas point (logical screen pixels, y up), scaled to the image.
  Rgba8 atCanvas(float x, float y) const;
};

}  // namespace mh
