// The frame thread in the real window while a room is entered and after the window is resized:
// the longest any one frame took (the stall a child feels), with what the textures then hold.
// It needs a display; tools/bench_window.sh runs it under a virtual one with Mesa's software GL
// and vsync off, where the figures compare from run to run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/ComponentCatalog.h"
#include "app/WindowedDriver.h"
#include "platform/core/AssetRoot.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/window/Window.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kRoom = "KitchenScene";
constexpr const char* kBefore = "Selection";

// One window for the whole run: opening one costs more than anything measured here.
mh::Window* theWindow(std::string& error) {
  static std::unique_ptr<mh::Window> window;
  static std::string openError;
  if (!window && openError.empty()) {
    setenv("SDL_RENDER_VSYNC", "0", 1);
    window = mh::openWindow({"Meadow House benchmark", 1360, 768}, openError);
  }
  error = openError;
  return window.get();
}

// Steps `frames` frames (or until `until` holds, then `frames` more) and returns the longest, in ms.
template <class Until>
double longestFrame(mh::app::WindowedDriver& driver, int frames, Until until) {
  double longest = 0;
  int after = -1;
  for (int i = 0; i < 100000 && after < frames; ++i) {
    const Clock::time_point start = Clock::now();
    driver.step();
    longest = std::max(longest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    if (after >= 0 || until()) ++after;
  }
  return longest;
}

void prepare(mh::World& world, mh::Window& window) {
  mh::Log::setConsoleEcho(false);
  mh::AssetRoot::set(MH_ASSETS_DIR);
  mh::app::registerAllComponents();
  window.resize(1360, 768);
  if (!world.scenes().loadNow(kBefore).empty()) throw std::runtime_error(std::string(kBefore) + " does not load");
}

// The door to the room: the next scene read in the background and swapped in, as a door does.
void BM_WindowRoomEntry(benchmark::State& state) {
  std::string error;
  mh::Window* window = theWindow(error);
  if (!window) {
    state.SkipWithError(("needs a display (tools/bench_window.sh): " + error).c_str());
    return;
  }
  double entry = 0, resize = 0;
  mh::TextureCacheStats atStart, afterResize;
  for (auto _ : state) {
    mh::ComponentRegistry::global().resetClassWideState();
    mh::World world;
    prepare(world, *window);
    mh::app::WindowedDriver driver(world, *window);
    longestFrame(driver, 30, [] { return true; });
    world.scenes().loadSceneAsync(kRoom);
    entry = longestFrame(driver, 60, [&] { return world.scenes().activeSceneName() == kRoom; });
    atStart = window->textureStats();
    window->resize(2136, 1206);
    resize = longestFrame(driver, 60, [] { return true; });
    afterResize = window->textureStats();
  }
  state.counters["entryStallMs"] = entry;
  state.counters["resizeStallMs"] = resize;
  state.counters["textureKiB"] = static_cast<double>(atStart.bytes) / 1024.0;
  state.counters["textures"] = static_cast<double>(atStart.textures);
  state.counters["switches"] = static_cast<double>(atStart.switches);
  state.counters["textureKiB2136"] = static_cast<double>(afterResize.bytes) / 1024.0;
}
BENCHMARK(BM_WindowRoomEntry)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
