// The farm's scenes: what a visit costs once the loading screen hands over (reading, checking
// and building the scene), and one frame of each (without drawing) while its birds, frogs,
// animals and saver run.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "app/ComponentCatalog.h"
#include "platform/core/AssetRoot.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"

namespace {

constexpr std::array<const char*, 6> kFarm = {"3.CropFieldScene",   "4.FarmHouseScene", "5.CowBarnScene",
                                             "6.HorseStableScene", "7.HenShedIndoor",  "8.HenShedOutdoorScene"};

void prepare() {
  mh::Log::setConsoleEcho(false);
  mh::AssetRoot::set(MH_ASSETS_DIR);
  mh::app::registerAllComponents();
}

void BM_FarmSceneLoad(benchmark::State& state) {
  prepare();
  const char* scene = kFarm[static_cast<size_t>(state.range(0))];
  state.SetLabel(scene);
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<mh::World>();
    state.ResumeTiming();
    if (!world->scenes().loadNow(scene).empty()) state.SkipWithError("the scene does not load");
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FarmSceneLoad)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

void BM_FarmSceneFrame(benchmark::State& state) {
  prepare();
  const char* scene = kFarm[static_cast<size_t>(state.range(0))];
  state.SetLabel(scene);
  mh::World world;
  if (!world.scenes().loadNow(scene).empty()) state.SkipWithError("the scene does not load");
  // Past the curtain and the saver's first second, into the scene's steady life.
  for (int i = 0; i < 120; ++i) world.frame(1.0f / 60.0f);
  for (auto _ : state) world.frame(1.0f / 60.0f);
}
BENCHMARK(BM_FarmSceneFrame)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

}  // namespace
