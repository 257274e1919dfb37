// Cold start to the first frame of the kitchen, in the process: a new world, the scene read,
// checked and built, one frame run and drawn (every sprite rasterised for its new renderer).
// The whole process (start-up, SDL, fonts) is timed from outside with farm-bench.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "app/ComponentCatalog.h"
#include "app/GameFrame.h"
#include "platform/core/AssetRoot.h"
#include "platform/core/Log.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/window/HeadlessWindow.h"

namespace {

void BM_KitchenColdStartToFirstFrame(benchmark::State& state) {
  mh::Log::setConsoleEcho(false);
  mh::AssetRoot::set(MH_ASSETS_DIR);
  mh::app::registerAllComponents();
  mh::PixelImage picture;
  for (auto _ : state) {
    mh::ComponentRegistry::global().resetClassWideState();
    mh::World world;
    if (!world.scenes().loadNow("KitchenScene").empty()) throw std::runtime_error("the kitchen does not load");
    mh::HeadlessWindow window;
    mh::app::runGameFrame(world, window, 1.0f / 60.0f);
    if (!mh::renderScreenshot(world, picture).empty()) throw std::runtime_error("the kitchen does not draw");
    benchmark::DoNotOptimize(picture.rgba.data());
  }
}
BENCHMARK(BM_KitchenColdStartToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
