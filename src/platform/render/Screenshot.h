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
#include "platform/render/PixelImage.h"
#include "platform/render/TextureCacheStats.h"

namespace mh {

class World;

// Writes a PNG of the current frame; returns an error text, or empty when written.
std::string saveScreenshot(World& world, const std::filesystem::path& png);
// The same pixels in memory.
std::string renderScreenshot(World& world, PixelImage& out);
std::string loadPng(const std::filesystem::path& png, PixelImage& out);

// Textures the offscreen drawing of this world holds right now.
TextureCacheStats offscreenTextureStats(World& world);

}  // namespace mh
