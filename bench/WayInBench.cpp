// The way in: the game's cold start to the first drawn frame of the menu (its scene read, checked
// and built, every sprite rasterised), the hop from the menu to the room selection and back (a
// one-step load while the ads manager and the menu's music stay), and one frame of each screen
// without drawing while its title, buttons and ads run.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "app/ComponentCatalog.h"
#include "app/GameFrame.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/ScriptedAdsBackend.h"
#include "platform/core/AssetRoot.h"
#include "platform/core/Log.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/window/HeadlessWindow.h"

namespace {

void prepare() {
  mh::Log::setConsoleEcho(false);
  mh::AssetRoot::set(MH_ASSETS_DIR);
  mh::app::registerAllComponents();
  mh::ComponentRegistry::global().resetClassWideState();
}

void useScriptedAds(mh::World& world) {
  world.service<mh::MobileAds>().useBackend(std::make_unique<mh::ScriptedAdsBackend>());
}

void BM_MenuColdStartToFirstFrame(benchmark::State& state) {
  prepare();
  mh::PixelImage picture;
  for (auto _ : state) {
    mh::ComponentRegistry::global().resetClassWideState();
    mh::World world;
    useScriptedAds(world);
    if (!world.scenes().loadNow("MainMenu").empty()) throw std::runtime_error("the menu does not load");
    mh::HeadlessWindow window;
    mh::app::runGameFrame(world, window, 1.0f / 60.0f);
    if (!mh::renderScreenshot(world, picture).empty()) throw std::runtime_error("the menu does not draw");
    benchmark::DoNotOptimize(picture.rgba.data());
  }
}
BENCHMARK(BM_MenuColdStartToFirstFrame)->Unit(benchmark::kMillisecond);

// Play, then the back key: each hop is the load of the next screen at the start of a frame.
void BM_MenuToSelectionAndBack(benchmark::State& state) {
  prepare();
  mh::World world;
  useScriptedAds(world);
  world.scenes().setReadInBackground(false);
  if (!world.scenes().loadNow("MainMenu").empty()) throw std::runtime_error("the menu does not load");
  for (int i = 0; i < 60; ++i) world.frame(1.0f / 60.0f);
  for (auto _ : state) {
    for (const char* scene : {"Selection", "MainMenu"}) {
      world.scenes().loadScene(scene);
      world.frame(1.0f / 60.0f);
      if (world.scenes().activeSceneName() != scene) state.SkipWithError("the hop did not happen");
    }
  }
}
BENCHMARK(BM_MenuToSelectionAndBack)->Unit(benchmark::kMicrosecond);

void BM_WayInFrame(benchmark::State& state) {
  prepare();
  const std::string scene = state.range(0) == 0 ? "MainMenu" : "Selection";
  state.SetLabel(scene);
  mh::World world;
  useScriptedAds(world);
  if (!world.scenes().loadNow(scene).empty()) state.SkipWithError("the scene does not load");
  // Past the fade and into the title's flight.
  for (int i = 0; i < 150; ++i) world.frame(1.0f / 60.0f);
  for (auto _ : state) world.frame(1.0f / 60.0f);
}
BENCHMARK(BM_WayInFrame)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

}  // namespace
