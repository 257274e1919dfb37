// What a room's background costs the raster workers (the kitchen's, at the scale the logical
// screen draws it): made whole as one picture; one tile alone; and the tiles a batch makes
// together, a band of a row (entering the room, a band for each worker) and a column (a pan
// bringing it into view). Reading the SVG is most of what a tile alone costs, so a band reads it
// once for all its tiles. All of it runs on the workers, never on the frame thread.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/backend/sdl/SdlRasteriser.h"
#include "platform/render/PictureTiles.h"

namespace {

const std::filesystem::path kBackground = std::filesystem::path(MH_ASSETS_DIR) / "sprites" / "KitchenScene" / "Background.svg";
constexpr mh::Vec2 kNatural{2660, 800};
constexpr float kScale = 1.2968396f;  // 2^(3/8): the eighth-octave step over the screen's 1.28

void BM_RasteriseBackgroundWhole(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(mh::rasteriseImageFile(kBackground, true, 3450, 1038, 1));
}
BENCHMARK(BM_RasteriseBackgroundWhole)->Unit(benchmark::kMillisecond);

void BM_RasteriseBackgroundTile(benchmark::State& state) {
  const mh::PictureTiles::Grid grid = mh::PictureTiles::gridFor(kNatural);
  const mh::PictureTiles::PixelRect pixels =
      mh::PictureTiles::regionPixels(kNatural, grid.origin(8, 3), grid.size(8, 3, kNatural), kScale);
  for (auto _ : state)
    benchmark::DoNotOptimize(mh::rasteriseImageRegions(kBackground, true, kNatural, kScale, std::span(&pixels, 1), 1));
}
BENCHMARK(BM_RasteriseBackgroundTile)->Unit(benchmark::kMillisecond);

// `columns` x `rows` tiles from tile (8, 2) made in one job.
void BM_RasteriseBackgroundTiles(benchmark::State& state) {
  const mh::PictureTiles::Grid grid = mh::PictureTiles::gridFor(kNatural);
  std::vector<mh::PictureTiles::PixelRect> regions;
  for (int row = 2; row < 2 + state.range(1); ++row)
    for (int column = 8; column < 8 + state.range(0); ++column)
      regions.push_back(mh::PictureTiles::regionPixels(kNatural, grid.origin(column, row), grid.size(column, row, kNatural), kScale));
  for (auto _ : state)
    benchmark::DoNotOptimize(mh::rasteriseImageRegions(kBackground, true, kNatural, kScale, regions, 1));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(regions.size()));
}
BENCHMARK(BM_RasteriseBackgroundTiles)->Args({11, 2})->Args({1, 5})->Unit(benchmark::kMillisecond);

}  // namespace
