#pragma once
// Headless drawing: the frame (world, then UI, then overlay) rendered offscreen at the logical screen's size
// by the same backend as the window, written as PNG or handed back as pixels. Deterministic:
// the same scene state gives the same pixels.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/TextureCacheStats.h"

namespace mh {

class World;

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

// Writes a PNG of the current frame; returns an error text, or empty when written.
std::string saveScreenshot(World& world, const std::filesystem::path& png);
// The same pixels in memory.
std::string renderScreenshot(World& world, PixelImage& out);
std::string loadPng(const std::filesystem::path& png, PixelImage& out);

// Textures the offscreen drawing of this world holds right now.
TextureCacheStats offscreenTextureStats(World& world);

}  // namespace mh
