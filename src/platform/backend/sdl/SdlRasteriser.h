#pragma once
// Art files made into pixels with SDL_image, on any thread: an SVG rasterised at the size asked,
// a PNG at its own.
#include <filesystem>

#include "platform/render/RasterWorkers.h"

namespace mh {

// The picture with `padding` pixels around it on every side that repeat its edge, so a
// sub-rectangle of an atlas samples its border as a texture of its own does.
RasterResult rasteriseImageFile(const std::filesystem::path& file, bool vector, int width, int height, int padding);

}  // namespace mh
