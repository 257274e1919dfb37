#pragma once
// Art files made into pixels with SDL_image, on any thread: an SVG rasterised at the size asked,
// a PNG at its own.
#include <filesystem>
#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/PictureTiles.h"
#include "platform/render/RasterWorkers.h"

namespace mh {

// The picture with `padding` pixels around it on every side that repeat its edge, so a
// sub-rectangle of an atlas samples its border as a texture of its own does.
RasterResult rasteriseImageFile(const std::filesystem::path& file, bool vector, int width, int height, int padding);
// Regions of the picture (of natural size `whole`) made at `scale`, whole pixels of it (tiles),
// in the order asked. Each one's `padding` pixels around are the picture's own around it,
// repeating its edge only where the picture ends, so tiles side by side sample across their seams
// as the whole picture would. An SVG is read and drawn once, through one window on them all
// (reading it is most of what a small tile costs).
std::vector<RasterResult> rasteriseImageRegions(const std::filesystem::path& file, bool vector, Vec2 whole, float scale,
                                                std::span<const PictureTiles::PixelRect> regions, int padding);

}  // namespace mh
