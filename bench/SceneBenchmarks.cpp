/*
 * Points the runtime at the assets, registers the components, then loads a named scene and times
 * either the load or the frames that follow it.
 */
#include "SceneBenchmarks.h"

#include <memory>

#include "app/ComponentCatalog.h"
#include "platform/core/AssetRoot.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"

namespace mh::bench {

void prepareGame() {
  Log::setConsoleEcho(false);
  AssetRoot::set(MH_ASSETS_DIR);
  app::registerAllComponents();
}

void measureSceneLoad(benchmark::State& state, const char* scene) {
  prepareGame();
  state.SetLabel(scene);
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<World>();
    state.ResumeTiming();
    if (!world->scenes().loadNow(scene).empty()) state.SkipWithError("the scene does not load");
    state.PauseTiming();
    // Destroyed by hand while the timer is paused; left to the end of the loop body, the teardown
    // would be counted in the load.
    world.reset();
    state.ResumeTiming();
  }
}

void measureSceneFrame(benchmark::State& state, const char* scene) {
  prepareGame();
  state.SetLabel(scene);
  World world;
  if (!world.scenes().loadNow(scene).empty()) state.SkipWithError("the scene does not load");
  // Two seconds of game time, 120 steps of 1/60 s, pass untimed.
  for (int i = 0; i < 120; ++i) world.frame(1.0f / 60.0f);
  for (auto _ : state) world.frame(1.0f / 60.0f);
}

}  // namespace mh::bench
