// A tile of a large picture is the picture's own pixels: drawn through a window on its SVG, or
// cut from the whole picture where the SVG cannot be windowed; its padding is the picture around
// it, repeating the picture's edge only where the picture ends.
#include "platform/backend/sdl/SdlRasteriser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace mh {
namespace {

const std::filesystem::path kArt = std::filesystem::path(MH_TEST_DATA_DIR) / "render" / "sprites" / "Test";

// The largest difference in any channel between the tile (with `padding` around it) and the
// whole picture's pixels there, the whole picture's edge repeated beyond it. nanosvg smooths an
// edge a few levels differently with where its window starts.
int largestDifference(const RasterResult& tile, const RasterResult& whole, PictureTiles::PixelRect at, int padding) {
  int largest = 0;
  for (int y = 0; y < tile.pixels.height; ++y)
    for (int x = 0; x < tile.pixels.width; ++x) {
      const Rgba8 a = tile.pixels.at(x, y);
      const Rgba8 b = whole.pixels.at(std::clamp(at.x - padding + x, 0, whole.pixels.width - 1),
                                      std::clamp(at.y - padding + y, 0, whole.pixels.height - 1));
      largest = std::max({largest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
    }
  return largest;
}

RasterResult tileOf(const char* file, PictureTiles::PixelRect at) {
  return rasteriseImageRegions(kArt / file, true, {2000, 300}, 1.0f, std::span(&at, 1), 1).front();
}

TEST(TileRaster, IsThePicturesOwnPixelsWithItsNeighboursAround) {
  // Wide.svg is 2000 x 300 with a viewBox of half that; WideAspect.svg the same with an aspect
  // rule of its own, which a window cannot repeat: it is cut from the whole picture instead.
  for (const char* file : {"Wide.svg", "WideAspect.svg"}) {
    const RasterResult whole = rasteriseImageFile(kArt / file, true, 2000, 300, 0);
    ASSERT_TRUE(whole.error.empty()) << whole.error;
    // Inside, on the left and top edges, and the last, cut short, in the corner.
    for (const PictureTiles::PixelRect at : {PictureTiles::PixelRect{384, 128, 128, 128}, {0, 0, 128, 128}, {1920, 256, 80, 44}}) {
      const RasterResult tile = tileOf(file, at);
      ASSERT_TRUE(tile.error.empty()) << tile.error;
      ASSERT_EQ(tile.pixels.width, at.width + 2);
      ASSERT_EQ(tile.pixels.height, at.height + 2);
      EXPECT_LE(largestDifference(tile, whole, at, 1), 12) << file << " at " << at.x << ", " << at.y;
    }
  }
}

TEST(TileRaster, OneOutsideItsPictureOrOfAMissingFileIsAnError) {
  EXPECT_FALSE(tileOf("Wide.svg", {2100, 0, 128, 128}).error.empty());
  EXPECT_FALSE(tileOf("Missing.svg", {0, 0, 128, 128}).error.empty());
}

}  // namespace
}  // namespace mh
